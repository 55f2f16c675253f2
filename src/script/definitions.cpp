/*
 * Turns the class registry of a live script state into the text of a Lua definition file.
 * WriteDefinitions drives one Writer whose calls append to a single string, so the order of calls
 * is the order of the output. Runtime goes first because it declares shared names that later lines
 * use; the hidden classes, the registered entries, the base script's functions and the extra notes
 * follow. Types come from the signatures, parameter names and descriptions from the notes. The
 * same type can be written in two ways, depending on whether scripts pass it or get it.
 */
#include "script/definitions.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "script/binding.h"
#include "script/runtime_definitions.h"

namespace Telvar::script {
namespace {

using Entry = ClassRegistry::Entry;

/// Where a type stands: what scripts pass is read leniently, what they get is one exact kind of value.
enum class Role { Passed, Got };

/// The runtime's collections, which take their item type as scripts write it.
constexpr std::string_view kGenericClasses[] = {"Array", "List"};

/// The members that work on the stack themselves, and so have no types the state could tell.
struct RawShape {
    // `parameters` is a list of "name: type" pieces joined by ", ", which Raw splits again, so a
    // type in it must not contain ", " itself. Empty `results` means that no return line is
    // written.
    std::string_view owner, name, parameters, results;
};
constexpr RawShape kRawShapes[] = {
    {"Array", "ToTable", "", "T[]"},
    {"List", "Add", "item: T", ""},
    {"List", "Insert", "index: number, item: T", ""},
    {"Delegate", "__add", "", ""},
    {"Delegate", "__sub", "", ""},
};

/// Names that Lua keeps for itself, which a parameter cannot take.
const std::set<std::string, std::less<>> kLuaWords = {
    "and",   "break", "do",  "else", "elseif", "end",    "false", "for",  "function", "if",   "in",
    "local", "nil",   "not", "or",   "repeat", "return", "then",  "true", "until",    "while"};

// The whole name has to match: "List" is generic here, while "List<T>" or a class derived from a
// list is not.
bool IsGeneric(std::string_view name) {
    return std::ranges::find(kGenericClasses, name) != std::end(kGenericClasses);
}

/// A name for a parameter that has none in the code, from its type: "pointerEventData", "value".
std::string NameFromType(std::string_view type) {
    // Collections are recognised before the namespace is cut off, so "Engine.UI.Image[]" becomes
    // "items" and not "image".
    if (type.ends_with("[]") || type.starts_with("Array<") || type.starts_with("List<")) return "items";
    // Only the part after the last dot counts: "Engine.UI.Image" goes on as "Image" and ends as
    // "image".
    if (const std::size_t dot = type.rfind('.'); dot != std::string_view::npos) type.remove_prefix(dot + 1);
    if (type == "number" || type == "any" || type == "int64" || type == "uint64") return "value";
    if (type == "string") return "text";
    if (type == "boolean") return "flag";
    std::string name;
    for (const char c : type) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    // Nothing is left when the type has no letter or digit. The next line writes to the first
    // character, so an empty name must not reach it.
    if (name.empty()) return "value";
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

/// Distinct names, numbered where a name comes again.
std::vector<std::string> Distinct(std::vector<std::string> names) {
    // Counting comes before renaming so that the first of several equal names gets a number too:
    // "value", "text", "value" becomes "value1", "text", "value2".
    std::map<std::string, int> counts;
    for (const std::string& name : names) ++counts[name];
    std::map<std::string, int> seen;
    for (std::string& name : names) {
        if (counts[name] > 1) name += std::to_string(++seen[name]);
    }
    return names;
}

// Collects the definitions in text_. It keeps references to the state and the notes, and pointers
// to the callbacks inside the notes, so both must outlive it and the callback list must not change
// meanwhile.
class Writer {
public:
    Writer(State& state, const DefinitionNotes& notes)
        : state_(state), lua_(state.Lua()), notes_(notes), runtime_(notes.runtime) {
        // Keyed by the flattened name, because that is what TypeName gets from a delegate's kind.
        // If two callbacks share one, emplace keeps the first.
        for (const DefinitionNotes::Callback& callback : notes.callbacks)
            callbacks_.emplace(callback.flattenedName, &callback);
        // The set has to be complete before anything is written: Hidden runs ahead of the
        // registered classes and leaves out those that will still come.
        for (const Entry& entry : state.Classes().Entries()) {
            if (entry.kind == Entry::Kind::Class) published_.insert(entry.record);
        }
    }

    // Doubled braces are the formatter's escape for single ones, so "Engine" gives the line
    // "Engine = {}".
    void Namespace(const std::string& name) { Line("{} = {{}}", name); }

    void Class(const ClassRecord& record) {
        const ClassRecord* base = record.Base();
        // The "<T>" belongs to the annotation alone. The table line below uses the plain full
        // name, since "List<T> = {}" would not be Lua.
        const std::string name = IsGeneric(record.fullName) ? record.fullName + "<T>" : record.fullName;
        Line("");
        // A base without a name cannot be referred to, so the class is then written as if it had
        // none.
        if (base && !base->fullName.empty()) {
            Line("---@class {} : {}", name, BaseName(record, *base));
        } else {
            Line("---@class {}", name);
        }
        if (record.fullName == "Array") Line("---@field [integer] T @from 0 to Count - 1");
        // Field lines belong to the class annotation above them, so variables and constants are
        // written before the table line ends that block.
        for (const auto& [name, variable] : record.variables) Field(record, *variable);
        for (const auto& [name, type] : Constants(record)) Line("---@field {} {} @constant", name, type);
        // A class that no registry entry publishes is declared local, so that readers do not take
        // its name for a global that scripts can use.
        Line("{}{} = {{}}", published_.contains(&record) ? "" : "local ", record.fullName);
        Methods(record);
    }

    // Writes one function with all its overloads: the first form as ordinary annotations over a
    // function line, the others as overload lines. Delegate constructors and the raw members are
    // tried first, because their signatures do not tell the types. There must be at least one
    // overload, since the first form is used without a check.
    void Function(const std::string& owner, const Method& method, bool ofObjects,
                  const ClassRecord* record = nullptr) {
        if (const DelegateType* type = ConstructedBy(method)) return Constructor(method.FullName(), *type);
        if (const RawShape* raw = RawShapeOf(owner, method)) return Raw(owner, method, *raw);
        const bool takesSelf = ofObjects && !method.isStatic;
        // The prefix with its dot, as the notes expect it: "Engine.UI." for a member of Engine.UI,
        // and empty for a global function.
        const std::string scope = owner.empty() ? "" : owner + ".";
        std::vector<Form> forms;
        for (std::size_t i = 0; i < method.overloads.size(); ++i) {
            const DefinitionNotes::Member note =
                Describe(record, scope, method.name, static_cast<int>(i), &method.overloads[i], takesSelf);
            // Only the first form may introduce a type parameter, because the generic line stands
            // for the main function and not for an overload line.
            forms.push_back(MakeForm(method.overloads[i], takesSelf, note, i == 0));
        }
        // The text may come from a later overload when the first has none, so a function loses no
        // description through the order of its overloads.
        const std::string description = FirstDescription(method, record, scope, takesSelf);
        if (!description.empty()) Line("--- {}", description);
        const Form& first = forms.front();
        if (!first.generic.empty()) Line("---@generic {}", first.generic);
        for (const auto& [name, type] : first.parameters) Line("---@param {} {}", name, type);
        if (!first.results.empty()) Line("---@return {}", first.results);
        for (std::size_t i = 1; i < forms.size(); ++i) Overloaded(forms[i]);
        // The colon makes the object implicit, which is why MakeForm left it out of the
        // parameters. A static method gets a dot, and a function without owner gets neither.
        Line("function {}{}{}({}) end", owner, owner.empty() ? "" : (takesSelf ? ":" : "."), method.name,
             Names(first));
    }

    /// What every state has before any class is registered: the value types of the base script, with what
    /// the script gives them when the state has run it, and the names that stand for kinds of value.
    void Runtime() {
        for (const ValueTypeInfo& value : kValueTypes) {
            Line("---@class {}", value.name);
            // Each character of the field string is a field of its own, so "xy" gives two lines,
            // for x and for y.
            for (const char component : value.fields) Line("---@field {} number", component);
            // The lines that the base script adds go between the fields and the table line, so
            // they still belong to this class. There are none when the map has no entry for the
            // type.
            if (const auto found = runtime_.classLines.find(value.name); found != runtime_.classLines.end())
                text_ += found->second;
            Line("{} = {{}}", value.name);
        }
        Line("");
        // "class" is also the type name by which TheClassParameter recognises a parameter that
        // takes a class.
        Line("---@alias class table @a class table, such as Engine.UI.Image");
        Line("---@class Object @an object of the host");
        Line("---@class Enum @a value of an enumeration; :ToInt() gives its number");
        Line("---@field ToInt fun(self: Enum): number");
        Line("---@class Delegate @a callback; + and - add and remove functions");
        Line("---@operator add(function|Delegate): Delegate");
        Line("---@operator sub(function|Delegate): Delegate");
        Callbacks();
    }

    /// The classes that scripts meet but cannot name.
    void Hidden() {
        // Object, Enum and Delegate are left out because Runtime has written them by hand.
        // Enumerations, unnamed records and published classes are passed over as well.
        for (const ClassRecord& record : state_.Classes().All()) {
            if (record.form == ClassRecord::Form::Class && !published_.contains(&record) &&
                !record.fullName.empty() && record.fullName != "Object" && record.fullName != "Enum" &&
                record.fullName != "Delegate")
                Class(record);
        }
    }

    // Appended unchanged and without a newline of its own, after the classes whose tables the
    // functions may extend.
    void RuntimeFunctions() { text_ += runtime_.functions; }

    // Moves the text out, so it can be called only on a writer that is given up, as
    // WriteDefinitions does at its end.
    std::string Text() && { return std::move(text_); }

private:
    // One overload, ready to print. Parameters are pairs of name and type, where an optional name
    // already ends in "?" and the variadic one is "..."; results are joined by commas; `generic`
    // is empty unless the form introduces T.
    struct Form {
        std::vector<std::pair<std::string, std::string>> parameters;
        std::string results;
        std::string generic;
    };

    // Descriptions and type names are passed as arguments and not as the format, so braces in them
    // are copied as they are.
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        text_ += fmt::format(format, std::forward<Args>(args)...);
        text_ += '\n';
    }

    void Methods(const ClassRecord& record) {
        // Names that start with two underscores are metamethods, which scripts reach through
        // operators and not by name.
        for (const auto& [name, method] : record.methods) {
            if (!name.starts_with("__"))
                Function(record.fullName, *method, record.form == ClassRecord::Form::Class, &record);
        }
        // This must come directly after the methods of the enumeration. The search starts at the
        // end of all text so far, so the writing of another class in between could put a different
        // line there.
        if (record.form == ClassRecord::Form::Enum)
            ReplaceLast("---@return Enum", "---@return " + record.fullName);
    }

    /// IntToEnum's result is the enumeration itself.
    void ReplaceLast(std::string_view what, const std::string& with) {
        if (const std::size_t at = text_.rfind(what); at != std::string::npos)
            text_.replace(at, what.size(), with);
    }

    /// A list class names the item type of the list it is.
    std::string BaseName(const ClassRecord& record, const ClassRecord& base) const {
        // Three cases: an ordinary base keeps its name, a generic class with a generic base passes
        // on its T, and a concrete class names its item type.
        if (!IsGeneric(base.fullName)) return base.fullName;
        if (IsGeneric(record.fullName)) return base.fullName + "<T>";
        std::string item = "any";
        // The item type is read from a constructor with one parameter: if New takes "Foo[]", the
        // base becomes "List<Foo>". The last such overload decides, and without one the item stays
        // "any".
        if (const Method* make = record.methods.Find("New")) {
            for (const Overload& overload : make->overloads) {
                const auto& parameters = overload.signature->parameters;
                if (parameters.size() == 1) item = ItemOf(parameters[0]->name(lua_));
            }
        }
        return base.fullName + "<" + item + ">";
    }

    // Takes off one pair of brackets, so "number[][]" becomes "number[]". A name without brackets
    // comes back unchanged.
    static std::string ItemOf(std::string name) {
        if (name.ends_with("[]")) name.resize(name.size() - 2);
        return name;
    }

    /// A callback type is the function it stands for.
    void Callbacks() {
        // The roles are the reverse of those of a host function: the script's function gets the
        // parameters and passes back the results. So parameters are written as one exact kind,
        // results as leniently as arguments elsewhere.
        for (const DefinitionNotes::Callback& callback : notes_.callbacks) {
            const Signature& signature = *callback.signature;
            std::vector<std::string> names;
            for (const Kind* kind : signature.parameters)
                names.push_back(NameFromType(TypeName(kind, Role::Got)));
            // Names made from types repeat easily. Two numbers would both be "value" and become
            // "value1" and "value2" here.
            names = Distinct(std::move(names));
            std::string parameters;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (i > 0) parameters += ", ";
                parameters += names[i] + ": " + TypeName(signature.parameters[i], Role::Got);
            }
            std::string results;
            for (const Kind* kind : signature.results)
                results += (results.empty() ? "" : ", ") + TypeName(kind, Role::Passed);
            Line("---@alias {} fun({}){}", callback.name, parameters, results.empty() ? "" : ": " + results);
        }
    }

