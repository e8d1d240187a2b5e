// What the start-up launchers share: their options, the interleaved runs,
// each run's process (spawn, resident memory, end) and the report of medians.
// A launcher brings only how it sees a program's first frame on its display
// server (a Screen).
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace startup {

// Milliseconds on CLOCK_MONOTONIC, the clock Weston's timeline stamps its
// events with as well.
double nowMs();

struct Program {
    std::string name;
    std::string path;
    std::vector<std::string> env; // VAR=VALUE, for this program only
    std::vector<double> startupMs;
    std::vector<double> mapMs; // empty where the launcher does not see the map
    std::vector<long> rssKiB;
};

struct Options {
    int runs = 15;
    int warmup = 2;
    int settleMs = 100;
    int timeoutMs = 10000;
    std::vector<Program> programs;
};

// An option of one launcher alone.
struct Flag {
    std::string name;
    bool takesValue = false;
    std::function<void(const std::string& value)> take;
};

// One launcher: its name, usage and own options, and how its report looks.
struct Tool {
    std::string name;
    std::string usage; // the usage lines, from the program's name on
    std::vector<Flag> flags;
    bool withEnv = false; // takes --with VAR=VALUE for the next program
    int nameWidth = 12;   // the name column of each run's line
    bool ratios = false;  // compares each program with the last one
    int endSignal = 0;    // ends the program after its run
};

[[noreturn]] void usage(const Tool& tool, const std::string& why);

// --runs N, --warmup N, --settle-ms N, --timeout-ms N, the tool's own flags
// and NAME=PROGRAM.
Options parse(const Tool& tool, int argc, char** argv);

// What a launcher saw of one run.
struct Frame {
    std::optional<double> atMs;     // the first frame, on nowMs()'s clock
    std::optional<double> mappedMs; // the window's map, where the launcher sees it
    bool ended = false;             // the program ended on its own and was reaped
    std::string error;              // why there is no frame
};

// How a launcher sees a program's first frame.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    // Just before the program is spawned.
    virtual void prepare() {}
    // From the spawn at t0 until the first frame, or the deadline (both on
    // nowMs()'s clock).
    virtual Frame firstFrame(const Program& program, pid_t pid, double t0, double deadline) = 0;
    // Once the program has ended.
    virtual void cleanUp() {}
};

// Runs every program options.runs times after options.warmup rounds,
// interleaved with the order flipping every round; prints each run, then the
// medians (and the ratios). Returns the exit status.
int measure(const Tool& tool, Options& options, Screen& screen);

} // namespace startup
