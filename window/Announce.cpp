#include "Announce.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace tessaro {
namespace {

AccessibleEventSink sink = &QAccessible::updateAccessibility;

} // namespace

AccessibleEventSink setAccessibleEventSink(AccessibleEventSink newSink)
{
    const AccessibleEventSink old = sink;
    sink = newSink ? newSink : &QAccessible::updateAccessibility;
    return old;
}

void announce(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::Alert);
    sink(&event);
}

namespace {

void forgetAccessible(QWidget* widget)
{
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
    if (!old)
        return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    // Qt's cache of accessible objects watches each widget it holds one for
    // by its destroyed() signal, connected again whenever it makes a new one
    // and never let go: a connection more with every focus move, for as
    // long as the game runs. The widget's next accessible object connects
    // it once more; nothing else here listens to the board's destroyed().
    QObject::disconnect(widget, &QObject::destroyed, nullptr, nullptr);
}

} // namespace

void announceFocus(QWidget* widget)
{
    forgetAccessible(widget);
    QAccessibleEvent event(widget, QAccessible::Focus);
    sink(&event);
}

void focusAfresh(QWidget* widget)
{
    if (widget->hasFocus()) {
        announceFocus(widget);
        return;
    }
    forgetAccessible(widget);
    widget->setFocus(Qt::OtherFocusReason);
}

} // namespace tessaro
