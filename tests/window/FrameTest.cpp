// The board frame's caption stands in the frame's top edge, above the
// board's first row, wherever the style would set it.

#include "Frame.h"
#include "LightFace.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

using namespace tessaro;

namespace {

// A style that sets a frame's caption some way down from the frame's top,
// as Plasma's Breeze does (6 pixels).
class LoweredCaptionStyle : public QProxyStyle {
public:
    LoweredCaptionStyle(int drop) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), drop_(drop)
    {
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_GroupBox && sub == SC_GroupBoxLabel)
            r.translate(0, drop_);
        return r;
    }

private:
    int drop_;
};

// The lowest row of the frame with caption ink (dark pixels) in it, below
// the border's top line; -1 if none.
int lowestInkRow(Frame& frame)
{
    const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 64)
                lowest = y;
    return lowest;
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void theCaptionStaysAboveTheBoard_data();
    void theCaptionStaysAboveTheBoard();
};

void FrameTest::theCaptionStaysAboveTheBoard_data()
{
    QTest::addColumn<int>("drop");
    QTest::newRow("set in the top edge") << 0;
    QTest::newRow("a pixel down") << 1;
    QTest::newRow("6 pixels down, as Breeze") << 6;
    QTest::newRow("10 pixels down") << 10;
}

void FrameTest::theCaptionStaysAboveTheBoard()
{
    QFETCH(int, drop);
    LoweredCaptionStyle style(drop);
    Frame frame(QStringLiteral("Zorvik"));
    frame.setStyle(&style);
    frame.setPalette(lightFacePalette());
    frame.resize(177, 401); // the board frame's size
    const int lowest = lowestInkRow(frame);
    QVERIFY2(lowest >= 0, "no caption drawn");
    // The board's first row starts 16 pixels down (240 twips).
    QVERIFY2(lowest < 16, qPrintable(QStringLiteral("caption ink down to row %1").arg(lowest)));
}

QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
