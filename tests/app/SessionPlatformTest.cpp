// The window-system plugin the game starts on, chosen from the desktop
// session: through XWayland on GNOME, which frames X11 windows itself and
// offers no maximize for a window of one size, with Wayland behind it;
// without Qt's own title bar where KDE draws one; and whatever the user set
// always kept.

#include "SessionPlatform.h"

#include <QTest>

using namespace tessaro;

Q_DECLARE_METATYPE(tessaro::SessionEnvironment)
Q_DECLARE_METATYPE(tessaro::PlatformChoice)

namespace {

// A Wayland session with XWayland, of the given desktop.
SessionEnvironment wayland(const char* desktop)
{
    SessionEnvironment s;
    s.sessionType = "wayland";
    s.currentDesktop = desktop;
    s.x11Display = true;
    return s;
}

SessionEnvironment withUserPlatform(SessionEnvironment s, const char* platform)
{
    s.qpaPlatform = platform;
    return s;
}

SessionEnvironment withWaylandSettings(SessionEnvironment s)
{
    s.waylandSettings = true;
    return s;
}

SessionEnvironment withoutXWayland(SessionEnvironment s)
{
    s.x11Display = false;
    return s;
}

SessionEnvironment onX11(SessionEnvironment s)
{
    s.sessionType = "x11";
    return s;
}

const PlatformChoice kQtsOwn{};
const PlatformChoice kXWayland{"xcb;wayland", false};
const PlatformChoice kServerDecorations{{}, true};

// Sets or clears environment variables for one test, and restores them.
class ScopedEnvironment {
public:
    void set(const char* name, const QByteArray& value)
    {
        remember(name);
        qputenv(name, value);
    }
    void clear(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    void remember(const char* name)
    {
        saved_.emplace_back(name,
                            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace

class SessionPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void choosePlatform_data();
    void choosePlatform();
    void theChoiceReachesQtAndKeepsTheUsers();
};

void SessionPlatformTest::choosePlatform_data()
{
    QTest::addColumn<SessionEnvironment>("session");
    QTest::addColumn<PlatformChoice>("expected");

    // GNOME draws no title bar for Wayland windows, and Qt's offers
    // maximize: XWayland, where GNOME frames the window, on any Qt.
    QTest::newRow("GNOME: XWayland") << wayland("GNOME") << kXWayland;
    QTest::newRow("Ubuntu's GNOME: XWayland") << wayland("ubuntu:GNOME") << kXWayland;
    QTest::newRow("GNOME Classic: XWayland") << wayland("GNOME-Classic:GNOME") << kXWayland;
    QTest::newRow("gnome in lower case: XWayland") << wayland("gnome") << kXWayland;
    QTest::newRow("GNOME without XWayland: Qt's own") << withoutXWayland(wayland("GNOME")) << kQtsOwn;
    QTest::newRow("GNOME on X11: Qt's own") << onX11(wayland("GNOME")) << kQtsOwn;
    QTest::newRow("GNOME, user's wayland") << withUserPlatform(wayland("GNOME"), "wayland") << kQtsOwn;
    QTest::newRow("GNOME, user's wayland with options")
        << withUserPlatform(wayland("GNOME"), "wayland:nohighdpi") << kQtsOwn;
    QTest::newRow("GNOME, user's xcb") << withUserPlatform(wayland("GNOME"), "xcb") << kQtsOwn;
    QTest::newRow("GNOME, user's own decoration or buffers")
        << withWaylandSettings(wayland("GNOME")) << kQtsOwn;
    QTest::newRow("a desktop named like GNOME is not GNOME") << wayland("GNOMEish") << kQtsOwn;

    // KWin draws the title bar itself: Qt need not be able to.
    QTest::newRow("KDE: KWin's title bar") << wayland("KDE") << kServerDecorations;
    QTest::newRow("KDE without XWayland: KWin's title bar")
        << withoutXWayland(wayland("KDE")) << kServerDecorations;
    QTest::newRow("KDE on X11: Qt's own") << onX11(wayland("KDE")) << kQtsOwn;
    QTest::newRow("KDE, user's xcb") << withUserPlatform(wayland("KDE"), "xcb") << kQtsOwn;
    QTest::newRow("KDE, user's own decoration or buffers") << withWaylandSettings(wayland("KDE")) << kQtsOwn;

    // Elsewhere the compositor may draw no title bar: Qt draws its own.
    QTest::newRow("Sway") << wayland("sway") << kQtsOwn;
    QTest::newRow("Weston") << wayland("weston") << kQtsOwn;
    QTest::newRow("no desktop named") << wayland("") << kQtsOwn;
    SessionEnvironment console = wayland("GNOME");
    console.sessionType.clear();
    QTest::newRow("no session type (a console, ssh)") << console << kQtsOwn;
    SessionEnvironment nothing;
    QTest::newRow("nothing set") << nothing << kQtsOwn;
}

void SessionPlatformTest::choosePlatform()
{
    QFETCH(SessionEnvironment, session);
    QFETCH(PlatformChoice, expected);
    const PlatformChoice chosen = tessaro::choosePlatform(session);
    QCOMPARE(chosen.qpaPlatform, expected.qpaPlatform);
    QCOMPARE(chosen.serverDecorations, expected.serverDecorations);
}

void SessionPlatformTest::theChoiceReachesQtAndKeepsTheUsers()
{
    {
        ScopedEnvironment env;
        env.clear("QT_QPA_PLATFORM");
        env.clear("QT_WAYLAND_DECORATION");
        env.clear("QT_WAYLAND_DISABLE_WINDOWDECORATION");
        env.clear("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
        env.set("XDG_SESSION_TYPE", "wayland");
        env.set("XDG_CURRENT_DESKTOP", "GNOME");
        env.set("DISPLAY", ":5");
        choosePlatformForSession();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
        QVERIFY(!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    }
    {
        // A GNOME session without XWayland has no DISPLAY: Qt's own choice.
        ScopedEnvironment env;
        env.clear("QT_QPA_PLATFORM");
        env.clear("QT_WAYLAND_DECORATION");
        env.clear("QT_WAYLAND_DISABLE_WINDOWDECORATION");
        env.clear("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
        env.set("XDG_SESSION_TYPE", "wayland");
        env.set("XDG_CURRENT_DESKTOP", "GNOME");
        env.clear("DISPLAY");
        choosePlatformForSession();
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        QVERIFY(!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    }
    {
        ScopedEnvironment env;
        env.clear("QT_QPA_PLATFORM");
        env.clear("QT_WAYLAND_DECORATION");
        env.clear("QT_WAYLAND_DISABLE_WINDOWDECORATION");
        env.clear("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
        env.set("XDG_SESSION_TYPE", "wayland");
        env.set("XDG_CURRENT_DESKTOP", "KDE");
        choosePlatformForSession();
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        QCOMPARE(qgetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QByteArray("1"));
    }
    {
        // The user's platform and decoration stay, to the letter.
        ScopedEnvironment env;
        env.set("QT_QPA_PLATFORM", "wayland");
        env.set("QT_WAYLAND_DECORATION", "bradient");
        env.clear("QT_WAYLAND_DISABLE_WINDOWDECORATION");
        env.set("XDG_SESSION_TYPE", "wayland");
        env.set("XDG_CURRENT_DESKTOP", "GNOME");
        env.set("DISPLAY", ":5");
        choosePlatformForSession();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
        QCOMPARE(qgetenv("QT_WAYLAND_DECORATION"), QByteArray("bradient"));
        QVERIFY(!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    }
}

QTEST_APPLESS_MAIN(SessionPlatformTest)
#include "SessionPlatformTest.moc"
