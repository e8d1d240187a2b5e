// wayland_startup_launcher: how long a program takes on a Wayland compositor
// from process start to the first buffer committed to its window, and how
// much memory it holds resident then. The compositor is a headless Weston
// started with
//
//   weston --backend=headless-backend.so --logger-scopes=proto,timeline --log=LOG
//
// and named by WAYLAND_DISPLAY; the programs run on it unchanged.
//
//   wayland_startup_launcher --log LOG [--runs N] [--warmup N] [--settle-ms N]
//                            [--timeout-ms N] [--with VAR=VALUE]... NAME=PROGRAM ...
//
// --with sets a variable for the next program only. The programs run one at
// a time, interleaved (the order flips every round), each a fresh process.
//
// Each run, read off Weston's log:
//   t0     a CLOCK_MONOTONIC timestamp just before the process is spawned;
//          Weston's timeline stamps its events with the same clock;
//   window the first xdg_surface made after t0, and its wl_surface;
//   frame  the timeline's core_commit_damage that follows the first commit of
//          that surface with a buffer attached: the compositor has the first
//          frame in hand.
// The resident memory is VmRSS from /proc/PID/status, read --settle-ms after
// the frame (default 100 ms). Then the process is terminated.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Program {
    std::string name;
    std::string path;
    std::vector<std::string> env;
    std::vector<double> startupMs;
    std::vector<long> rssKiB;
};

struct Options {
    std::string log;
    int runs = 15;
    int warmup = 2;
    int settleMs = 100;
    int timeoutMs = 10000;
    std::vector<Program> programs;
};

[[noreturn]] void usage(const char* why)
{
    std::fprintf(stderr, "wayland_startup_launcher: %s\n", why);
    std::fprintf(stderr,
                 "usage: wayland_startup_launcher --log LOG [--runs N] [--warmup N] [--settle-ms N]\n"
                 "                                [--timeout-ms N] [--with VAR=VALUE]... NAME=PROGRAM ...\n");
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options o;
    std::vector<std::string> with;
    auto value = [&](int& i) {
        if (i + 1 >= argc)
            usage("an option lacks its value");
        return std::string(argv[++i]);
    };
    auto number = [&](int& i) {
        const std::string text = value(i);
        char* end = nullptr;
        const long n = std::strtol(text.c_str(), &end, 10);
        if (*end != '\0' || n < 0 || n > 1000000)
            usage("not a usable number");
        return static_cast<int>(n);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--log")
            o.log = value(i);
        else if (arg == "--runs")
            o.runs = number(i);
        else if (arg == "--warmup")
            o.warmup = number(i);
        else if (arg == "--settle-ms")
            o.settleMs = number(i);
        else if (arg == "--timeout-ms")
            o.timeoutMs = number(i);
        else if (arg == "--with")
            with.push_back(value(i));
        else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0 && eq + 1 < arg.size()) {
            o.programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), with, {}, {}});
            with.clear();
        } else
            usage(("unknown argument " + arg).c_str());
    }
    if (o.log.empty())
        usage("no Weston log given");
    if (o.programs.empty())
        usage("no program given");
    if (o.runs < 1)
        usage("at least one run is needed");
    return o;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Follows Weston's log from a given size on, line by line.
class LogTail {
public:
    LogTail(std::string path, std::streamoff from) : path_(std::move(path)), offset_(from) {}

    static std::streamoff sizeOf(const std::string& path)
    {
        std::ifstream f(path, std::ios::binary | std::ios::ate);
        return f ? static_cast<std::streamoff>(f.tellg()) : 0;
    }

