#pragma once

// Which of Qt's window-system plugins the game starts on, and how, chosen
// from the desktop session before the application object exists.
//
// On a GNOME Wayland session the compositor draws no title bar, so a native
// Wayland window gets Qt's own. Qt's "adwaita" decoration looks like the
// desktop's windows and shows only the buttons the desktop shows; without it
// (Qt 6.4) Qt falls back to "bradient", a title bar unlike any other with a
// maximize button the fixed-size window cannot honour. There the game runs
// through XWayland instead, where GNOME draws the title bar itself from the
// window's hints: no maximize.
//
// On a KDE Plasma Wayland session KWin draws the title bar itself, so Qt
// need not be able to draw one: turning Qt's decorations off spares loading
// EGL (and the driver's compiler behind it) during start-up, half of the
// game's start-up time and two thirds of its memory, for a window that
// draws nothing with GL anyway.
//
// Whatever the user set for Qt (the platform, the decoration, the buffer
// integration) is left as it is.

#include <QByteArray>

namespace tessaro {

// What the choice depends on: the session's environment and the Qt at hand.
struct SessionEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM, the user's platform
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray currentDesktop; // XDG_CURRENT_DESKTOP, a colon-separated list
    bool x11Display = false;   // DISPLAY names a server (XWayland's)
    // QT_WAYLAND_DECORATION, QT_WAYLAND_DISABLE_WINDOWDECORATION or
    // QT_WAYLAND_CLIENT_BUFFER_INTEGRATION: the user set up Qt's Wayland
    // window themselves.
    bool waylandSettings = false;
    bool adwaitaDecoration = false; // Qt has its adwaita decoration plugin
};

struct PlatformChoice {
    QByteArray qpaPlatform;         // for QT_QPA_PLATFORM; empty: Qt's own choice
    bool serverDecorations = false; // QT_WAYLAND_DISABLE_WINDOWDECORATION=1

    bool operator==(const PlatformChoice&) const = default;
};

PlatformChoice choosePlatform(const SessionEnvironment& session);

// This process's session, read from its environment and Qt's plugin folder.
SessionEnvironment currentSession();

// Makes the choice for this process's session. Call before the application
// object is made: Qt reads these settings when it starts.
void choosePlatformForSession();

} // namespace tessaro
