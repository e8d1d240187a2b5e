// The brick pictures, pixel for pixel, as the window shows them; and the icon.

#include "AppIcon.h"
#include "BrickDesign.h"
#include "BrickPictures.h"
#include "ChildRun.h"
#include "WindowFixture.h"

#include <array>
#include <cstdio>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Empty when the grabbed image shows brick `brick` exactly, else where it does not.
QString mismatch(const QImage& shown, int brick)
{
    if (shown.size() != QSize(17, 17))
        return QStringLiteral("size %1 x %2").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            if ((shown.pixel(x, y) | 0xFF000000) != expectedPixel(brick, x, y))
                return QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(shown.pixel(x, y), 8, 16);
    return {};
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void palette_data();
    void palette();
    void placedBrickShowsThePalettePicture();
    void emptyTileAndWhiteDiffer();
    void icon_data();
    void icon();
    void noPictureOrNameOutsideTheBricks_data();
    void noPictureOrNameOutsideTheBricks();
};

void PicturesTest::palette_data()
{
    QTest::addColumn<int>("brick");
    for (int k = 0; k < kBrickKinds; ++k)
        QTest::addRow("brick %d", k) << k;
}

void PicturesTest::palette()
{
    QFETCH(int, brick);
    ShownWindow shown;
    const QString wrong = mismatch(grabbed(shown.controls().ImgBriker[brick]), brick);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::placedBrickShowsThePalettePicture()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    QVERIFY(mismatch(grabbed(c.imgBrix[cellIndex(15, 2)]), kEmptyTile).isEmpty());
    click(c.ImgBriker[kGreen]);
    click(c.imgBrix[cellIndex(15, 2)]);
    QString wrong = mismatch(grabbed(c.imgBrix[cellIndex(15, 2)]), kGreen);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = mismatch(grabbed(c.imgValgt), kGreen);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The same picture, shared with the palette.
    QCOMPARE(c.imgBrix[cellIndex(15, 2)]->picture().cacheKey(), c.ImgBriker[kGreen]->picture().cacheKey());
}

void PicturesTest::emptyTileAndWhiteDiffer()
{
    ShownWindow shown;
    const QImage empty = grabbed(shown.controls().ImgBriker[kEmptyTile]);
    const QImage white = grabbed(shown.controls().ImgBriker[kWhite]);
    QCOMPARE(empty.pixel(8, 3), qRgb(192, 192, 192));
    QCOMPARE(white.pixel(8, 3), qRgb(128, 128, 128));
    QCOMPARE(white.pixel(8, 8), qRgb(255, 255, 255));
}

void PicturesTest::icon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QRgb>("triangle");
    QTest::newRow("32") << 32 << qRgb(0, 255, 255);
    QTest::newRow("16") << 16 << qRgb(255, 255, 0);
}

