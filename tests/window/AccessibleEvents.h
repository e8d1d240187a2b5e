/*
 * Records the accessibility events the window passes to its own sink while the recorder lives,
 * keeping all of them or only those of one type. The constructor makes the instance the current
 * recorder and installs the static record function as the sink, keeping the sink it replaces; the
 * destructor puts that sink back. Since record reaches the instance through one static pointer,
 * only one recorder is current at a time.
 */
#pragma once

// The accessibility events the window sends through its own sink (see
// Announce.h), recorded while the recorder lives: all of them, or those of
// one type.

#include "Announce.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <optional>
#include <vector>

namespace tessaro::testing {

class AccessibleEvents {
public:
    explicit AccessibleEvents(std::optional<QAccessible::Event> only = std::nullopt) : only_(only)
    {
        current_ = this;
        previous_ = setAccessibleEventSink(&AccessibleEvents::record);
    }
    ~AccessibleEvents()
    {
        setAccessibleEventSink(previous_);
        current_ = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    struct Seen {
        QObject* object;
        QAccessible::Event type;
        QString name;
        QAccessible::Id id;
    };
    std::vector<Seen> seen;

private:
    static void record(QAccessibleEvent* event)
    {
        if (current_->only_ && event->type() != *current_->only_)
            return;
        QAccessibleInterface* a = event->accessibleInterface();
        // An event without an accessible interface is still kept, with an empty name and a default
        // id.
        current_->seen.push_back({event->object(), event->type(), a ? a->text(QAccessible::Name) : QString(),
                                  a ? QAccessible::uniqueId(a) : QAccessible::Id{}});
    }
    static inline AccessibleEvents* current_ = nullptr;
    std::optional<QAccessible::Event> only_;
    AccessibleEventSink previous_ = nullptr;
};

} // namespace tessaro::testing
