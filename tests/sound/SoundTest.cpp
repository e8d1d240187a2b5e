// The beep on Wayland, heard: the game on a real Wayland compositor (a
// headless Weston, from with-weston.sh) plays the desktop's bell sound on a
// real sound server (a private PulseAudio with a null sink, from
// with-pulseaudio.sh), and the test records what reaches the sink with
// parecord and measures it with sox, as a player's ears would.
//
// Without the sound (no sound server to reach, no libcanberra to load) the
// game is run as a child process, so that its standard error is the game's
// own: the same clicks register, the game goes on and exits cleanly, and one
// line at most tells why the bell is not heard.

#include "AppIdentity.h"
#include "WindowFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Well above silence: the bell peaks near 0.3 on a sink at full volume; a
// silent sink records 0.
constexpr double kHeard = 0.05;

// Palette clicks in a burst, and the time they may take altogether: the
// player makes them within a second. A click that waited for its bell to
// sound out (0.14 s) would make them take 2.8 s.
constexpr int kBurst = 20;
constexpr qint64 kBurstBudgetMs = 1000;

// What reaches the private sound server's sink while it lives, recorded from
// the sink's monitor.
class SinkRecording {
public:
    SinkRecording()
    {
        file_ = dir_.filePath(QStringLiteral("sink.wav"));
        recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        recorder_.start(
            QStringLiteral("parecord"),
            {QStringLiteral("--latency-msec=20"),
             QStringLiteral("--device=%1.monitor").arg(qEnvironmentVariable("TESSARO_PULSE_SINK")),
             QStringLiteral("--file-format=wav"), file_});
        started_ = recorder_.waitForStarted(5000) && waitForSourceOutput();
    }
    ~SinkRecording() { stop(); }
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    bool started() const { return started_; }

    // Stops the recording after `tail` ms more and returns the largest
    // amplitude in it (0 to 1), as sox measures it; -1 when there is none.
    double peakAfter(int tail)
    {
        QTest::qWait(tail);
        stop();
        QProcess sox;
        sox.start(QStringLiteral("sox"), {file_, QStringLiteral("-n"), QStringLiteral("stat")});
        if (!sox.waitForFinished(10000))
            return -1;
        const QString stat = QString::fromUtf8(sox.readAllStandardError());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Maximum amplitude:\\s*([-0-9.]+)")).match(stat);
        if (!m.hasMatch()) {
            // An empty recording: nothing ever reached the sink.
            return stat.contains(QLatin1String("Length (seconds):     0.000000")) ? 0.0 : -1;
        }
        return m.captured(1).toDouble();
    }

private:
    // The recording runs once the server lists it as a source output.
    static bool waitForSourceOutput()
    {
        return QTest::qWaitFor(
            [] {
                QProcess pactl;
                pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                      QStringLiteral("source-outputs")});
                return pactl.waitForFinished(5000) && !pactl.readAllStandardOutput().trimmed().isEmpty();
            },
            5000);
    }

    void stop()
    {
        if (recorder_.state() == QProcess::NotRunning)
            return;
        recorder_.terminate(); // parecord writes the WAV header's length and ends
        if (!recorder_.waitForFinished(5000))
            recorder_.kill();
        recorder_.waitForFinished(5000);
    }

    QTemporaryDir dir_;
    QString file_;
    QProcess recorder_;
    bool started_ = false;
};

// Whether libcanberra is mapped into this process.
bool canberraLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcanberra.so.");
}

// Quiet before a recording starts, so that no earlier bell is counted.
void letTheBellsEnd()
{
    QTest::qWait(400);
}

