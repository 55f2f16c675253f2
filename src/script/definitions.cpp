#include "script/definitions.h"

#include <fmt/format.h>

#include <map>

#include "script/binding.h"

namespace Telvar::script {
namespace {

using Entry = ClassRegistry::Entry;

class Writer {
public:
    explicit Writer(lua_State* lua) : lua_(lua) {}

    void Namespace(const std::string& name) { Line("{} = {{}}", name); }

    void Class(const ClassRecord& record) {
        const ClassRecord* base = record.Base();
        Line("");
        if (base && !base->fullName.empty()) {
            Line("---@class {} : {}", record.fullName, base->fullName);
        } else {
            Line("---@class {}", record.fullName);
        }
        for (const auto& [name, variable] : record.variables) Field(record, *variable);
        for (const auto& [name, type] : Constants(record)) Line("---@field {} {} @constant", name, type);
        Line("{} = {{}}", record.fullName);
        for (const auto& [name, method] : record.methods) {
            if (!name.starts_with("__"))
                Function(record.fullName, *method, record.form == ClassRecord::Form::Class);
        }
        if (record.form == ClassRecord::Form::Enum)
            ReplaceLast("---@return Enum", "---@return " + record.fullName);
    }

    void Function(const std::string& owner, const Method& method, bool ofObjects) {
        if (const DelegateType* type = ConstructedBy(method)) return Constructor(method.FullName(), *type);
        const bool takesSelf = ofObjects && !method.isStatic;
        const Overload& first = method.overloads.front();
        Signature(first, takesSelf);
        for (std::size_t i = 1; i < method.overloads.size(); ++i) Overloaded(method.overloads[i], takesSelf);
        Line("function {}{}{}({}) end", owner.empty() ? "" : owner,
             owner.empty() ? "" : (takesSelf ? ":" : "."), method.name, Names(first, takesSelf));
    }

    /// What every state has before any class is registered: the value types of the base script, and the
    /// runtime's own handles.
    void Runtime() {
        for (const ValueTypeInfo& value : kValueTypes) {
            Line("---@class {}", value.name);
            for (const char component : value.fields) Line("---@field {} number", component);
            Line("{} = {{}}", value.name);
        }
        Line("");
        Line("---@class Object @an object of the host");
        Line("---@class Enum @a value of an enumeration; :ToInt() gives its number");
        Line("---@field ToInt fun(self: Enum): number");
        Line("---@class Delegate @a callback; + and - add and remove functions");
    }

    std::string Text() && { return std::move(text_); }

    /// IntToEnum's result is the enumeration itself.
    void ReplaceLast(std::string_view what, const std::string& with) {
        if (const std::size_t at = text_.rfind(what); at != std::string::npos)
            text_.replace(at, what.size(), with);
    }

private:
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        text_ += fmt::format(format, std::forward<Args>(args)...);
        text_ += '\n';
    }

    /// A callback parameter takes a bare function too.
    std::string TypeName(const Kind* kind) const {
        if (!kind) return "any";
        const std::string name = kind->name(lua_);
        return kind->isDelegate && name != "function" ? name + "|function" : name;
    }

    void Field(const ClassRecord& record, const Variable& variable) {
        std::string type;
        if (record.form == ClassRecord::Form::Enum) {
            type = record.fullName;
        } else if (variable.getter) {
            type = variable.getter->signature->results.empty()
                       ? "any"
                       : TypeName(variable.getter->signature->results.front());
        } else if (variable.setter) {
            type = TypeName(variable.setter->signature->parameters.back());
        }
        const char* access = !variable.setter ? " read-only" : !variable.getter ? " write-only" : "";
        Line("---@field {} {}{}", variable.name, type, access[0] ? fmt::format(" @{}", access + 1) : "");
    }

    /// The plain numbers and booleans of the class table, by name.
    std::map<std::string, std::string> Constants(const ClassRecord& record) const {
        std::map<std::string, std::string> constants;
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, record.table);
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
            const int type = lua_type(lua_, -1);
            if (lua_type(lua_, -2) == LUA_TSTRING && (type == LUA_TNUMBER || type == LUA_TBOOLEAN))
                constants.emplace(lua_tostring(lua_, -2), lua_typename(lua_, type));
        }
        lua_pop(lua_, 1);
        return constants;
    }

    /// The parameters that scripts pass: without the object, the last ones optional when they have defaults.
    std::vector<std::pair<std::string, std::string>> Parameters(const Overload& overload,
                                                                bool takesSelf) const {
        std::vector<std::pair<std::string, std::string>> parameters;
        const std::size_t skip = takesSelf ? 1 : 0;
        const auto& signature = *overload.signature;
        const std::size_t count = signature.parameters.size();
        const std::size_t optionalFrom = count - std::min(count - skip, overload.DefaultValues().size());
        for (std::size_t i = skip; i < count; ++i) {
            const bool rest = signature.variadic && i + 1 == count;
            std::string name = rest ? "..." : fmt::format("arg{}", i + 1 - skip);
            if (!rest && i >= optionalFrom) name += "?";
            parameters.emplace_back(std::move(name), TypeName(signature.parameters[i]));
        }
        return parameters;
    }

    std::string Names(const Overload& overload, bool takesSelf) const {
        std::string names;
        for (const auto& [name, type] : Parameters(overload, takesSelf)) {
            if (!names.empty()) names += ", ";
            names += name.ends_with('?') ? name.substr(0, name.size() - 1) : name;
        }
        return names;
    }

    std::string Results(const Overload& overload) const {
        std::string results;
        for (const Kind* kind : overload.signature->results)
            results += (results.empty() ? "" : ", ") + TypeName(kind);
        return results;
    }

    void Signature(const Overload& overload, bool takesSelf) {
        for (const auto& [name, type] : Parameters(overload, takesSelf)) Line("---@param {} {}", name, type);
        if (!overload.signature->results.empty()) Line("---@return {}", Results(overload));
    }

    void Overloaded(const Overload& overload, bool takesSelf) {
        std::string parameters;
        for (const auto& [name, type] : Parameters(overload, takesSelf))
            parameters += fmt::format("{}{}: {}", parameters.empty() ? "" : ", ", name, type);
        const std::string results = Results(overload);
        Line("---@overload fun({}){}", parameters, results.empty() ? "" : ": " + results);
    }

    void Constructor(const std::string& fullName, const DelegateType& type) {
        Line("---@param func function|nil");
        Line("---@param self? table");
        Line("---@return Delegate @of {}", type.Name());
        Line("function {}(func, self) end", fullName);
    }

    lua_State* lua_;
    std::string text_;
};

}  // namespace

std::string WriteDefinitions(State& state) {
    Writer writer(state.Lua());
    writer.Runtime();
    for (const Entry& entry : state.Classes().Entries()) {
        switch (entry.kind) {
            case Entry::Kind::Namespace: writer.Namespace(entry.fullName); break;
            case Entry::Kind::Class: writer.Class(*entry.record); break;
            case Entry::Kind::Function: {
                const std::size_t dot = entry.fullName.rfind('.');
                writer.Function(dot == std::string::npos ? "" : entry.fullName.substr(0, dot),
                                *entry.function, false);
                break;
            }
        }
    }
    return "---@meta\n-- What scripts see of the host, written by `make docs`.\n\n" +
           std::move(writer).Text();
}

}  // namespace Telvar::script
