#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/ref.h"

namespace Telvar {

/// A C++ type as a run-time value. There is one per type, so they compare by address.
class Type {
public:
    using Test = bool (*)(const RefCounted&);

    constexpr Type(const std::type_info& info, Test holds) : info_(info), holds_(holds) {}
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// Without namespaces and enclosing classes.
    std::string Name() const;
    const std::type_info& Info() const { return info_; }

    /// Whether the object is of this type or of one derived from it.
    bool Holds(const RefCounted& object) const { return holds_(object); }

    bool operator==(const Type& other) const { return this == &other; }

private:
    const std::type_info& info_;
    Test holds_;
};

/// A type's name without namespaces and enclosing classes.
std::string SimpleName(const std::type_info& type);

/// The classes that a class derives from directly, as its type information tells; none for other types.
std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type);

/// Whether a class is the other or derives from it, for when there is no object to test.
bool IsKindOf(const std::type_info& type, const std::type_info& base);

namespace detail {

template <class T>
bool IsInstance([[maybe_unused]] const RefCounted& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        const RefCounted* pointer = &object;
        return dynamic_cast<const T*>(pointer) != nullptr;
    }
    return false;
}

template <class T>
inline constinit const Type kType{typeid(T), &IsInstance<T>};

}  // namespace detail

template <class T>
constexpr const Type& TypeOf() {
    return detail::kType<T>;
}

}  // namespace Telvar
