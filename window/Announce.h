#pragma once

// Reading out a change to whoever listens: a screen reader speaks the text
// of a control that raises an alert.

class QAccessibleEvent;
class QWidget;

namespace tessaro {

// Where accessibility events go: the platform's screen reader bridge, or a
// listener of the caller's choice (as tests have, where no reader runs).
// Returns the one it replaces.
using AccessibleEventSink = void (*)(QAccessibleEvent*);
AccessibleEventSink setAccessibleEventSink(AccessibleEventSink sink);

// Announces the widget's current accessible name.
void announce(QWidget* widget);

// Tells again that the widget in focus has the focus, after it changed. A
// screen reader speaks an object that takes the focus, not one that has it
// already (and Qt 6.4 sends a name change as a message it cannot read), so
// the widget comes back as a new accessible object taking the focus.
void announceFocus(QWidget* widget);

// Gives the widget the focus as a new accessible object, so that a screen
// reader reads its name and description afresh instead of from what it
// cached (Qt sends a changed description as a message it cannot read).
void focusAfresh(QWidget* widget);

} // namespace tessaro
