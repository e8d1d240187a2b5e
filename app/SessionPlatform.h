#pragma once

// Which of Qt's window-system plugins the game starts on, and how, chosen
// from the desktop session before the application object exists.
//
// On a GNOME Wayland session the game runs through XWayland wherever the
// session has it (DISPLAY names it; GNOME starts XWayland when a program
// first connects), with every Qt. There GNOME draws the title bar itself,
// like every other window's, from the window's hints: the buttons the
// desktop's layout shows, never maximize for a window of one size, and no
// double click or Super+Up changes the window. Natively, Qt would draw the
// title bar: its Adwaita one (Qt 6.8) maximizes on a double click, or on a
// maximize button where the layout shows one, and mutter grants it; Qt
// 6.4's looks like no other window and has a maximize button. If XWayland
// cannot be reached, Qt goes on to Wayland. A GNOME without XWayland gets
// Qt's title bar, and the window answers any maximize by returning to its
// own size (FixedSizeWindow.h).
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

// What the choice depends on: the session's environment.
struct SessionEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM, the user's platform
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray currentDesktop; // XDG_CURRENT_DESKTOP, a colon-separated list
    bool x11Display = false;   // DISPLAY names a server (XWayland's)
    // QT_WAYLAND_DECORATION, QT_WAYLAND_DISABLE_WINDOWDECORATION or
    // QT_WAYLAND_CLIENT_BUFFER_INTEGRATION: the user set up Qt's Wayland
    // window themselves.
    bool waylandSettings = false;
};

struct PlatformChoice {
    QByteArray qpaPlatform;         // for QT_QPA_PLATFORM; empty: Qt's own choice
    bool serverDecorations = false; // QT_WAYLAND_DISABLE_WINDOWDECORATION=1

    bool operator==(const PlatformChoice&) const = default;
};

PlatformChoice choosePlatform(const SessionEnvironment& session);

// This process's session, read from its environment.
SessionEnvironment currentSession();

// Makes the choice for this process's session. Call before the application
// object is made: Qt reads these settings when it starts.
void choosePlatformForSession();

} // namespace tessaro