    // The name of a type for one direction. For a kind named "Foo[]" with an array handle, Passed
    // gives "Foo[]|Array<Foo>", since a plain table or the handle will do, and Got gives
    // "Array<Foo>". A missing kind is "any".
    std::string TypeName(const Kind* kind, Role role) const {
        if (!kind) return "any";
        const std::string name = kind->name(lua_);
        if (kind->isDelegate) {
            // A known callback is shown by the name that scripts construct it by, so
            // "Runtime_Action_int" is passed as "Runtime.Action_int|Delegate". An unknown one is
            // just a function. What scripts get is a Delegate in both cases.
            const auto found = callbacks_.find(name);
            if (found == callbacks_.end()) return role == Role::Passed ? "function|Delegate" : "Delegate";
            return role == Role::Passed ? found->second->name + "|Delegate" : "Delegate";
        }
        // Without a handle there is one way to write the type, and the role makes no difference.
        if (!kind->handle) return name;
        const std::string item = ItemOf(name);
        // The nearest registered class decides the handle's name. A generic one takes the item
        // type, as in "List<Foo>"; any other is written by its own name, and without a record the
        // array form above it stays.
        const ClassRecord* record = state_.Classes().FindNearest(*kind->handle);
        std::string handle = "Array<" + item + ">";
        if (record && IsGeneric(record->fullName)) {
            handle = record->fullName + "<" + item + ">";
        } else if (record) {
            handle = record->fullName;
        }
        return role == Role::Got ? handle : name + "|" + handle;
    }

