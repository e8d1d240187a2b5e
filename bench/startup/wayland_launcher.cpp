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
//
// The options, the runs and the report are those of every start-up launcher
// (Measure.h); this file holds how it sees the first frame.

#include "Measure.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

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

// Sees each program's first frame in Weston's log.
class LogScreen : public startup::Screen {
public:
    explicit LogScreen(std::string log) : log_(std::move(log)) {}

    void prepare() override
    {
        tail_ = LogTail(log_, LogTail::sizeOf(log_));
        frame_ = FirstFrame();
    }

    startup::Frame firstFrame(const startup::Program& program, pid_t, double t0, double deadline) override
    {
        startup::Frame f;
        bool seen = false;
        while (!seen && startup::nowMs() < deadline) {
            for (const std::string& line : tail_.newLines())
                if (frame_.feed(line)) {
                    seen = true;
                    break;
                }
            if (!seen)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!seen)
            f.error = program.name + ": no frame on the compositor within the time limit";
        else if (frame_.frameMs() <= t0)
            f.error = program.name + ": a frame before the start; is Weston's clock another one?";
        else
            f.atMs = frame_.frameMs();
        return f;
    }

private:
    std::string log_;
    LogTail tail_{log_, 0};
    FirstFrame frame_;
};

} // namespace

int main(int argc, char** argv)
{
    std::string log;
    const startup::Tool tool{
        .name = "wayland_startup_launcher",
        .usage = "wayland_startup_launcher --log LOG [--runs N] [--warmup N] [--settle-ms N]\n"
                 "                                [--timeout-ms N] [--with VAR=VALUE]... NAME=PROGRAM ...\n",
        .flags = {{.name = "--log",
                   .takesValue = true,
                   .take = [&](const std::string& value) { log = value; }}},
        .withEnv = true,
        .nameWidth = 16,
        .endSignal = SIGTERM,
    };
    startup::Options o = startup::parse(tool, argc, argv);
    if (log.empty())
        startup::usage(tool, "no Weston log given");
    LogScreen screen(log);
    return startup::measure(tool, o, screen);
}
