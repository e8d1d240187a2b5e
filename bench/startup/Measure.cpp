/*
 * Starts each program named on the command line again and again, timing it from just before the
 * spawn to the first frame the Screen reports, then reading its resident memory after a pause.
 * parse builds the Options, measure runs warm-up and counted rounds, and each counted run's
 * startup, map and memory figures go into its Program. report prints medians and, where the Tool
 * asks for them, ratios against the last program. The Screen is prepared before each spawn and
 * cleaned up after it.
 */
#include "Measure.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace startup {

// Monotonic time, so differences from t0 do not move when the wall clock is changed.
double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Exits with status 2, so it never returns to the caller.
void usage(const Tool& tool, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\nusage: %s", tool.name.c_str(), why.c_str(), tool.usage.c_str());
    std::exit(2);
}

// Arguments are read in order: settings from --with gather until the next name=path argument takes
// them, so each --with applies only to the program after it.
Options parse(const Tool& tool, int argc, char** argv)
{
    Options o;
    std::vector<std::string> with;
    auto value = [&](int& i) {
        if (i + 1 >= argc)
            usage(tool, "an option lacks its value");
        return std::string(argv[++i]);
    };
    auto number = [&](int& i) {
        const std::string text = value(i);
        char* end = nullptr;
        const long n = std::strtol(text.c_str(), &end, 10);
        // Trailing text, negatives and values above a million stop the tool: "12x" and "-1" both
        // do.
        if (*end != '\0' || n < 0 || n > 1000000)
            usage(tool, "not a usable number");
        return static_cast<int>(n);
    };
    auto own = [&](const std::string& arg) {
        for (std::size_t f = 0; f < tool.flags.size(); ++f)
            if (tool.flags[f].name == arg)
                return f;
        // flags.size() stands for no flag of that name.
        return tool.flags.size();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs")
            o.runs = number(i);
        else if (arg == "--warmup")
            o.warmup = number(i);
        else if (arg == "--settle-ms")
            o.settleMs = number(i);
        else if (arg == "--timeout-ms")
            o.timeoutMs = number(i);
        else if (arg == "--with" && tool.withEnv)
            with.push_back(value(i));
        else if (const std::size_t f = own(arg); f < tool.flags.size()) {
            tool.flags[f].take(tool.flags[f].takesValue ? value(i) : std::string());
        } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0 && eq + 1 < arg.size()) {
            // Reached only when the first '=' has text on both sides, so "a=" and "=b" are unknown
            // arguments; "fast=./bin/x" becomes program fast at ./bin/x with the pending --with
            // settings.
            o.programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), with, {}, {}, {}});
            with.clear();
        } else
            usage(tool, "unknown argument " + arg);
    }
    if (o.programs.empty())
        usage(tool, "no program given");
    if (o.runs < 1)
        usage(tool, "at least one run is needed");
    return o;
}

namespace {

// The child's VmRSS line in KiB, or -1 if the file or the line cannot be read.
long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The caller's environment with the program's own settings in place of any
// of the same name.
std::vector<std::string> environmentFor(const Program& p)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& set : p.env) {
        // The name keeps its '=', so setting "QT=1" replaces only QT and not QT_SCALE.
        const std::string name = set.substr(0, set.find('=') + 1);
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [&](const std::string& e) { return e.rfind(name, 0) == 0; }),
                  env.end());
        env.push_back(set);
    }
    return env;
}

struct Run {
    bool ok = false;
    std::string error;
    double startupMs = 0;
    std::optional<double> mapMs;
    long rssKiB = -1;
};

