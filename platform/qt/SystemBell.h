#pragma once

// The desktop's bell sound for a session that has no bell of its own to ring
// (Wayland: there a program asks the compositor for no bell; it plays the
// sound itself). The sound plays on a thread of its own, started at the first
// ring, so a click never waits for the sound server.
//
// Where the sound cannot play (no libcanberra, no sound server, the sound
// fails), the platform's own beep rings instead, on the window's thread, and
// one line on standard error says why, once for the whole run.

#include <memory>
#include <string>
#include <thread>

namespace tessaro {

class PlatformBeeper;

class SystemBell {
public:
    SystemBell(std::string appName, std::string appId);
    // Stops the sound thread; a sound still playing is cut short.
    ~SystemBell();
    SystemBell(const SystemBell&) = delete;
    SystemBell& operator=(const SystemBell&) = delete;

    // Returns at once. Rings that come faster than the sound server takes
    // them are dropped beyond a few waiting ones: a burst of clicks gives a
    // burst of bells, not a queue that rings on long after.
    void ring();

private:
    struct Shared;
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::unique_ptr<PlatformBeeper> beeper_;
    std::thread thread_;
};

} // namespace tessaro