void PicturesTest::icon()
{
    QFETCH(int, size);
    QFETCH(QRgb, triangle);
    const QImage image = iconImage(size);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    int transparent = 0, body = 0, black = 0, shadow = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                ++transparent;
            else if ((pixel | 0xFF000000) == triangle)
                ++body;
            else if ((pixel | 0xFF000000) == qRgb(0, 0, 0))
                ++black;
            else if ((pixel | 0xFF000000) == qRgb(128, 128, 128))
                ++shadow;
        }
    }
    QVERIFY2(transparent > size * size / 4, "the corners around the triangle are transparent");
    QVERIFY2(body > size * size / 6, "the triangle has its colour");
    QVERIFY(black > 0);
    QVERIFY(shadow > 0);
    // The base line is black and the top corners are see-through.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
    QCOMPARE(image.pixel(size / 2, size == 32 ? 26 : 13) | 0xFF000000, qRgb(0, 0, 0));
    // Along a row through the middle: shadow grey right of the black right
    // edge, and see-through beyond; below the base line, the shadow.
    const int row = size / 2;
    int rightmost = size - 1;
    while (rightmost > 0 && qAlpha(image.pixel(rightmost, row)) == 0)
        --rightmost;
    QCOMPARE(image.pixel(rightmost, row) | 0xFF000000, qRgb(128, 128, 128));
    int edge = rightmost;
    while (edge > 0 && (image.pixel(edge, row) | 0xFF000000) == qRgb(128, 128, 128))
        --edge;
    QCOMPARE(image.pixel(edge, row) | 0xFF000000, qRgb(0, 0, 0));
    const int base = size == 32 ? 26 : 13;
    QCOMPARE(image.pixel(size / 2, base + 1) | 0xFF000000, qRgb(128, 128, 128));
    if (size == 32) {
        QCOMPARE(image.pixel(14, 12) | 0xFF000000, qRgb(0, 0, 0)); // the exclamation mark
        int left = 0;
        while (qAlpha(image.pixel(left, row)) == 0)
            ++left;
        QCOMPARE(image.pixel(left, row) | 0xFF000000, qRgb(128, 128, 0)); // the dark olive left edge
    } else {
        QCOMPARE(image.pixel(7, 0) | 0xFF000000, qRgb(0, 0, 0)); // the black tip
        QCOMPARE(qAlpha(image.pixel(7, 7)), 0); // the diamond shows what lies behind the icon
    }

    // The triangle is whatever is neither see-through nor shadow. From its
    // apex, a single black pixel, down to the base line each row reaches at
    // least as far either way as the row above it: nothing sticks out.
    auto opaque = [&](int x, int y) { return qAlpha(image.pixel(x, y)) != 0; };
    auto isShadow = [&](int x, int y) {
        return opaque(x, y) && (image.pixel(x, y) | 0xFF000000) == qRgb(128, 128, 128);
    };
    auto isBlack = [&](int x, int y) {
        return opaque(x, y) && (image.pixel(x, y) | 0xFF000000) == qRgb(0, 0, 0);
    };
    auto inTriangle = [&](int x, int y) { return opaque(x, y) && !isShadow(x, y); };
    // The first and the last column of row y where `is` holds; -1 when none.
    auto first = [&](int y, const auto& is) {
        for (int x = 0; x < size; ++x)
            if (is(x, y))
                return x;
        return -1;
    };
    auto last = [&](int y, const auto& is) {
        for (int x = size - 1; x >= 0; --x)
            if (is(x, y))
                return x;
        return -1;
    };
    int apex = 0;
    while (apex < base && first(apex, inTriangle) < 0)
        ++apex;
    QCOMPARE(first(apex, inTriangle), last(apex, inTriangle));
    QVERIFY(isBlack(first(apex, inTriangle), apex));
    for (int y = apex + 1; y <= base; ++y) {
        const int left = first(y, inTriangle), right = last(y, inTriangle);
        const int aboveLeft = first(y - 1, inTriangle), aboveRight = last(y - 1, inTriangle);
        QVERIFY2(left >= 0 && left <= aboveLeft && right >= aboveRight,
                 qPrintable(QStringLiteral("row %1 spans %2 to %3, the row above %4 to %5")
                                .arg(y)
                                .arg(left)
                                .arg(right)
                                .arg(aboveLeft)
                                .arg(aboveRight)));
    }
    if (size == 16) {
        // The black tip is the triangle's top two rows, black through and through.
        for (int y = apex; y < apex + 2; ++y)
            for (int x = 0; x < size; ++x)
                QVERIFY2(!inTriangle(x, y) || isBlack(x, y),
                         qPrintable(QStringLiteral("tip pixel %1, %2 is not black").arg(x).arg(y)));
    }

    // The shadow, from the first row it reaches down to the base line: each
    // row ends on the right in shadow, right beside the black edge.
    int shadowTop = 0;
    while (shadowTop < base && first(shadowTop, isShadow) < 0)
        ++shadowTop;
    QVERIFY(shadowTop > apex);
    for (int y = shadowTop; y <= base; ++y) {
        int x = last(y, opaque);
        QVERIFY2(isShadow(x, y),
                 qPrintable(QStringLiteral("row %1 ends at %2 without shadow").arg(y).arg(x)));
        while (isShadow(x, y))
            --x;
        QVERIFY2(isBlack(x, y),
                 qPrintable(QStringLiteral("row %1: no black edge left of the shadow at %2").arg(y).arg(x)));
    }
}

// The child run of noPictureOrNameOutsideTheBricks asks for the picture or the
// name of a brick that does not exist; it says so should the call come back.
constexpr const char* kNoSuchBrickChild = "TESSARO_NO_SUCH_BRICK_CHILD";

void PicturesTest::noPictureOrNameOutsideTheBricks_data()
{
    QTest::addColumn<QString>("ask");
    QTest::addColumn<int>("brick");
    QTest::newRow("picture 8") << QStringLiteral("picture") << kBrickKinds;
    QTest::newRow("picture -1") << QStringLiteral("picture") << -1;
    QTest::newRow("name 8") << QStringLiteral("name") << kBrickKinds;
    QTest::newRow("name -1") << QStringLiteral("name") << -1;
}

void PicturesTest::noPictureOrNameOutsideTheBricks()
{
    QFETCH(QString, ask);
    QFETCH(int, brick);
    if (inChildRun(kNoSuchBrickChild)) {
        if (ask == QStringLiteral("picture"))
            std::fprintf(stderr, "the call came back with %d pixels\n", brickPicture(brick).width());
        else
            std::fprintf(stderr, "the call came back with '%s'\n", qPrintable(brickName(brick)));
        return;
    }
#ifdef QT_NO_DEBUG
    QSKIP("assertions are compiled out of optimised builds; the sanitizer build checks this");
#endif
    const ChildRun child = runInChild(kNoSuchBrickChild, QStringLiteral("noPictureOrNameOutsideTheBricks:") +
                                                             QTest::currentDataTag());
    QVERIFY(child.finished);
    QCOMPARE(child.status, QProcess::CrashExit);
    QVERIFY2(child.output.contains(QStringLiteral("no such brick")), qPrintable(child.output));
    QVERIFY2(!child.output.contains(QStringLiteral("came back")), qPrintable(child.output));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
