/*
 * Lets a list of entries, each pairing an event kind with a callback, answer the events sent to an
 * object.
 */
#include "engine/ui/event_trigger.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<EventTrigger> kRegistration;

}  // namespace

void TriggerEntry::Describe(Fields<TriggerEntry>& fields) {
    fields.Add("kind", &TriggerEntry::kind).Add("callback", &TriggerEntry::callback);
}

void EventTrigger::Describe(Fields<EventTrigger>& fields) {
    fields.Add("triggers", &EventTrigger::triggers);
}

// Null entries and a null list count as wanting nothing. Receive does not test the list itself, so
// ask this first, as Send does.
bool EventTrigger::Wants(EventKind kind) const {
    const auto isOfKind = [kind](const Ref<TriggerEntry>& entry) { return entry && entry->kind == kind; };
    return triggers && std::ranges::any_of(triggers->items, isOfKind);
}

void EventTrigger::Receive(EventKind kind, EventData& data) {
    // A copy, so that a callback may edit the list while it runs.
    for (const Ref<TriggerEntry>& entry : std::vector(triggers->items)) {
        if (entry && entry->kind == kind) Fire(entry->callback, Ref(&data));
    }
}

}  // namespace Telvar::engine::ui
