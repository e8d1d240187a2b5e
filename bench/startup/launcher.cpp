// startup_launcher: how long a program takes from process start to its first
// fully drawn window, and how much memory it holds resident once started.
//
//   startup_launcher [--runs N] [--warmup N] [--settle-ms N] [--timeout-ms N]
//                    [--verbose] NAME=PROGRAM ... BASE=PROGRAM
//
// The programs run one at a time, interleaved (the order flips every round so
// neither always goes first), each as a fresh process on the X server named by
// DISPLAY, which must have the DAMAGE extension and no window manager. The
// last program is the baseline the others are compared with.
//
// Each run, seen from outside the program:
//   t0     a monotonic timestamp just before the process is spawned;
//   map    the MapNotify of a new top-level window of that process;
//   frame  the moment the damage reported on that window since it was mapped
//          covers the whole window and no pixel of the root's marker colour
//          shows through any more: its first fully drawn frame.
// The resident memory is VmRSS from /proc/PID/status, read --settle-ms after
// the frame (default 100 ms). Then the process is killed.
//
// The options, the runs and the report are those of every start-up launcher
// (Measure.h); this file holds how it sees the first frame.

#include "Measure.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

using startup::nowMs;

// Windows can vanish between the event that names them and our request about
// them (the program may destroy a helper window at once); such errors are
// expected and harmless.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<long> windowPid(Display* dpy, Window w)
{
    static const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

struct Tracked {
    Damage damage = 0;
    bool mapped = false;
    int width = 0;
    int height = 0;
    Region drawn = nullptr;
};

class DamageScreen : public startup::Screen {
public:
    DamageScreen(Display* dpy, bool verbose) : dpy_(dpy), verbose_(verbose)
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &errorBase)) {
            std::fprintf(stderr, "startup_launcher: the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        int major = 0, minor = 0;
        XDamageQueryVersion(dpy_, &major, &minor);
        root_ = DefaultRootWindow(dpy_);
        // A window with no background of its own shows what lay beneath it
        // until its program draws; paint the root in a colour no program here
        // draws, so an undrawn pixel can be told from a drawn one.
        XColor colour{};
        colour.red = 0x1300;
        colour.green = 0xF700;
        colour.blue = 0x2D00;
        colour.flags = DoRed | DoGreen | DoBlue;
        if (!XAllocColor(dpy_, DefaultColormap(dpy_, DefaultScreen(dpy_)), &colour)) {
            std::fprintf(stderr, "startup_launcher: cannot allocate the root's marker colour\n");
            std::exit(1);
        }
        marker_ = colour.pixel;
        XSetWindowBackground(dpy_, root_, marker_);
        XClearWindow(dpy_, root_);
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        XSync(dpy_, False);
    }

    void prepare() override
    {
        forgetWindows();
        drain();
    }

    startup::Frame firstFrame(const startup::Program& program, pid_t pid, double t0, double deadline) override
    {
        startup::Frame f;
        runStart_ = t0;
        while (!f.atMs) {
            while (XPending(dpy_) && !f.atMs) {
                XEvent ev;
                XNextEvent(dpy_, &ev);
                handle(ev, pid, f);
            }
            if (f.atMs)
                break;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                f.ended = true;
                f.error = program.path + " ended before drawing a window";
                break;
            }
            const double left = deadline - nowMs();
            if (left <= 0) {
                f.error = program.path + " drew no full window within " +
                          std::to_string(std::lround(deadline - t0)) + " ms";
                break;
            }
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min(left, 20.0)));
        }
        return f;
    }

    void cleanUp() override
    {
        // Let the server tear down the killed client's windows before the next run.
        XSync(dpy_, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        drain();
        forgetWindows();
    }

private:
    void drain()
    {
        XSync(dpy_, False);
        while (XPending(dpy_)) {
            XEvent ev;
            XNextEvent(dpy_, &ev);
        }
    }

    void forgetWindows()
    {
        for (auto& [w, t] : windows_)
            if (t.drawn)
                XDestroyRegion(t.drawn);
        windows_.clear();
    }

    Tracked& track(Window w)
    {
        Tracked& t = windows_[w];
        if (!t.damage) {
            t.damage = XDamageCreate(dpy_, w, XDamageReportRawRectangles);
            t.drawn = XCreateRegion();
        }
        return t;
    }

    void handle(const XEvent& ev, pid_t pid, startup::Frame& f)
    {
        const double now = nowMs();
        switch (ev.type) {
        case CreateNotify:
            // Watch every new top-level window from its creation on, so no
            // drawing after its map can slip past.
            if (ev.xcreatewindow.parent == root_ && !ev.xcreatewindow.override_redirect) {
                Tracked& t = track(ev.xcreatewindow.window);
                t.width = ev.xcreatewindow.width;
                t.height = ev.xcreatewindow.height;
            }
            return;
        case ConfigureNotify:
            if (auto it = windows_.find(ev.xconfigure.window); it != windows_.end()) {
                it->second.width = ev.xconfigure.width;
                it->second.height = ev.xconfigure.height;
            }
            return;
        case MapNotify: {
            if (ev.xmap.event != root_ || ev.xmap.override_redirect)
                return;
            const Window w = ev.xmap.window;
            if (const auto owner = windowPid(dpy_, w); owner && *owner != pid)
                return;
            Tracked& t = track(w);
            XWindowAttributes attributes;
            if (XGetWindowAttributes(dpy_, w, &attributes)) {
                t.width = attributes.width;
                t.height = attributes.height;
            }
            t.mapped = true;
            if (!f.mappedMs)
                f.mappedMs = now;
            if (verbose_)
                std::fprintf(stderr, "  %8.2f ms  map 0x%lx %dx%d\n", now - runStart_, w, t.width, t.height);
            return;
        }
        case DestroyNotify:
            if (auto it = windows_.find(ev.xdestroywindow.window); it != windows_.end()) {
                if (it->second.drawn)
                    XDestroyRegion(it->second.drawn);
                windows_.erase(it);
            }
            return;
        default:
            break;
        }
        if (ev.type != damageEvent_ + XDamageNotify)
            return;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
        auto it = windows_.find(d.drawable);
        if (it == windows_.end() || !it->second.mapped)
            return;
        Tracked& t = it->second;
        XRectangle area{d.area.x, d.area.y, d.area.width, d.area.height};
        XUnionRectWithRegion(&area, t.drawn, t.drawn);
        const bool whole = XRectInRegion(t.drawn, 0, 0, static_cast<unsigned>(t.width),
                                         static_cast<unsigned>(t.height)) == RectangleIn;
        if (verbose_)
            std::fprintf(stderr, "  %8.2f ms  damage %d,%d %ux%u%s\n", now - runStart_, area.x, area.y,
                         area.width, area.height, whole ? "  (whole window drawn)" : "");
        if (!whole || f.atMs)
            return;
        // Damage also follows things the server does on its own; the frame
        // counts only once no pixel of the root's marker colour shows through.
        if (showsRoot(d.drawable, t)) {
            if (verbose_)
                std::fprintf(stderr, "  %8.2f ms  (the root still shows through: not drawn yet)\n",
                             nowMs() - runStart_);
            XDestroyRegion(t.drawn);
            t.drawn = XCreateRegion();
            return;
        }
        f.atMs = now;
    }

    bool showsRoot(Window w, const Tracked& t)
    {
        XImage* image = XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(t.width),
                                  static_cast<unsigned>(t.height), AllPlanes, ZPixmap);
        if (!image)
            return true;
        bool found = false;
        for (int y = 0; y < image->height && !found; ++y)
            for (int x = 0; x < image->width && !found; ++x)
                found = XGetPixel(image, x, y) == marker_;
        XDestroyImage(image);
        return found;
    }

    Display* dpy_;
    bool verbose_;
    Window root_ = 0;
    int damageEvent_ = 0;
    unsigned long marker_ = 0;
    std::map<Window, Tracked> windows_;
    double runStart_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    bool verbose = false;
    const startup::Tool tool{
        .name = "startup_launcher",
        .usage = "startup_launcher [--runs N] [--warmup N] [--settle-ms N] [--timeout-ms N]\n"
                 "                        [--verbose] NAME=PROGRAM ... BASE=PROGRAM\n",
        .flags = {{.name = "--verbose", .take = [&](const std::string&) { verbose = true; }}},
        .nameWidth = 12,
        .ratios = true,
        .endSignal = SIGKILL,
    };
    startup::Options o = startup::parse(tool, argc, argv);
    // The programs draw through the X server under test, whatever the caller's session uses.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_launcher: cannot open the display '%s'\n",
                     getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int status = 0;
    {
        DamageScreen screen(dpy, verbose);
        status = startup::measure(tool, o, screen);
    }
    XCloseDisplay(dpy);
    return status;
}
