#include "AppIdentity.h"

#include <QGuiApplication>

namespace tessaro {

QString desktopEntryId()
{
    return QStringLiteral(TESSARO_APP_ID);
}

void identifyApplication()
{
    // On Wayland the app id is the desktop file name.
    QGuiApplication::setDesktopFileName(desktopEntryId());
    // On X11 the window's class is the application's name: the same for both
    // program names, and the entry's StartupWMClass.
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
}

} // namespace tessaro
