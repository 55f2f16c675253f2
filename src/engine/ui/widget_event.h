#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine::ui {

/// What a widget tells others. A scene gives it messages to send, and the running game adds listeners.
class EventBase : public RefCounted {
public:
    struct Call {
        static void Describe(Fields<Call>& fields);

        Ref<SceneObject> target;
        std::string message;
    };
    static void Describe(Fields<EventBase>& fields);

    EventBase() = default;

    /// A clone keeps the calls, but not the listeners.
    EventBase(const EventBase& other) : RefCounted(other), calls(other.calls) {}

    /// The messages that the scene has it send, each to its object.
    std::vector<Call> calls;

    /// Drops every listener; the scene's calls stay.
    void RemoveAllListeners() { listeners_ = {}; }

protected:
    void SendCalls(const Variant& argument = {}) const;

    AnyDelegate listeners_;
};

template <class... Args>
class Event : public EventBase {
public:
    using Listener = Callback<Args...>;

    /// Adds a listener, which Invoke calls after the scene's calls.
    void AddListener(const Listener& listener) { listeners_ = listeners_.Plus(listener); }
    /// Removes a listener that was added.
    void RemoveListener(const Listener& listener) { listeners_ = listeners_.Minus(listener); }

    /// The calls, then the listeners. An error leaves out the rest, and reaches the caller.
    void Invoke(Args... args) {
        const Listener listeners = Listener::FromList(listeners_);
        SendCalls(Variant::From(args)...);
        listeners(args...);
    }
};

/// Invokes a widget's event, which is missing once the widget has been destroyed.
template <class E, class... Args>
void Fire(Ref<E> event, const Args&... args) {
    if (event) event->Invoke(args...);
}

}  // namespace Telvar::engine::ui