    void Field(const ClassRecord& record, const Variable& variable) {
        std::string type;
        if (record.form == ClassRecord::Form::Enum) {
            // The variables of an enumeration are its values, so they have the type of the
            // enumeration whatever their getter says.
            type = record.fullName;
        } else if (variable.setter) {
            // The value is the setter's last parameter, whether or not the object comes before it.
            // A variable with both accessors is described by what may be assigned to it.
            type = TypeName(variable.setter->signature->parameters.back(), Role::Passed);
        } else if (variable.getter) {
            type = variable.getter->signature->results.empty()
                       ? "any"
                       : TypeName(variable.getter->signature->results.front(), Role::Got);
        }
        // Only a variable with both accessors goes without a note. With a description the two are
        // joined, as in "read-only; The name of the object".
        const char* access = !variable.setter ? "read-only" : !variable.getter ? "write-only" : "";
        std::string description =
            Describe(&record, record.fullName + ".", variable.name, -1, nullptr).description;
        if (access[0])
            description = description.empty() ? access : fmt::format("{}; {}", access, description);
        Line("---@field {} {}{}", variable.name, type, description.empty() ? "" : " @" + description);
    }

    /// The plain numbers and booleans of the class table, by name.
    std::map<std::string, std::string> Constants(const ClassRecord& record) const {
        std::map<std::string, std::string> constants;
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, record.table);
        // lua_next needs the previous key on top, so each round pops the value alone. The table
        // lies below the key, hence the index -2.
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
            const int type = lua_type(lua_, -1);
            // The key's real type is tested first, because lua_tostring would turn a number key
            // into a string in place and so break the walk. Testing the value's type also keeps
            // out strings that look like numbers.
            if (lua_type(lua_, -2) == LUA_TSTRING && (type == LUA_TNUMBER || type == LUA_TBOOLEAN))
                constants.emplace(lua_tostring(lua_, -2), lua_typename(lua_, type));
        }
        // Takes off the table, the one value left after the walk, so that the stack is as high as
        // before.
        lua_pop(lua_, 1);
        return constants;
    }

    // The single way to the notes, for functions and variables alike. Variables come with overload
    // -1 and no form.
    DefinitionNotes::Member Describe(const ClassRecord* record, const std::string& scope,
                                     const std::string& name, int overload, const Overload* form,
                                     bool takesSelf = false) const {
        // The runtime's own member of every enumeration.
        if (record && record->form == ClassRecord::Form::Enum && name == "IntToEnum")
            return {{"number"}, "The value that has that number."};
        // Calling an empty std::function would throw. An empty answer makes MakeForm number the
        // parameters, as "arg1", "arg2".
        if (!notes_.describe) return {};
        return notes_.describe(record, scope, name, overload, form, takesSelf);
    }

    std::string FirstDescription(const Method& method, const ClassRecord* record, const std::string& scope,
                                 bool takesSelf) const {
        for (std::size_t i = 0; i < method.overloads.size(); ++i) {
            std::string description =
                Describe(record, scope, method.name, static_cast<int>(i), &method.overloads[i], takesSelf)
                    .description;
            if (!description.empty()) return description;
        }
        return {};
    }

    /// The parameters that scripts pass: without the object, the last ones optional when they have defaults.
    /// A function that takes one class and gives an object gives an object of that class.
    /// An overload cannot be generic: it gives what all objects of such classes have in common.
    Form MakeForm(const Overload& overload, bool takesSelf, const DefinitionNotes::Member& note,
                  bool mayBeGeneric) const {
        Form form;
        // Signatures count the object as a parameter but scripts do not write it. An overload that
        // takes the object must therefore have at least one parameter, or the subtraction below
        // would wrap around.
        const std::size_t skip = takesSelf ? 1 : 0;
        const auto& signature = *overload.signature;
        const std::size_t count = signature.parameters.size();
        // With 4 parameters, the object among them, and 2 defaults this is 4 - min(3, 2) = 2, so
        // those at 2 and 3 are optional. The minimum keeps the object from ever being counted as
        // optional.
        const std::size_t optionalFrom = count - std::min(count - skip, overload.DefaultValues().size());
        const int classAt = TheClassParameter(signature, skip);
        const std::string generic = classAt >= 0 ? GenericResult(signature) : "";
        for (std::size_t i = skip; i < count; ++i) {
            const bool rest = signature.variadic && i + 1 == count;
            // The notes leave out the object too, so their names are looked up by this place and
            // not by `i`.
            const std::size_t place = i - skip;
            std::string type = TypeName(signature.parameters[i], Role::Passed);
            // A parameter that its declaration leaves unnamed is named after its type.
            std::string name = rest                              ? "..."
                               : place >= note.parameters.size() ? fmt::format("arg{}", place + 1)
                               : note.parameters[place].empty() ? NameFromType(type.substr(0, type.find('|')))
                                                                : note.parameters[place];
            // A name made from "function|Delegate" is "function", which becomes "function_". This
            // has to happen before the "?" is added, or the word would no longer match.
            if (kLuaWords.contains(name)) name += "_";
            if (!rest && i >= optionalFrom) name += "?";
            if (mayBeGeneric && !generic.empty() && static_cast<int>(i) == classAt) type = "T";
            form.parameters.emplace_back(std::move(name), std::move(type));
        }
        for (const Kind* kind : signature.results) {
            std::string type = TypeName(kind, Role::Got);
            if (!generic.empty() && kind == signature.results.front()) {
                // An overload names the common class where the main form says T, so the result is
                // still typed, only less exactly.
                const std::string item = mayBeGeneric ? "T" : generic;
                type = kind->handle ? "Array<" + item + ">" : item;
            }
            form.results += (form.results.empty() ? "" : ", ") + type;
        }
        // "any" puts no bound on T. A known root class does, in the form "T : Name".
        if (mayBeGeneric && !generic.empty()) form.generic = generic == "any" ? "T" : "T : " + generic;
        return form;
    }

    /// Where the one class parameter is; -1 when there is none, or more than one.
    int TheClassParameter(const Signature& signature, std::size_t skip) const {
        int at = -1;
        for (std::size_t i = skip; i < signature.parameters.size(); ++i) {
            if (signature.parameters[i]->name(lua_) != "class") continue;
            if (at >= 0) return -1;
            at = static_cast<int>(i);
        }
        return at;
    }

    /// The class that an object of the passed class is sure to be: that of the first result, when that is
    /// an engine object or component, or any object at all, or an array of them.
    std::string GenericResult(const Signature& signature) const {
        if (signature.results.empty()) return "";
        // An array counts by its item, so a function that gives many objects of the class is
        // generic as well.
        const std::string name = ItemOf(signature.results.front()->name(lua_));
        for (const Type* root : {&TypeOf<engine::Object>(), &TypeOf<engine::Component>()}) {
            const ClassRecord* record = state_.Classes().Find(*root);
            // The name must equal that of a root class itself. A result of a derived class keeps
            // its own type, and a root that is not registered is passed over.
            if (record && record->fullName == name) return name;
        }
        return name == "any" || name == "Object" ? "any" : "";
    }

    static std::string Names(const Form& form) {
        std::string names;
        for (const auto& [name, type] : form.parameters) {
            if (!names.empty()) names += ", ";
            // The "?" is annotation syntax, which the parameter list of a Lua function does not
            // allow. "..." is valid there and stays.
            names += name.ends_with('?') ? name.substr(0, name.size() - 1) : name;
        }
        return names;
    }

    void Overloaded(const Form& form) {
        std::string parameters;
        // Here the "?" stays in the name, since the function type of an annotation marks optional
        // parameters that way: "fun(item: Foo, index?: number)".
        for (const auto& [name, type] : form.parameters)
            parameters += fmt::format("{}{}: {}", parameters.empty() ? "" : ", ", name, type);
        Line("---@overload fun({}){}", parameters, form.results.empty() ? "" : ": " + form.results);
    }

    void Constructor(const std::string& fullName, const DelegateType& type) {
        // Looked up by the delegate type's own name. An unknown one still gets its definition,
        // with a plain "function" as the type.
        const auto found = callbacks_.find(type.Name());
        const std::string shape = found == callbacks_.end() ? "function" : found->second->name;
        Line("--- A delegate of this type that calls the function, with the table first when one is given.");
        Line("---@param func {}|nil", shape);
        Line("---@param self? table");
        Line("---@return Delegate");
        Line("function {}(func, self) end", fullName);
    }

    // Both owner and name have to match, so an Add of another class is written from its signature
    // as usual. Null means just that.
    const RawShape* RawShapeOf(const std::string& owner, const Method& method) const {
        for (const RawShape& raw : kRawShapes) {
            if (raw.owner == owner && raw.name == method.name) return &raw;
        }
        return nullptr;
    }

    void Raw(const std::string& owner, const Method& method, const RawShape& raw) {
        std::string names;
        std::string_view rest = raw.parameters;
        // For "index: number, item: T" the first round writes index and leaves "item: T"; the
        // second finds no comma, writes item and empties the rest, which ends the loop. Each piece
        // must contain ": ".
        while (!rest.empty()) {
            const std::size_t comma = rest.find(", ");
            const std::string_view one = rest.substr(0, comma);
            const std::size_t colon = one.find(": ");
            Line("---@param {} {}", one.substr(0, colon), one.substr(colon + 2));
            names += (names.empty() ? "" : ", ") + std::string(one.substr(0, colon));
            rest = comma == std::string_view::npos ? "" : rest.substr(comma + 2);
        }
        if (!raw.results.empty()) Line("---@return {}", raw.results);
        Line("function {}:{}({}) end", owner, method.name, names);
    }

    State& state_;
    lua_State* lua_;
    const DefinitionNotes& notes_;
    const RuntimeDescription& runtime_;
    // From the flattened name to the entry in the notes, which owns the callback.
    std::map<std::string, const DefinitionNotes::Callback*> callbacks_;
    // The records that have a class entry. They are written where that entry stands; the others
    // are left to Hidden.
    std::set<const ClassRecord*> published_;
    std::string text_;
};

}  // namespace

std::string WriteDefinitions(State& state, const DefinitionNotes& notes) {
    Writer writer(state, notes);
    writer.Runtime();
    writer.Hidden();
    for (const Entry& entry : state.Classes().Entries()) {
        switch (entry.kind) {
            case Entry::Kind::Namespace: writer.Namespace(entry.fullName); break;
            case Entry::Kind::Class: writer.Class(*entry.record); break;
            case Entry::Kind::Function: {
                // "Engine.UI.Show" is split into the owner "Engine.UI" and the function itself.
                // Without a dot the owner is empty and the function is global.
                const std::size_t dot = entry.fullName.rfind('.');
                writer.Function(dot == std::string::npos ? "" : entry.fullName.substr(0, dot),
                                *entry.function, false);
                break;
            }
        }
    }
    writer.RuntimeFunctions();
    return "---@meta\n-- What scripts see of the host, written by `make docs`.\n\n" +
           std::move(writer).Text() + notes.more;
}

}  // namespace Telvar::script
