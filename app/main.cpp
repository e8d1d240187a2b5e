#include "AppIdentity.h"
#include "FixedSizeWindow.h"
#include "MainWindow.h"
#include "SessionPlatform.h"

#include <QApplication>

int main(int, char** argv)
{
    // The game takes no command line: Qt sees the program's name alone.
    int qtArgc = 1;
    tessaro::choosePlatformForSession();
    QApplication app(qtArgc, argv);
    tessaro::identifyApplication();
    tessaro::MainWindow window;
    window.show();
    tessaro::keepFixedSize(*window.windowHandle());
    return app.exec();
}
