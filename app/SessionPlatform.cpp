/*
 * Reads the session's environment, turns it into a PlatformChoice and writes that choice into the
 * process's environment for Qt to read when it starts. choosePlatform depends only on the
 * SessionEnvironment it is given, so any session can be tried against it; currentSession and
 * choosePlatformForSession touch the real environment.
 */
#include "SessionPlatform.h"

#include <QList>

#include <algorithm>

namespace tessaro {

namespace {

// Compares whole entries of the colon-separated list, ignoring case: "ubuntu:GNOME" matches
// "GNOME", while "GNOME-Classic" does not.
bool desktopIs(const QByteArray& currentDesktop, const QByteArray& name)
{
    const QList<QByteArray> desktops = currentDesktop.split(':');
    return std::any_of(desktops.begin(), desktops.end(), [&name](const QByteArray& desktop) {
        return desktop.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

PlatformChoice choosePlatform(const SessionEnvironment& session)
{
    // Qt itself takes a Wayland session by XDG_SESSION_TYPE alone.
    if (!session.qpaPlatform.isEmpty() || session.sessionType != "wayland" || session.waylandSettings)
        return {};
    if (desktopIs(session.currentDesktop, "GNOME")) {
        // Without DISPLAY there is no XWayland to try, so Qt's own Wayland choice stands.
        if (!session.x11Display)
            return {};
        // XWayland first; Wayland if it cannot be reached.
        return {"xcb;wayland", false};
    }
    if (desktopIs(session.currentDesktop, "KDE"))
        return {{}, true};
    return {};
}

SessionEnvironment currentSession()
{
    SessionEnvironment session;
    session.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    session.sessionType = qgetenv("XDG_SESSION_TYPE");
    session.currentDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    session.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    session.waylandSettings = qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") ||
                              qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") ||
                              qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
    return session;
}

void choosePlatformForSession()
{
    const PlatformChoice choice = choosePlatform(currentSession());
    if (!choice.qpaPlatform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.qpaPlatform);
    if (choice.serverDecorations)
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace tessaro
