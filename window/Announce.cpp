#include "Announce.h"

#include <QAccessible>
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

void announceFocus(QWidget* widget)
{
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent event(widget, QAccessible::Focus);
    sink(&event);
}

} // namespace tessaro
