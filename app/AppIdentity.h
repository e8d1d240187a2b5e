#pragma once

// How the desktop knows the game: the id of its desktop entry, which a
// Wayland compositor takes as the window's app id, and the class the X11
// window carries, which the entry names as its StartupWMClass. Docks, task
// switchers and Alt+Tab find the game's icon and launcher through them.

#include <QString>

namespace tessaro {

// The desktop entry's id, without ".desktop".
QString desktopEntryId();

// Tells the desktop who the game is. Call once the application object
// exists and before the window is shown. Tessaro and TessaroP both call it:
// they are the same game and share one launcher.
void identifyApplication();

} // namespace tessaro
