// The beep on Wayland: what it costs the game's thread (QtRuntime::beep, which
// hands the sound to the bell's thread) and what playing it costs that thread
// (CanberraPlayer::play: loading libcanberra and connecting to the sound server
// at the first beep, starting the sound after), and the memory the first beep
// adds. Run by bench/run under a private Weston and a private PulseAudio.
//
//   beep_bench --runtime N   N beeps through QtRuntime
//   beep_bench --player N    N sounds through CanberraPlayer
//
// Beeps are 150 ms apart, about the bell's length. Prints one line per
// measure: "name value unit".

#include "CanberraPlayer.h"
#include "QtRuntime.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double timed(const std::function<void()>& f)
{
    const auto start = Clock::now();
    f();
    return ms(Clock::now() - start);
}

void report(const char* what, std::vector<double> laterMs, double firstMs, long rssBefore, long rssAfter)
{
    std::sort(laterMs.begin(), laterMs.end());
    const auto at = [&](double q) {
        return laterMs[static_cast<std::size_t>(q * static_cast<double>(laterMs.size() - 1))];
    };
    std::printf("%s first_ms %.3f\n", what, firstMs);
    std::printf("%s later_median_ms %.3f\n", what, at(0.5));
    std::printf("%s later_p95_ms %.3f\n", what, at(0.95));
    std::printf("%s later_max_ms %.3f\n", what, laterMs.back());
    std::printf("%s first_beep_rss_kib %ld\n", what, rssAfter - rssBefore);
}

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const bool player = argc == 3 && std::strcmp(argv[1], "--player") == 0;
    const bool runtime = argc == 3 && std::strcmp(argv[1], "--runtime") == 0;
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if ((!player && !runtime) || count < 2) {
        std::fprintf(stderr, "usage: beep_bench --runtime N | --player N (N >= 2)\n");
        return 2;
    }
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        std::fprintf(stderr, "beep_bench runs on Wayland, not on %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    QTest::qWait(200); // the connection to the compositor settled
    std::vector<double> later;

    if (runtime) {
        tessaro::QtRuntime rt;
        const long before = residentKib();
        const double first = timed([&] { rt.beep(); });
        QTest::qWait(500); // the bell's thread has loaded the library and played
        const long after = residentKib();
        for (int i = 1; i < count; ++i) {
            QTest::qWait(150);
            later.push_back(timed([&] { rt.beep(); }));
        }
        QTest::qWait(300);
        report("runtime", later, first, before, after);
        return 0;
    }

    tessaro::CanberraPlayer sounds("beep_bench", "beep_bench");
    const long before = residentKib();
    tessaro::CanberraPlayer::Outcome outcome;
    const double first = timed([&] { outcome = sounds.play(tessaro::CanberraPlayer::kBell); });
    const long after = residentKib();
    if (!outcome.played) {
        std::fprintf(stderr, "no sound: %s\n", outcome.reason.c_str());
        return 1;
    }
    for (int i = 1; i < count; ++i) {
        QTest::qWait(150);
        later.push_back(timed([&] { outcome = sounds.play(tessaro::CanberraPlayer::kBell); }));
        if (!outcome.played) {
            std::fprintf(stderr, "no sound: %s\n", outcome.reason.c_str());
            return 1;
        }
    }
    QTest::qWait(300);
    report("player", later, first, before, after);
    return 0;
}
