// The shipped program draws: start the real Tessaro executable on an X
// server, take a screenshot, and find the palette and the empty board in it
// pixel for pixel. The cropped window is saved for the README. Then both
// programs take the help keys from the X server's keyboard.

#include "BrickPictures.h"
#include "Controls.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <optional>

using namespace tessaro;

namespace {

// The bound on every wait for the X server, the compositor or a started
// program: each wait ends as soon as its condition holds, and a busy machine
// may take its time.
constexpr int kPatienceMs = 60000;

// Whether `condition` comes to hold within kPatienceMs, looked at ten times a
// second: a look grabs the screen, and the game under test needs the processor.
template <typename Condition>
bool eventually(Condition condition)
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

bool showsBrick(const QImage& screen, QPoint at, int brick, bool numbered = false)
{
    const QImage& picture = brickPicture(brick, numbered);
    if (!screen.rect().contains(QRect(at, picture.size())))
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((screen.pixel(at.x() + x, at.y() + y) | 0xFF000000) != (picture.pixel(x, y) | 0xFF000000))
                return false;
    return true;
}

// The top-left corner of the client area: the red palette brick stands at
// 16, 112 in it.
std::optional<QPoint> findClientArea(const QImage& screen)
{
    for (int y = 0; y + 17 <= screen.height(); ++y)
        for (int x = 0; x + 17 <= screen.width(); ++x)
            if (showsBrick(screen, QPoint(x, y), kRed))
                return QPoint(x - 16, y - 112);
    return std::nullopt;
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs xdotool; returns what it printed, or nothing when it failed.
std::optional<QString> xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(kPatienceMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Ends a started game, whatever state the test left it in.
struct Started {
    QProcess process;
    ~Started()
    {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }
};

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void theStartedWindowShowsPaletteAndEmptyBoard();
    void helpKeysFromTheKeyboard_data();
    void helpKeysFromTheKeyboard();
};

void ScreenshotTest::theStartedWindowShowsPaletteAndEmptyBoard()
{
    const QString program = qEnvironmentVariable("TESSARO_EXE");
    QVERIFY2(!program.isEmpty(), "TESSARO_EXE names the program to start");
    QProcess game;
    game.start(program, {});
    QVERIFY2(game.waitForStarted(kPatienceMs), qPrintable(game.errorString()));

    QImage screen;
    std::optional<QPoint> client;
    eventually([&] {
        screen = grabScreen();
        client = findClientArea(screen);
        return client.has_value();
    });
    QVERIFY2(client, "the palette never appeared on the screen");
    QCOMPARE(game.state(), QProcess::Running);

    const QPoint origin = *client;
    for (int k = 0; k < kBrickKinds; ++k)
        QVERIFY2(showsBrick(screen, origin + QPoint(16, 88 + 24 * k), k),
                 qPrintable(QStringLiteral("palette brick %1").arg(k)));
    QVERIFY2(showsBrick(screen, origin + QPoint(16, 16), kEmptyTile), "the selected brick");
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCellsPerRow; ++c)
            QVERIFY2(showsBrick(screen, origin + QPoint(64 + 24 * c, 56 + 24 * r), kEmptyTile),
                     qPrintable(QStringLiteral("board row %1 cell %2").arg(r).arg(c)));
    for (int p = 0; p < kCodeLength; ++p)
        for (int k = 0; k < kBrickKinds; ++k)
            QVERIFY2(!showsBrick(screen, origin + QPoint(64 + 24 * p, 16), k), "the hidden row is hidden");

    // The menu bar above the client area reaches up to the window's top edge.
    int top = origin.y();
    while (top > 0 && (screen.pixel(origin.x() + 4, top - 1) & 0xFFFFFF) != 0)
        --top;
    const QString shot = qEnvironmentVariable("TESSARO_SCREENSHOT");
    if (!shot.isEmpty())
        QVERIFY(screen.copy(QRect(origin.x(), top, 235, origin.y() - top + 443)).save(shot));

    game.terminate();
    if (!game.waitForFinished(3000))
        game.kill();
}

void ScreenshotTest::helpKeysFromTheKeyboard_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Tessaro") << qEnvironmentVariable("TESSARO_EXE");
    QTest::newRow("TessaroP") << qEnvironmentVariable("TESSAROP_EXE");
}

void ScreenshotTest::helpKeysFromTheKeyboard()
{
    QFETCH(QString, program);
    QVERIFY2(!program.isEmpty(), "TESSARO_EXE and TESSAROP_EXE name the programs to start");
    // With a Wayland compositor nested in the X server, the game is its client.
    const QString wayland = qEnvironmentVariable("TESSARO_GAME_WAYLAND_DISPLAY");
    Started game;
    if (!wayland.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        game.process.setProcessEnvironment(environment);
    }
    game.process.start(program, {});
    QVERIFY2(game.process.waitForStarted(kPatienceMs), qPrintable(game.process.errorString()));
    std::optional<QPoint> client;
    eventually([&] {
        client = findClientArea(grabScreen());
        return client.has_value();
    });
    QVERIFY2(client, "the palette never appeared on the screen");
    const QPoint origin = *client;
    const QString pid = QString::number(game.process.processId());

    // Keys as the X server delivers them, to the window with the input focus:
    // the game's own, or the compositor's, which hands them to the window it
    // has given its keyboard, the game's, newly mapped.
    const std::optional<QString> window =
        wayland.isEmpty() ? xdotool({QStringLiteral("search"), QStringLiteral("--pid"), pid,
                                     QStringLiteral("--name"), QStringLiteral("^Tessaro$")})
                          : xdotool({QStringLiteral("search"), QStringLiteral("--class"),
                                     QStringLiteral("^Weston Compositor$")});
    QVERIFY2(window && !window->isEmpty(), "no window to type into on the X server");
    const QString id = window->split(QLatin1Char('\n')).first();
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("l")}));

    // Every palette brick and the empty board carry their numbers.
    auto numbered = [&](const QImage& screen) {
        for (int k = 0; k < kBrickKinds; ++k)
            if (!showsBrick(screen, origin + QPoint(16, 88 + 24 * k), k, true))
                return false;
        return showsBrick(screen, origin + QPoint(64, 56 + 24 * 15), kEmptyTile, true);
    };
    QVERIFY2(eventually([&] { return numbered(grabScreen()); }), "L put no numbers on the bricks");

    // H opens the hint box: a window of its own on the X server, or in the compositor's log.
    QFile westonLog(qEnvironmentVariable("TESSARO_WESTON_LOG"));
    const qint64 logFrom = wayland.isEmpty() ? 0 : westonLog.size();
    auto hintShown = [&] {
        if (wayland.isEmpty())
            return xdotool({QStringLiteral("search"), QStringLiteral("--pid"), pid, QStringLiteral("--name"),
                            QStringLiteral("^Hint$")})
                .has_value();
        if (!westonLog.open(QIODevice::ReadOnly))
            return false;
        westonLog.seek(logFrom);
        const bool titled = westonLog.readAll().contains(".set_title(\"Hint\")");
        westonLog.close();
        return titled;
    };
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("h")}));
    QVERIFY2(eventually(hintShown), "H opened no box titled Hint");
    QCOMPARE(game.process.state(), QProcess::Running);
}

QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
