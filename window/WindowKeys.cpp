/*
 * Binds a non-repeating window shortcut to an action, owned by the window and disconnected when
 * the window is destroyed.
 */
#include "WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tessaro {

void onWindowKey(QWidget* window, QKeyCombination key, const std::function<void()>& action)
{
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, window, action);
}

} // namespace tessaro
