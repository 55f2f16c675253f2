#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "script/definitions.h"

namespace Telvar::app {

/// What the sources say of the members that scripts see, for the reference: the registrations tie each
/// member to the C++ function, field or lambda behind it, and the headers name that one's parameters and
/// say, in their `///` comments, what it does.
class Declarations {
public:
    /// Reads the registrations under src/host/bindings and src/script, and every header under src.
    explicit Declarations(const std::string& sourceFolder);

    /// For one overload of a member, or for a variable (overload -1); see script::DefinitionNotes.
    script::DefinitionNotes::Member Describe(const script::ClassRecord* record, const std::string& scope,
                                             const std::string& name, int overload,
                                             const script::Overload* form, bool takesSelf) const;

    /// The script functions that the host calls by name, as Lua definitions. Throws when the host's sources
    /// call one that the list does not hold, or the list holds one that nothing calls.
    std::string ScriptHooks() const;

    /// The modules that `require` gives a game's scripts and that the state holds, as Lua definitions.
    std::string Modules(script::State& state) const;

    /// A C++ declaration as the reference needs it.
    struct Declared {
        std::string name;
        std::vector<std::string> parameters;  ///< Their names; empty where a parameter has none.
        std::vector<std::string> types;
        std::string description;
        bool isFunction = false;
        bool isStatic = false;
        int order = 0;              ///< Of declaration, in the whole source.
        std::string where;          ///< "file:line".
        bool isDefinition = false;  ///< Out of its class, in a source file.
        std::string aliasOf;        ///< The type that a `using` names, or the function that a field holds.
    };

    /// A member that a registration adds: what it is called in scripts, and what it names in C++.
    struct Registered {
        std::string owner;       ///< The class that the registration is of, as written.
        std::string kind;        ///< "Method", "Static", "Property", ...
        std::string scriptName;  ///< Empty for a constructor.
        std::string text;        ///< The arguments of the registration, as written.
        std::string file;
        std::string description;  ///< From a comment beside the registration, for a lambda.
    };

private:
    const Declared* FindMember(const std::string& owner, const std::string& name, int parameters) const;
    script::DefinitionNotes::Member FromRegistration(const Registered& registered, bool takesSelf,
                                                     int parameters) const;
    script::DefinitionNotes::Member Constructor(const std::string& owner, int count) const;
    std::vector<std::string> Inputs(const std::vector<std::string>& names,
                                    const std::vector<std::string>& types, std::size_t skip,
                                    int expected) const;
    bool IsCounted(const std::string& type) const;
    bool IsClass(const std::string& name) const;
    std::string CalledDescription(const std::string& owner, const std::string& body) const;
    /// What the declaration behind the member says, without the registration's own comment.
    script::DefinitionNotes::Member Linked(const script::ClassRecord* record, const std::string& scope,
                                           const std::string& name, int overload,
                                           const script::Overload* form, bool takesSelf) const;
    script::DefinitionNotes::Member EnumValue(const std::string& type, const std::string& name) const;
    std::vector<const Registered*> Candidates(const script::ClassRecord* record, const std::string& scope,
                                              const std::string& name) const;

    std::string source_;
    std::vector<Registered> registered_;
    std::multimap<std::string, Declared> members_;  ///< By "Class::name", and by "name" for free functions.
    std::map<std::string, std::vector<std::string>> bases_;  ///< Of each class, by simple name.
    std::map<std::string, std::string> hostSources_;         ///< Text of each source under src/host.
    std::map<std::string, std::string> nativeSources_;       ///< And under src/native.
    std::map<std::string, std::string> registrationSources_;
    std::map<std::string, std::set<std::string>> templateParameters_;  ///< The names of each file's.
    std::function<bool(const std::string&)> counted_;
    mutable std::deque<Declared> filled_;  ///< Declarations with the names that their definitions give.
};

}  // namespace Telvar::app
