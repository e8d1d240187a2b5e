#pragma once

// The keys that help a player along: H shows the hint, L turns the brick
// numbers on and off. Either case; with Ctrl, Alt or Meta held they do nothing.

#include <functional>

class QWidget;

namespace tessaro {

void addHelpKeys(QWidget* window, const std::function<void()>& hint,
                 const std::function<void()>& brickNumbers);

} // namespace tessaro
