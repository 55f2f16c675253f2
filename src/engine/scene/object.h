#pragma once

#include <string>

#include "base/ref.h"

namespace Telvar::engine {

/// The base of scene objects, components and assets: what has a name and can be destroyed while others
/// still refer to it.
///
/// A destroyed object's memory lasts at least until the end of the frame, so a plain reference on the
/// stack survives any callback. Whatever is kept longer is a Ref.
class Object : public RefCounted {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// What it is called; a scene object's name is the last part of its path.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// Unique in the process.
    int InstanceId() const { return instanceId_; }

    /// Throws NullReferenceError when the object has been destroyed.
    void RequireAlive() const;

protected:
    /// The whole of destruction. Whatever must happen while the object is still alive comes first; the
    /// last step is Kill.
    virtual void Dismantle() { Kill(); }

    /// Marks the object dead and has it Release what it holds. Does nothing the second time.
    void Kill();

    /// Drops references and resources, which is what breaks cycles. It calls no script.
    virtual void Release() {}

    /// A copy for Clone. Objects that have none throw StateError.
    virtual Ref<Object> Duplicate() const;

private:
    friend void DestroyNow(const Ref<Object>&);
    friend Ref<Object> CloneObject(const Object&);

    std::string name_;
    int instanceId_;
};

/// Destroys the object at the end of this frame, or of the first one `delay` seconds of game time from
/// now. Both forms ignore a missing or dead object.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyNow(const Ref<Object>& object);

/// A copy, named like the original with "(Clone)" appended. For a component, its whole scene object is
/// copied and the copy's component returned.
Ref<Object> CloneObject(const Object& original);

template <std::derived_from<Object> T>
Ref<T> Clone(const T& original) {
    return CloneObject(original).template As<T>();
}

namespace detail {

/// The frame's last step: carries out the Destroy calls that are due, and lets the dead go.
void RunDestruction();

}  // namespace detail
}  // namespace Telvar::engine
