// The game on a real Wayland compositor (a headless Weston that
// with-weston.sh starts): the window maps with the desktop entry's id as its
// app id, so docks and task switchers show the game's icon and group it with
// its launcher, and it closes cleanly. What the game told the compositor is
// read from Weston's protocol log.

#include "AppIdentity.h"
#include "MainWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace tessaro;

namespace {

// The bound on every wait for the compositor or a started program: each wait
// ends as soon as its condition holds, and a busy machine may take its time.
constexpr int kPatienceMs = 60000;

// One client's toplevel window as the compositor saw it.
struct Toplevel {
    QString appId;
    bool mapped = false;    // the compositor put it on an output
    bool destroyed = false; // the client took it down again
    bool protocolError = false;
};

QString westonLog()
{
    QFile file(qEnvironmentVariable("TESSARO_WESTON_LOG"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Newer Westons (14) name the client's process after its address.
const QString kPid = QStringLiteral("(?: \\(PID \\d+\\))?");

// The first toplevel that was given an app id in the log after `from`.
std::optional<Toplevel> toplevelAfter(qsizetype from)
{
    const QString log = westonLog().mid(from);
    static const QRegularExpression appIdLine(
        QStringLiteral("client (0x[0-9a-f]+)%1 rq (xdg_toplevel@\\d+)\\.set_app_id\\(\"([^\"]*)\"\\)")
            .arg(kPid));
    const QRegularExpressionMatch m = appIdLine.match(log);
    if (!m.hasMatch())
        return std::nullopt;
    const QString client = m.captured(1);
    const QString toplevel = m.captured(2);
    const QString after = log.mid(m.capturedEnd());
    auto seen = [&](const QString& pattern) {
        return QRegularExpression(QStringLiteral("client %1%2 %3").arg(client, kPid, pattern))
            .match(after)
            .hasMatch();
    };
    Toplevel t;
    t.appId = m.captured(3);
    t.mapped = seen(QStringLiteral("ev wl_surface@\\d+\\.enter\\("));
    t.destroyed = seen(QStringLiteral("rq %1\\.destroy\\(\\)").arg(toplevel));
    t.protocolError = seen(QStringLiteral("ev wl_display@1\\.error\\("));
    return t;
}

// The id of the desktop entry that the package installs.
QString installedEntryId()
{
    return QFileInfo(qEnvironmentVariable("TESSARO_DESKTOP_ENTRY")).completeBaseName();
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theProgramsMapWithTheEntrysAppId_data();
    void theProgramsMapWithTheEntrysAppId();
    void theWindowClosesCleanly();
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QCOMPARE(installedEntryId(), QStringLiteral("org.example.Tessaro"));
    QVERIFY2(!westonLog().isEmpty(), "TESSARO_WESTON_LOG names Weston's log");
}

void WaylandTest::theProgramsMapWithTheEntrysAppId_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Tessaro") << qEnvironmentVariable("TESSARO_EXE");
    QTest::newRow("TessaroP") << qEnvironmentVariable("TESSAROP_EXE");
}

void WaylandTest::theProgramsMapWithTheEntrysAppId()
{
    QFETCH(QString, program);
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    const qsizetype from = westonLog().size();
    // Ends the game however the test ends.
    struct Game : QProcess {
        ~Game() override
        {
            terminate();
            if (!waitForFinished(5000))
                kill();
            waitForFinished(5000);
        }
    } game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(program, {});
    QVERIFY2(game.waitForStarted(kPatienceMs), qPrintable(game.errorString()));
    QVERIFY(QTest::qWaitFor([&] { return toplevelAfter(from) && toplevelAfter(from)->mapped; }, kPatienceMs));
    QCOMPARE(game.state(), QProcess::Running);
    const Toplevel t = *toplevelAfter(from);
    QCOMPARE(t.appId, installedEntryId());
    QVERIFY(!t.protocolError);
}

void WaylandTest::theWindowClosesCleanly()
{
    identifyApplication();
    const qsizetype from = westonLog().size();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    QVERIFY(QTest::qWaitFor([&] { return toplevelAfter(from) && toplevelAfter(from)->mapped; }, kPatienceMs));
    QCOMPARE(toplevelAfter(from)->appId, installedEntryId());

    // As the title bar's close button does, while the program's event loop
    // runs: the window goes, and with the last window the loop ends.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(kPatienceMs);
    QCOMPARE(QApplication::exec(), 0);
    guard.stop();
    QVERIFY(!window.isVisible());
    QVERIFY(QTest::qWaitFor([&] { return toplevelAfter(from)->destroyed; }, kPatienceMs));
    QVERIFY(!toplevelAfter(from)->protocolError);
}

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
