// Writes the window's icon, drawn in code, as PNG files for the desktop's
// icon theme:  export_icons SIZE FILE [SIZE FILE ...]
// The icon is designed at 16 and 32 pixels, and those two sizes are written
// exactly as drawn. Every larger size is a whole-number enlargement of the
// larger design that fits it evenly (48 = 16 x 3; 64, 128, 256 = 32 x 2, 4,
// 8): each design pixel becomes a square block of one colour, so launchers
// and docks that want a big icon show the pixel art sharp instead of scaling
// a small picture up with smoothing. A size that is not a multiple of 16 is
// refused, and so is a picture that does not come out at the size asked for.

#include "AppIcon.h"

#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// The two sizes the icon is designed at, the larger first.
constexpr int kDesignSizes[] = {32, 16};
constexpr int kLargestSize = 1024;

// The design the size is made from: the larger one that divides it evenly,
// or 0 if none does.
int designFor(int size)
{
    for (const int design : kDesignSizes) {
        if (size >= design && size % design == 0)
            return design;
    }
    return 0;
}

// Each pixel of `picture` as a `factor` x `factor` block of its colour.
QImage enlarged(const QImage& picture, int factor)
{
    if (factor == 1)
        return picture;
    QImage big(picture.width() * factor, picture.height() * factor, picture.format());
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, picture.pixel(x / factor, y / factor));
    }
    return big;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE ...]\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; i += 2) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        const int design = isNumber && size <= kLargestSize ? designFor(size) : 0;
        if (design == 0) {
            std::fprintf(stderr, "%s: the icon comes in multiples of 16 pixels up to %d, not '%s'\n", argv[0],
                         kLargestSize, argv[i]);
            return 2;
        }
        const QImage picture = tessaro::iconImage(design).convertToFormat(QImage::Format_ARGB32);
        const QImage image = enlarged(picture, size / design);
        if (image.width() != size || image.height() != size || !image.hasAlphaChannel()) {
            std::fprintf(stderr, "%s: the %d-pixel icon came out %dx%d%s\n", argv[0], size, image.width(),
                         image.height(), image.hasAlphaChannel() ? "" : " without transparency");
            return 1;
        }
        if (!image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