// Selects each brick of the palette in turn, `count` clicks about 50 ms apart,
// and returns the time in ms the clicks themselves took; each must select its
// brick.
// Empty (with the reason in `failure`) when a click did not register.
std::optional<qint64> paletteBurst(ShownWindow& shown, int count, QString& failure)
{
    qint64 clicking = 0;
    for (int i = 0; i < count; ++i) {
        const int brick = (i * 3 + 1) % kBrickKinds; // never the same brick twice running
        QElapsedTimer clock;
        clock.start();
        click(shown.controls().ImgBriker[brick]);
        clicking += clock.nsecsElapsed();
        if (shown.form().SelColor != brick || shown.controls().imgValgt->picture().cacheKey() !=
                                                  shown.controls().ImgBriker[brick]->picture().cacheKey()) {
            failure = QStringLiteral("click %1 on brick %2 did not select it").arg(i).arg(brick);
            return std::nullopt;
        }
        QTest::qWait(50);
    }
    return clicking / 1000000;
}

// Fills the row in play with the hidden code and presses O.K.; true when the
// game took it as the win it is.
bool playAWin(ShownWindow& shown, BoxAnswerer& boxes, bool quietBeforeOK,
              const std::function<void()>& beforeOK)
{
    shown.fillRow(shown.secret());
    if (quietBeforeOK)
        letTheBellsEnd();
    if (beforeOK)
        beforeOK();
    click(shown.controls().cmdOK);
    return QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 10000) &&
           boxes.seen.back().title == "Right" && shown.form().cmdNy.enabled;
}

// The child: plays as the parent's test does, on whatever sound there is, and
// tells on standard output how the clicks went. Exits 0 when every click
// registered.
int playWithoutTheTest(char* program)
{
    int argc = 1;
    QApplication app(argc, &program);
    identifyApplication();
    ShownWindow shown;
    BoxAnswerer boxes;
    QString failure;
    const std::optional<qint64> burst = paletteBurst(shown, kBurst, failure);
    if (!burst) {
        std::printf("FAIL: %s\n", qPrintable(failure));
        return 1;
    }
    if (!playAWin(shown, boxes, false, {})) {
        std::printf("FAIL: the win did not register\n");
        return 1;
    }
    click(shown.controls().ImgBriker[kBrickKinds - 1]);
    if (shown.form().SelColor != kBrickKinds - 1) {
        std::printf("FAIL: the game stopped answering after the win\n");
        return 1;
    }
    letTheBellsEnd(); // every bell rung, or its failure told
    std::printf("burst of %d clicks took %lld ms\n", kBurst, static_cast<long long>(*burst));
    std::fflush(stdout);
    return 0;
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theLibraryLoadsAtTheFirstBeep();
    void aSilentSinkRecordsSilence();
    void theBellIsHeard_data();
    void theBellIsHeard();
    void aBurstOfClicksAllRegister();
    void withoutTheSoundPlayGoesOn_data();
    void withoutTheSoundPlayGoesOn();
};

void SoundTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "with-pulseaudio.sh names the sound server");
    QVERIFY2(qEnvironmentVariableIsSet("TESSARO_PULSE_SINK"), "with-pulseaudio.sh names the sink");
}

// Start-up pays nothing for the sound: libcanberra comes into the process
// with the first beep, not with the window.
void SoundTest::theLibraryLoadsAtTheFirstBeep()
{
    ShownWindow shown;
    QVERIFY2(!canberraLoaded(), "libcanberra is loaded before any beep");
    click(shown.controls().imgBrix[cellIndex(shown.form().CurRow, 0)]); // a board cell: no beep
    QTest::qWait(200);
    QVERIFY(!canberraLoaded());
    click(shown.controls().ImgBriker[3]);
    QVERIFY(QTest::qWaitFor(canberraLoaded, 5000));
}

// The measure itself: with nothing played, the recording stays at 0.
void SoundTest::aSilentSinkRecordsSilence()
{
    ShownWindow shown;
    letTheBellsEnd();
    SinkRecording recording;
    QVERIFY(recording.started());
    click(shown.controls().imgBrix[cellIndex(shown.form().CurRow, 0)]); // a board cell: no beep
    QCOMPARE(recording.peakAfter(600), 0.0);
}

void SoundTest::theBellIsHeard_data()
{
    QTest::addColumn<bool>("win");
    QTest::newRow("palette click") << false;
    QTest::newRow("win") << true;
}

