// The window keeps its one size when a window system maximizes it anyway:
// it asks for its normal state back, every time; it leaves a minimized
// window minimized; and it does not argue with a window system that keeps
// it maximized. On Qt's offscreen platform, which grants every state a
// window asks for and reports it back as a window system does.

#include "FixedSizeWindow.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

using namespace tessaro;

namespace {

const QRect kPlace{100, 80, 237, 502};

// A window of one size, shown, as the game's is.
class FixedWindow : public QWindow {
public:
    FixedWindow()
    {
        setGeometry(kPlace);
        setMinimumSize(kPlace.size());
        setMaximumSize(kPlace.size());
    }
};

// Delivers what the window system reported and what the window answered,
// and the reports of those answers: a few rounds of the event loop, no wait.
void settle()
{
    for (int round = 0; round < 8; ++round)
        QCoreApplication::processEvents();
}

// A window system that puts the window straight back into the maximized
// state whenever it is given the normal state, up to a limit.
class InsistingWindowSystem : public QObject {
public:
    explicit InsistingWindowSystem(QWindow& window) : window_(window) { window.installEventFilter(this); }
    int normalStatesRefused = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::WindowStateChange || !event->spontaneous() ||
            window_.windowStates() != Qt::WindowNoState || normalStatesRefused == 5)
            return false;
        ++normalStatesRefused;
        QMetaObject::invokeMethod(
            this, [this] { window_.setWindowStates(Qt::WindowMaximized); }, Qt::QueuedConnection);
        return true;
    }

private:
    QWindow& window_;
};

} // namespace

Q_DECLARE_METATYPE(Qt::WindowStates)

class FixedSizeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aGrantedMaximizeIsAnsweredWithTheOwnSize_data();
    void aGrantedMaximizeIsAnsweredWithTheOwnSize();
    void aMinimizedWindowStaysMinimized_data();
    void aMinimizedWindowStaysMinimized();
    void aWindowSystemThatKeepsItMaximizedIsLeftToIt();
};

void FixedSizeWindowTest::aGrantedMaximizeIsAnsweredWithTheOwnSize_data()
{
    QTest::addColumn<Qt::WindowStates>("grown");
    QTest::newRow("maximized") << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen);
}

void FixedSizeWindowTest::aGrantedMaximizeIsAnsweredWithTheOwnSize()
{
    QFETCH(Qt::WindowStates, grown);
    FixedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    keepFixedSize(window);
    const QRect place = window.geometry();

    // As Qt's title bar asks on a double click; twice, as a player may.
    for (int time = 1; time <= 2; ++time) {
        window.setWindowStates(grown);
        QVERIFY(QTest::qWaitFor([&] { return window.windowStates() == Qt::WindowNoState; }));
        QVERIFY(QTest::qWaitFor([&] { return window.geometry() == place; }));
        settle();
        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
    }
}

void FixedSizeWindowTest::aMinimizedWindowStaysMinimized_data()
{
    QTest::addColumn<Qt::WindowStates>("states");
    QTest::newRow("minimized") << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("minimized while maximized") << (Qt::WindowMinimized | Qt::WindowMaximized);
}

void FixedSizeWindowTest::aMinimizedWindowStaysMinimized()
{
    QFETCH(Qt::WindowStates, states);
    FixedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    keepFixedSize(window);

    window.setWindowStates(states);
    settle();
    QCOMPARE(window.windowStates(), states);
}

void FixedSizeWindowTest::aWindowSystemThatKeepsItMaximizedIsLeftToIt()
{
    FixedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    keepFixedSize(window);
    InsistingWindowSystem windowSystem(window); // sees the reports first

    window.setWindowStates(Qt::WindowMaximized);
    QVERIFY(QTest::qWaitFor([&] { return windowSystem.normalStatesRefused == 1; }));
    settle();
    QCOMPARE(windowSystem.normalStatesRefused, 1);
    QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
}

QTEST_MAIN(FixedSizeWindowTest)
#include "FixedSizeWindowTest.moc"
