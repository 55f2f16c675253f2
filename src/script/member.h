#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "script/stack.h"

namespace Telvar::script {

/// A parameter's or a result's type, at run time.
struct Kind {
    Fit (*test)(lua_State*, int index);
    std::string (*name)(lua_State*);
    bool isDelegate;
    /// Of an array or a list: the class of the handle that scripts get back, which the reference names.
    const Type* handle;
};

/// The values of a function's last parameters, for scripts that leave them out.
using Defaults = std::vector<Variant>;

/// The types of one C++ function, which all functions of that type share.
struct Signature {
    std::span<const Kind* const> parameters;  ///< With the object, without outputs.
    std::span<const Kind* const> results;
    bool variadic;  ///< The last parameter takes any number of arguments.
};

/// One C++ function that scripts can call, with its types erased. A state holds thousands of these, so
/// they stay small: the types are shared, and only the few functions with defaults carry them.
struct Overload {
    /// Reads the arguments from index 1 on, calls, and pushes the results.
    int (*invoke)(lua_State*, const Overload&);
    alignas(void*) unsigned char callable[2 * sizeof(void*)];
    const Signature* signature;
    std::unique_ptr<const Defaults> defaults;

    std::span<const Variant> DefaultValues() const;
    void SetDefaults(Defaults values);
    bool Takes(int count) const;
};

/// A function of a class or a namespace.
struct Method {
    std::string name;
    /// The full name of its class, or the prefix of its namespace, which the registry keeps.
    const std::string* scope;
    bool inNamespace;
    bool isStatic;
    /// In the registry's memory.
    std::pmr::vector<Overload> overloads;

    /// When it has just one form, how many arguments that takes; otherwise -1.
    int plainCount = -1;

    /// Made when asked for, which is only for messages and the reference.
    std::string FullName() const;

    void Add(Overload overload);

    /// Pushes the function that scripts call. The method must outlive it.
    void Push(lua_State* lua);
};

/// A field, property or event.
struct Variable {
    std::string name;
    bool isStatic;
    std::optional<Overload> getter;
    std::optional<Overload> setter;

    /// For __index and __newindex, on whose arguments they work.
    int Get(lua_State* lua) const;
    int Set(lua_State* lua) const;
};

}  // namespace Telvar::script