Run runOnce(const Tool& tool, const Options& o, const Program& p, Screen& screen)
{
    Run r;
    std::vector<std::string> envStrings = environmentFor(p);
    // posix_spawn takes null-terminated arrays of char*; these point into envStrings and path,
    // which must stay alive through the spawn.
    std::vector<char*> envp;
    envp.reserve(envStrings.size() + 1);
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = p.path;
    char* argv[] = {path.data(), nullptr};

    screen.prepare();
    pid_t pid = 0;
    const double t0 = nowMs();
    if (const int err = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()); err != 0) {
        r.error = "cannot start " + path + ": " + std::strerror(err);
        return r;
    }
    // The first frame is awaited until timeoutMs after t0.
    const Frame frame = screen.firstFrame(p, pid, t0, t0 + o.timeoutMs);
    if (frame.atMs) {
        r.startupMs = *frame.atMs - t0;
        if (frame.mappedMs)
            r.mapMs = *frame.mappedMs - t0;
        // Memory is read settleMs after the first frame, so it includes what the program does just
        // after showing it.
        std::this_thread::sleep_for(std::chrono::milliseconds(o.settleMs));
        r.rssKiB = residentKiB(pid);
        // A reading of zero or less counts as a failed run.
        r.ok = r.rssKiB > 0;
        if (!r.ok)
            r.error = "cannot read the resident memory of " + path;
    } else {
        r.error = frame.error;
    }
    // Only a program still running is signalled, and it is then reaped so it leaves no zombie.
    if (!frame.ended) {
        kill(pid, tool.endSignal);
        waitpid(pid, nullptr, 0);
    }
    screen.cleanUp();
    return r;
}

// Sorts a copy; with an even count it takes the mean of the two middle values, so {3, 1, 4, 2}
// gives 2.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double rssMedian(const Program& p)
{
    return median(std::vector<double>(p.rssKiB.begin(), p.rssKiB.end()));
}

void report(const Tool& tool, const Options& o)
{
    std::printf("\n");
    for (const Program& p : o.programs) {
        const auto [lo, hi] = std::minmax_element(p.startupMs.begin(), p.startupMs.end());
        std::printf("median %s startup_ms %.2f", p.name.c_str(), median(p.startupMs));
        // mapMs may hold nothing, since a frame need not report a map time.
        if (!p.mapMs.empty())
            std::printf(" map_ms %.2f", median(p.mapMs));
        std::printf(" rss_kib %.0f min_ms %.2f max_ms %.2f runs %zu\n", rssMedian(p), *lo, *hi,
                    p.startupMs.size());
    }
    if (!tool.ratios)
        return;
    // The last program given is the baseline: startup medians of 30 and 20 ms print a ratio of
    // 1.500.
    const Program& base = o.programs.back();
    for (const Program& p : o.programs) {
        if (&p == &base)
            continue;
        // The ratio of the fastest runs too: it shows the cost with the least
        // interference from whatever else the machine was doing.
        const double fastest = *std::min_element(p.startupMs.begin(), p.startupMs.end());
        const double baseFastest = *std::min_element(base.startupMs.begin(), base.startupMs.end());
        std::printf("ratio %s/%s startup %.3f rss %.3f fastest %.3f\n", p.name.c_str(), base.name.c_str(),
                    median(p.startupMs) / median(base.startupMs), rssMedian(p) / rssMedian(base),
                    fastest / baseFastest);
    }
}

} // namespace

int measure(const Tool& tool, Options& o, Screen& screen)
{
    // Each program has at least one counted sample when report runs, since runs is at least one
    // and any failed run returns first.
    const int rounds = o.warmup + o.runs;
    for (int round = 0; round < rounds; ++round) {
        const bool warm = round < o.warmup;
        std::vector<Program*> order;
        for (Program& p : o.programs)
            order.push_back(&p);
        // Odd rounds run the programs in reverse, so with a, b and c round 0 runs a b c and round
        // 1 runs c b a.
        if (round % 2)
            std::reverse(order.begin(), order.end());
        for (Program* p : order) {
            const Run r = runOnce(tool, o, *p, screen);
            if (!r.ok) {
                std::fprintf(stderr, "%s: %s\n", tool.name.c_str(), r.error.c_str());
                // The first failed run ends the whole measurement with status 1 and no report.
                return 1;
            }
            std::printf("%s %-*s startup %8.2f ms", warm ? "warmup" : "run   ", tool.nameWidth,
                        p->name.c_str(), r.startupMs);
            if (r.mapMs)
                std::printf("  map %8.2f ms", *r.mapMs);
            std::printf("  rss %7ld KiB\n", r.rssKiB);
            // Warm-up runs are printed but never stored.
            if (!warm) {
                p->startupMs.push_back(r.startupMs);
                if (r.mapMs)
                    p->mapMs.push_back(*r.mapMs);
                p->rssKiB.push_back(r.rssKiB);
            }
        }
        // Each round's lines appear at once even when stdout is a pipe.
        std::fflush(stdout);
    }
    report(tool, o);
    return 0;
}

} // namespace startup