    // The complete lines written since the last call.
    std::vector<std::string> newLines()
    {
        std::vector<std::string> lines;
        std::ifstream f(path_, std::ios::binary);
        if (!f)
            return lines;
        f.seekg(offset_);
        std::string chunk((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        offset_ += static_cast<std::streamoff>(chunk.size());
        partial_ += chunk;
        std::size_t start = 0;
        for (std::size_t nl; (nl = partial_.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(partial_.substr(start, nl - start));
        partial_.erase(0, start);
        return lines;
    }

private:
    std::string path_;
    std::streamoff offset_;
    std::string partial_;
};

// The first frame of the first window a client makes, as the log tells it.
class FirstFrame {
public:
    // Feeds one log line; true once the frame's timeline time is known.
    bool feed(const std::string& line)
    {
        static const std::regex request(R"(client (0x[0-9a-f]+)(?: \(PID \d+\))? rq (.*)$)");
        static const std::regex xdgSurface(
            R"(\.get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\))");
        static const std::regex timeline(R"(^\{ "T":\[(\d+), (\d+)\], "N":"core_commit_damage")");
        std::smatch m;
        if (committed_) {
            if (std::regex_search(line, m, timeline)) {
                frameMs_ = std::stod(m[1]) * 1e3 + std::stod(m[2]) / 1e6;
                return true;
            }
            return false;
        }
        if (!std::regex_search(line, m, request))
            return false;
        const std::string client = m[1];
        const std::string call = m[2];
        if (client_.empty()) {
            if (std::regex_search(call, m, xdgSurface)) {
                client_ = client;
                surface_ = m[1];
            }
            return false;
        }
        if (client != client_ || call.rfind(surface_ + ".", 0) != 0)
            return false;
        const std::string what = call.substr(surface_.size() + 1);
        if (what.rfind("attach(", 0) == 0)
            attached_ = what.rfind("attach(nil", 0) != 0;
        else if (what == "commit()" && attached_)
            committed_ = true;
        return false;
    }

    double frameMs() const { return frameMs_; }

private:
    std::string client_;
    std::string surface_;
    bool attached_ = false;
    bool committed_ = false;
    double frameMs_ = 0;
};

struct RunResult {
    bool ok = false;
    std::string error;
    double startupMs = 0;
    long rssKiB = 0;
};

RunResult runOnce(const Options& o, const Program& p)
{
    RunResult r;
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    for (const std::string& set : p.env) {
        const std::string name = set.substr(0, set.find('=') + 1);
        envStrings.erase(std::remove_if(envStrings.begin(), envStrings.end(),
                                        [&](const std::string& e) { return e.rfind(name, 0) == 0; }),
                         envStrings.end());
        envStrings.push_back(set);
    }
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = p.path;
    char* argv[] = {path.data(), nullptr};

    LogTail log(o.log, LogTail::sizeOf(o.log));
    FirstFrame frame;
    const double t0 = nowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        r.error = "cannot start " + p.path;
        return r;
    }
    bool seen = false;
    while (!seen && nowMs() - t0 < o.timeoutMs) {
        for (const std::string& line : log.newLines())
            if (frame.feed(line)) {
                seen = true;
                break;
            }
        if (!seen)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (seen) {
        r.startupMs = frame.frameMs() - t0;
        std::this_thread::sleep_for(std::chrono::milliseconds(o.settleMs));
        r.rssKiB = residentKiB(pid);
        r.ok = r.startupMs > 0 && r.rssKiB > 0;
        if (!r.ok)
            r.error =
                p.name + ": a frame before the start, or no memory read; is Weston's clock another one?";
    } else {
        r.error = p.name + ": no frame on the compositor within the time limit";
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o = parse(argc, argv);
    const int rounds = o.warmup + o.runs;
    for (int round = 0; round < rounds; ++round) {
        const bool warm = round < o.warmup;
        std::vector<Program*> order;
        for (Program& p : o.programs)
            order.push_back(&p);
        if (round % 2)
            std::reverse(order.begin(), order.end());
        for (Program* p : order) {
            const RunResult r = runOnce(o, *p);
            if (!r.ok) {
                std::fprintf(stderr, "wayland_startup_launcher: %s\n", r.error.c_str());
                return 1;
            }
            std::printf("%s %-16s startup %8.2f ms  rss %7ld KiB\n", warm ? "warmup" : "run   ",
                        p->name.c_str(), r.startupMs, r.rssKiB);
            if (!warm) {
                p->startupMs.push_back(r.startupMs);
                p->rssKiB.push_back(r.rssKiB);
            }
        }
        std::fflush(stdout);
    }
    std::printf("\n");
    for (const Program& p : o.programs) {
        const auto [lo, hi] = std::minmax_element(p.startupMs.begin(), p.startupMs.end());
        std::printf("median %s startup_ms %.2f rss_kib %.0f min_ms %.2f max_ms %.2f runs %zu\n",
                    p.name.c_str(), median(p.startupMs),
                    median(std::vector<double>(p.rssKiB.begin(), p.rssKiB.end())), *lo, *hi,
                    p.startupMs.size());
    }
    return 0;
}
