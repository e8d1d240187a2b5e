// Checks installed icon files pixel by pixel against the icon as the window
// draws it, at its two design sizes:
//   icon_check theme HICOLOR_DIR   the hicolor theme holds the icon at each of
//                                  its sizes and at no other
//   icon_check picture SIZE FILE   FILE is the icon at SIZE (a software
//                                  centre's catalogue caches its own copies)
// The 16- and 32-pixel files must be the design itself; every larger one a
// whole-number enlargement of one of them, each design pixel a square block
// of its colour, never a smoothed scaling.

#include "AppIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>

namespace {

struct IconSize {
    int size;   // of the file
    int design; // the drawn picture it comes from
    int factor; // each design pixel, as a block this many pixels square
};

constexpr std::array kIconSizes{
    IconSize{16, 16, 1},  // menus
    IconSize{32, 32, 1},  // task bars
    IconSize{48, 16, 3},  // docks, small lists in software centres
    IconSize{64, 32, 2},  // docks, software centres
    IconSize{96, 32, 3},  // GNOME's app grid
    IconSize{128, 32, 4}, // software centres
    IconSize{192, 32, 6}, // GNOME's app grid at double scale
    IconSize{256, 32, 8}, // software centres at double scale
};

int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

const IconSize* iconSize(int size)
{
    for (const IconSize& each : kIconSizes) {
        if (each.size == size)
            return &each;
    }
    return nullptr;
}

bool samePixel(QRgb a, QRgb b)
{
    // Where a pixel is fully transparent its colour does not show.
    return a == b || (qAlpha(a) == 0 && qAlpha(b) == 0);
}

// `file` against the design enlarged by the size's factor.
void checkPicture(const QString& file, const IconSize& expected)
{
    const QImage read(file);
    if (read.isNull()) {
        fail(file + ": not a picture");
        return;
    }
    if (read.width() != expected.size || read.height() != expected.size) {
        fail(QString("%1: %2 x %3 pixels, not %4 x %4")
                 .arg(file)
                 .arg(read.width())
                 .arg(read.height())
                 .arg(expected.size));
        return;
    }
    if (!read.hasAlphaChannel())
        fail(file + ": no transparency");
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    const QImage design = tessaro::iconImage(expected.design).convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = design.pixel(x / expected.factor, y / expected.factor);
            const QRgb got = image.pixel(x, y);
            if (samePixel(got, want))
                continue;
            if (wrong++ == 0)
                first = QString("(%1, %2) is #%3, not #%4 of the design's (%5, %6)")
                            .arg(x)
                            .arg(y)
                            .arg(got, 8, 16, QChar('0'))
                            .arg(want, 8, 16, QChar('0'))
                            .arg(x / expected.factor)
                            .arg(y / expected.factor);
        }
    }
    if (wrong != 0) {
        fail(QString("%1: %2 pixel(s) differ from the %3-pixel design x %4; first %5")
                 .arg(file)
                 .arg(wrong)
                 .arg(expected.design)
                 .arg(expected.factor)
                 .arg(first));
    } else {
        std::printf("%s: the %d-pixel design x %d, every pixel\n", qPrintable(file), expected.design,
                    expected.factor);
    }
}

void checkTheme(const QString& hicolor)
{
    const QDir theme(hicolor);
    if (!theme.exists()) {
        fail(hicolor + ": no such folder");
        return;
    }
    for (const IconSize& each : kIconSizes) {
        const QString file = theme.filePath(QString("%1x%1/apps/tessaro.png").arg(each.size));
        if (QFileInfo::exists(file))
            checkPicture(file, each);
        else
            fail(file + ": missing");
    }
    // Nothing else: a size that is not listed would be a picture nobody checks.
    for (const QString& folder : theme.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QStringList sides = folder.split('x');
        if (sides.size() != 2 || sides[0] != sides[1] || iconSize(sides[0].toInt()) == nullptr) {
            fail(theme.filePath(folder) + ": not one of the icon's sizes");
            continue;
        }
        const QDir apps(theme.filePath(folder + "/apps"));
        const QStringList files = apps.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (files != QStringList{"tessaro.png"})
            fail(apps.path() + " holds " + files.join(", ") + ", not just tessaro.png");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "theme" && argc == 3) {
        checkTheme(QString::fromLocal8Bit(argv[2]));
    } else if (mode == "picture" && argc == 4) {
        const IconSize* expected = iconSize(QString::fromLocal8Bit(argv[2]).toInt());
        if (expected == nullptr) {
            std::fprintf(stderr, "%s: the icon has no size '%s'\n", argv[0], argv[2]);
            return 2;
        }
        checkPicture(QString::fromLocal8Bit(argv[3]), *expected);
    } else {
        std::fprintf(stderr, "usage: %s theme HICOLOR_DIR | picture SIZE FILE\n", argv[0]);
        return 2;
    }
    if (failures != 0) {
        std::fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    std::printf("all checks passed\n");
    return 0;
}