void SoundTest::theBellIsHeard()
{
    QFETCH(bool, win);
    ShownWindow shown;
    BoxAnswerer boxes;
    std::optional<SinkRecording> recording;
    if (win) {
        QVERIFY(playAWin(shown, boxes, true, [&] { recording.emplace(); }));
    } else {
        letTheBellsEnd();
        recording.emplace();
        click(shown.controls().ImgBriker[kBrickKinds - 1]);
        QCOMPARE(shown.form().SelColor, kBrickKinds - 1);
    }
    QVERIFY(recording->started());
    const double peak = recording->peakAfter(700);
    QVERIFY2(peak > kHeard, qPrintable(QStringLiteral("peak amplitude %1").arg(peak)));
    qInfo("the sink recorded a peak amplitude of %.3f", peak);

    // The game still answers.
    click(shown.controls().ImgBriker[2]);
    QCOMPARE(shown.form().SelColor, 2);
    QVERIFY(mirrorMismatch(shown.window).isEmpty());
}

void SoundTest::aBurstOfClicksAllRegister()
{
    ShownWindow shown;
    letTheBellsEnd();
    SinkRecording recording;
    QVERIFY(recording.started());
    QString failure;
    const std::optional<qint64> clicking = paletteBurst(shown, kBurst, failure);
    QVERIFY2(clicking, qPrintable(failure));
    QVERIFY2(*clicking < kBurstBudgetMs,
             qPrintable(QStringLiteral("%1 clicks took %2 ms").arg(kBurst).arg(*clicking)));
    const double peak = recording.peakAfter(500);
    QVERIFY2(peak > kHeard, qPrintable(QStringLiteral("peak amplitude %1").arg(peak)));
    qInfo("%d clicks took %lld ms; the sink recorded a peak amplitude of %.3f", kBurst,
          static_cast<long long>(*clicking), peak);
}

void SoundTest::withoutTheSoundPlayGoesOn_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("told");
    QTest::newRow("no sound server") << "server"
                                     << "ca_context_open";
    QTest::newRow("no libcanberra") << "library"
                                    << "libcanberra.so.0";
}

void SoundTest::withoutTheSoundPlayGoesOn()
{
    QFETCH(QString, missing);
    QFETCH(QString, told);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (missing == QLatin1String("server")) {
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + scratch.filePath("no-server"));
    } else {
        // A file by the library's name, found before the installed library,
        // that is no library: loading libcanberra fails as where it is not
        // installed.
        QFile notALibrary(scratch.filePath(QStringLiteral("libcanberra.so.0")));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.close();
        const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
        env.insert(QStringLiteral("LD_LIBRARY_PATH"),
                   scratch.path() + (path.isEmpty() ? QString() : ":" + path));
    }

    // The game cannot reach the test's sound server, or does not try: the
    // sink hears nothing.
    SinkRecording recording;
    QVERIFY(recording.started());
    // Under the sanitizers the game's standard error is its own still: a
    // leak report still fails the run, the suppressions' statistics stay out.
    if (env.contains(QStringLiteral("LSAN_OPTIONS")))
        env.insert(QStringLiteral("LSAN_OPTIONS"),
                   env.value(QStringLiteral("LSAN_OPTIONS")) + ":print_suppressions=0");
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play")});
    QVERIFY(game.waitForFinished(60000));
    const QString out = QString::fromUtf8(game.readAllStandardOutput());
    const QString err = QString::fromUtf8(game.readAllStandardError());
    qInfo("the game printed: %s", qPrintable(out.trimmed()));
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, qPrintable(out + err));
    QCOMPARE(recording.peakAfter(100), 0.0);

    // One line on standard error for the whole run, however many beeps.
    const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(QStringLiteral("standard error:\n") + err));
    QVERIFY2(lines[0].contains(told), qPrintable(lines[0]));
    qInfo("standard error: %s", qPrintable(lines[0]));
}

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--play") == 0)
        return playWithoutTheTest(argv[0]);
    QApplication app(argc, argv);
    identifyApplication();
    SoundTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SoundTest.moc"
