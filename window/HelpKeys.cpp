/*
 * Binds H to the hint and L to the brick numbers, each both bare and with Shift, through
 * onWindowKey on the window.
 */
#include "HelpKeys.h"

#include "WindowKeys.h"

namespace tessaro {

void addHelpKeys(QWidget* window, const std::function<void()>& hint,
                 const std::function<void()>& brickNumbers)
{
    for (Qt::KeyboardModifier shift : {Qt::NoModifier, Qt::ShiftModifier}) {
        onWindowKey(window, QKeyCombination(shift, Qt::Key_H), hint);
        onWindowKey(window, QKeyCombination(shift, Qt::Key_L), brickNumbers);
    }
}

} // namespace tessaro
