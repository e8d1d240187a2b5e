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
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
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
