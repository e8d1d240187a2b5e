#pragma once

// A key that works anywhere in the window while it is the active window: not
// while a message box is open over it, and not while one of its menus is
// open (the menu takes the keys then, for its own access keys).

#include <QKeyCombination>

#include <functional>

class QWidget;

namespace tessaro {

void onWindowKey(QWidget* window, QKeyCombination key, const std::function<void()>& action);

} // namespace tessaro
