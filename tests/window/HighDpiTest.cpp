// At a higher scale the window grows by the scale factor and every brick
// pixel stays a sharp block: no picture pixel is blended with its neighbour.
// Run with QT_SCALE_FACTOR set (2 and 1.5).

#include "BrickPictures.h"
#include "WindowFixture.h"

#include <cmath>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

double scaleFactor()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

// The picture pixels that device pixel `device` covers, along one axis.
std::pair<int, int> covered(int device, double factor)
{
    const int first = static_cast<int>(std::floor(device / factor));
    const int last = static_cast<int>(std::ceil((device + 1) / factor)) - 1;
    return {first, std::min(last, kBrickPixels - 1)};
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowGrowsByTheScale();
    void bricksAreCrisp_data();
    void bricksAreCrisp();
};

void HighDpiTest::initTestCase()
{
    QVERIFY2(scaleFactor() > 1.0, "QT_SCALE_FACTOR names the scale to test");
}

void HighDpiTest::windowGrowsByTheScale()
{
    ShownWindow shown;
    QCOMPARE(shown.window.devicePixelRatio(), scaleFactor());
    const QImage client = shown.controls().client->grab().toImage();
    QCOMPARE(client.size(), QSize(static_cast<int>(std::ceil(235 * scaleFactor())),
                                  static_cast<int>(std::ceil(443 * scaleFactor()))));
}

void HighDpiTest::bricksAreCrisp_data()
{
    QTest::addColumn<int>("brick");
    for (int k = 0; k < kBrickKinds; ++k)
        QTest::addRow("brick %d", k) << k;
}

void HighDpiTest::bricksAreCrisp()
{
    QFETCH(int, brick);
    const double factor = scaleFactor();
    ShownWindow shown;
    const QImage scaled =
        shown.controls().ImgBriker[brick]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage once = brickPicture(brick);
    const int side = static_cast<int>(std::ceil(kBrickPixels * factor));
    QCOMPARE(scaled.size(), QSize(side, side));
    // Each device pixel shows one of the picture pixels it covers, unblended.
    // At a whole factor that is exactly one picture pixel.
    for (int y = 0; y < side; ++y) {
        const auto [top, bottom] = covered(y, factor);
        for (int x = 0; x < side; ++x) {
            const auto [left, right] = covered(x, factor);
            const QRgb shownPixel = scaled.pixel(x, y) | 0xFF000000;
            bool fromPicture = false;
            for (int py = top; py <= bottom && !fromPicture; ++py)
                for (int px = left; px <= right && !fromPicture; ++px)
                    fromPicture = shownPixel == (once.pixel(px, py) | 0xFF000000);
            QVERIFY2(
                fromPicture,
                qPrintable(QStringLiteral("device pixel %1, %2 is %3").arg(x).arg(y).arg(shownPixel, 8, 16)));
        }
    }
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
