#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/class_registry.h"
#include "script/runtime_definitions.h"

namespace Telvar::script {

class State;

/// What the state alone cannot tell of what scripts see.
struct DefinitionNotes {
    /// A callback type: the name that scripts construct it by ("Runtime.Action_int"), the name that its
    /// delegates go by inside the runtime ("Runtime_Action_int"), and what its script function is passed
    /// and answers.
    struct Callback {
        std::string name;
        std::string flattenedName;
        const Signature* signature;
    };
    std::vector<Callback> callbacks;

    /// What the declarations say of a member: the names of the parameters that scripts pass (empty when
    /// unknown) and a line of what it does.
    struct Member {
        std::vector<std::string> parameters;
        std::string description;
        std::string where;  ///< "file:line" of the declaration, when one was found.
    };
    /// For one overload of a function, or for a variable (overload -1). The record is null for a function
    /// of a namespace, whose scope is then the namespace's prefix. `takesSelf`: the first parameter of the
    /// overload is the object, which scripts pass with `:`.
    std::function<Member(const ClassRecord* record, const std::string& scope, const std::string& name,
                         int overload, const Overload* form, bool takesSelf)>
        describe;

    /// What the base script adds, when the state has run it.
    RuntimeDescription runtime;

    /// Definitions of what scripts get besides the registrations, written after them.
    std::string more;
};

/// What scripts can reach in the state, as a file of Lua definitions for editors and readers: each class
/// with its base, its variables and the parameter and result types of its functions, in the order of
/// registration, with the classes that scripts meet without naming, and the callback types as the functions
/// they stand for. A function that takes a class and gives an object gives an object of that class.
std::string WriteDefinitions(State& state, const DefinitionNotes& notes = {});

}  // namespace Telvar::script
