#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace Telvar {

/// The base of everything that scripts or scenes can hold. Make one with MakeRef.
///
/// The count is not atomic: these objects belong to the main thread. What a worker shares is plain
/// data behind a std::shared_ptr.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

    /// A dead object keeps its memory for as long as it is referred to, but counts as missing.
    bool IsAlive() const { return alive_; }

    void AddReference() const { ++references_; }
    void DropReference() const {
        if (--references_ == 0) delete this;
    }
    int ReferenceCount() const { return references_; }

protected:
    void MarkDead() { alive_ = false; }

private:
    mutable std::int32_t references_ = 0;
    bool alive_ = true;
};

template <class T>
concept Counted = std::derived_from<T, RefCounted>;

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// An owning pointer that tests false when it is empty or its object is dead, and throws
/// NullReferenceError rather than follow an empty pointer. T may be incomplete where a Ref is only
/// stored, copied or tested.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) { Retain(); }
    Ref(const Ref& other) : object_(other.object_) { Retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(Ref<Derived> other)
        : object_(std::exchange(other.object_, nullptr)) {}

    ~Ref() {
        if (object_) object_->DropReference();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    explicit operator bool() const { return object_ && object_->IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_) ThrowNullReference(typeid(T));
        return *Get();
    }

    /// The object, dead or alive; null only when the Ref is empty.
    T* Get() const { return static_cast<T*>(object_); }

    /// Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(object_);
    }

    /// Identity: a Ref to a dead object does not equal an empty one.
    bool operator==(const Ref&) const = default;

private:
    template <class>
    friend class Ref;

    void Retain() const {
        if (object_) object_->AddReference();
    }

    RefCounted* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Hashes a Ref by identity, for unordered containers.
struct RefHash {
    template <class T>
    std::size_t operator()(const Ref<T>& ref) const {
        return reinterpret_cast<std::uintptr_t>(ref.Get()) / alignof(std::max_align_t);
    }
};

/// The process's one T: made on first use and never destroyed, so that nothing depends on the order
/// of static destructors and a worker may outlive main.
template <class T>
T& Immortal() {
    static T& instance = []() -> T& {
        T* made = new T;
        if constexpr (Counted<T>) made->AddReference();
        return *made;
    }();
    return instance;
}

}  // namespace Telvar
