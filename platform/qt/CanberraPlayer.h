#pragma once

// Event sounds of the desktop's sound theme, played on the desktop's sound
// server through libcanberra, the library the desktops use for their own event
// sounds. The library is loaded at the first sound, not at start, and the game
// does not link it: without it the player reports so, and nothing else
// changes.
//
// A player blocks while it talks to the sound server (a few milliseconds when
// the server answers), so the game plays through SystemBell, which keeps it
// off the window's thread.

#include <memory>
#include <string>

namespace tessaro {

class CanberraPlayer {
public:
    // The file name of the library as Debian's libcanberra0 installs it.
    static constexpr const char* kLibrary = "libcanberra.so.0";
    // The sound the desktop plays for a window's bell.
    static constexpr const char* kBell = "bell-window-system";

    struct Outcome {
        bool played = false;
        // No later sound can play either: the library, or a sound server to
        // connect to, is missing.
        bool lasting = false;
        std::string reason; // why not, when not played
    };

    // The application's name and its desktop entry's id, which the sound
    // server shows beside the sound (in a volume mixer, for one).
    CanberraPlayer(std::string appName, std::string appId);
    ~CanberraPlayer();
    CanberraPlayer(const CanberraPlayer&) = delete;
    CanberraPlayer& operator=(const CanberraPlayer&) = delete;

    // Starts the event sound and returns once the sound server has taken it,
    // without waiting for it to end. Sounds started close together overlap.
    // After a failed sound the next one connects anew, so a sound server that
    // restarts is found again.
    Outcome play(const char* eventId);

private:
    struct Library;
    Outcome connect();

    std::string appName_;
    std::string appId_;
    std::unique_ptr<Library> library_;
    bool libraryMissing_ = false;
    void* context_ = nullptr;
};

} // namespace tessaro
