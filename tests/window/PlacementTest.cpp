// Where the window opens: at its design position when it fits the screen,
// else moved just far enough to fit. The window test runs on a small screen
// (960 x 540, as a 1920 x 1080 screen at 200 %), where the design position
// would put O.K. and New Game below the bottom edge.

#include "Placement.h"
#include "WindowFixture.h"

#include <QScreen>

using namespace tessaro;
using namespace tessaro::testing;

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void fittedPosition_data();
    void fittedPosition();
    void theWindowOpensWithinTheSmallScreen();
};

void PlacementTest::fittedPosition_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect window(193, 114, 235, 465);
    QTest::newRow("fits: design position") << window << QRect(0, 0, 1920, 1080) << QPoint(193, 114);
    QTest::newRow("fits exactly") << window << QRect(193, 114, 235, 465) << QPoint(193, 114);
    QTest::newRow("too low: moved up") << window << QRect(0, 0, 960, 540) << QPoint(193, 75);
    QTest::newRow("panel at the top: moved down") << window << QRect(0, 150, 1280, 800) << QPoint(193, 150);
    QTest::newRow("too far right: moved left") << window << QRect(0, 0, 400, 800) << QPoint(165, 114);
    QTest::newRow("second screen to the right") << window << QRect(1920, 0, 1280, 1024) << QPoint(1920, 114);
    QTest::newRow("larger than the area: top-left kept in it")
        << window << QRect(0, 0, 200, 300) << QPoint(0, 0);
    QTest::newRow("no area known: design position") << window << QRect() << QPoint(193, 114);
}

void PlacementTest::fittedPosition()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(tessaro::fittedPosition(frame, available), expected);
}

void PlacementTest::theWindowOpensWithinTheSmallScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available.size(), QSize(960, 540));
    ShownWindow shown;
    const QRect frame = shown.window.frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("the window at %1, %2, %3 x %4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    // Only as far from the design position as it has to be.
    QCOMPARE(frame.x(), 193);
    QCOMPARE(frame.bottom(), available.bottom());
    // O.K. and New Game are on the screen.
    for (QWidget* button :
         {static_cast<QWidget*>(shown.controls().cmdOK), static_cast<QWidget*>(shown.controls().cmdNy)})
        QVERIFY(available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
