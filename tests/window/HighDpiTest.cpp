// At a higher scale the window grows by the scale factor and every brick
// pixel stays a sharp block: no picture pixel is blended with its neighbour.
// Run with QT_SCALE_FACTOR set (2 and 1.5).

#include "BrickPictures.h"
#include "ScaledPicture.h"
#include "WindowFixture.h"

#include <cmath>

using namespace tessaro;
using namespace tessaro::testing;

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
    ShownWindow shown;
    const QImage once = brickPicture(brick);
    const QString wrong = shownAs(shown.controls().ImgBriker[brick],
                                  [&](int x, int y) { return once.pixel(x, y) | 0xFF000000; });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
