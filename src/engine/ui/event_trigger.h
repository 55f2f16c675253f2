#pragma once

#include "base/collections.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget_event.h"

namespace Telvar::engine::ui {

using TriggerEvent = Event<Ref<EventData>>;

struct TriggerEntry final : RefCounted {
    static void Describe(Fields<TriggerEntry>& fields);

    EventKind kind = EventKind::PointerClick;              ///< The event that it answers.
    Ref<TriggerEvent> callback = MakeRef<TriggerEvent>();  ///< Called with the event's data.
};

/// Hands events to the entries of their kind, in order. It takes no kind for which it has no entry.
class EventTrigger : public EventReceiver {
public:
    using Entries = List<Ref<TriggerEntry>>;

    static void Describe(Fields<EventTrigger>& fields);

    /// Its entries; those of an event's kind are called in their order.
    Ref<Entries> triggers = MakeRef<Entries>();

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;

private:
    /// It serves objects of the world too, which need no rectangle.
    void Attached() override {}
};

}  // namespace Telvar::engine::ui
