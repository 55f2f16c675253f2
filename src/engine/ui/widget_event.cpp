/*
 * Describes an event's stored calls and sends them in order, each as a message to its target.
 */
#include "engine/ui/widget_event.h"

#include "engine/scene/fields.h"

namespace Telvar::engine::ui {

void EventBase::Call::Describe(Fields<Call>& fields) {
    fields.Add("target", &Call::target).Add("message", &Call::message);
}

void EventBase::Describe(Fields<EventBase>& fields) {
    fields.Add("calls", &EventBase::calls);
}

void EventBase::SendCalls(const Variant& argument) const {
    // A copy, because a receiver may change the calls; those without a target are skipped.
    for (const Call& call : std::vector(calls)) {
        if (call.target) call.target->SendMessage(call.message, argument);
    }
}

}  // namespace Telvar::engine::ui
