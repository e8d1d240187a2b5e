#pragma once

// The window has one size, and where the desktop draws its title bar nothing
// there maximizes it. Where Qt draws the title bar on Wayland (a GNOME
// without XWayland, a user who asked for Wayland), a double click on it, or
// its maximize button, still asks the compositor to maximize the window, and
// mutter grants that even to a window of one size: the bar spans the screen
// with the board in a corner. The window answers a maximized or full-screen
// state that the window system gives it by asking for its normal state back,
// which mutter meets with the window's own size and place. A window system
// that puts it back at once, without the normal state in between, is left
// to it rather than argued with.

class QWindow;

namespace tessaro {

// Call once the window is shown (it has its QWindow then).
void keepFixedSize(QWindow& window);

} // namespace tessaro
