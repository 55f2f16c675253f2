#pragma once

#include "base/delegate.h"
#include "base/variant.h"
#include "engine/scene/event.h"

namespace Telvar::services {

/// What an event has to tell besides its sender; by itself, nothing.
class EventArguments : public RefCounted {};

using EventHandler = Delegate<void(Variant, Ref<EventArguments>), struct EventHandlerTag>;

/// An object that is only ever passed by reference, and so has an identity.
class SharedObject : public RefCounted {
public:
    /// A new object with an identity of its own.
    SharedObject() = default;
    SharedObject(const SharedObject&) = delete;

    /// Unique among shared objects.
    const int identity = ++lastIdentity_;

private:
    static inline int lastIdentity_ = 0;
};

/// An object that its owner ends, rather than leave that to the collector.
class Disposable : public SharedObject {
public:
    /// Lets go of all that it holds, its listeners too. Only the first call counts.
    void Dispose() {
        if (std::exchange(isDisposed_, true)) return;
        Release();
        Announce(std::exchange(disposed, nullptr));
    }
    /// Whether Dispose has been called.
    bool IsDisposed() const { return isDisposed_; }

    /// Raised once, by the first Dispose, with the object.
    EventHandler disposed;

protected:
    virtual void Release() {}
    void Announce(const EventHandler& event) {
        engine::Raise(event, Variant(Ref(this)), MakeRef<EventArguments>());
    }

private:
    bool isDisposed_ = false;
};

}  // namespace Telvar::services
