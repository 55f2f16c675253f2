/*
 * Traces a member that scripts see back to the C++ declaration behind it, for its parameter names,
 * its comment and its place. The constructor reads the sources under src once and fills maps of
 * declarations, bases and registrations, which the const lookups then only read. Describe is the
 * widest query: Linked picks among the registrations that Candidates finds and reads each one's
 * arguments, FromRegistration doing so for callables. Names met there go through FindMember, which
 * searches a class and then its bases. What cannot be found comes back as an empty Member or a
 * null pointer, not as an error.
 */
#include "app/declarations.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/header_reader.h"
#include "app/registration_reader.h"
#include "app/source_reading.h"
#include "script/class_registry.h"

namespace Telvar::app {
using namespace reading;
namespace {

// Matches only where the arguments begin with a plain word, as in "load, {true}"; "&Foo::Bar"
// begins with an ampersand and is left to NamedMembers.
const std::regex kVariable(R"(^\s*(\w+)\s*(,|$))");
// Also matches an ordinary "class Foo", so the sets it fills can hold real classes.
// FromRegistration heeds them only for a scope that IsClass does not know.
const std::regex kTemplateParameter(R"((?:^|\W)(?:class|typename)\s+(\w+))");
const std::regex kSelfUse(R"(\bself\s*(?:\.|->)\s*(\w+))");
const std::regex kResultUse(R"(\)\s*(?:\.|->)\s*(\w+)\s*\()");
const std::regex kT(R"(\bT\b)");
const std::regex kHeld(R"(^\s*&(\w+)\.(\w+)\s*$)");

namespace fs = std::filesystem;
using Member = script::DefinitionNotes::Member;

// Binary mode keeps the bytes and line ends as they are on disk. A file that cannot be opened
// gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "SceneObject" gives "sceneObject". The cast to unsigned char is needed because std::tolower is
// undefined for negative values, which a plain char may hold.
std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

// The function in counted_ holds this, so it answers for the object at the address where it was
// built. It reads bases_, so its answers are complete only once the loop over the files has ended.
Declarations::Declarations(const std::string& sourceFolder)
    : source_(sourceFolder), counted_([this](const std::string& type) { return IsCounted(type); }) {
    const fs::path src = fs::path(sourceFolder) / "src";
    std::vector<fs::path> files;
    // Throws std::filesystem::filesystem_error when the folder has no src.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting makes each run read the sources alike, so
    // that choices which keep the first of several equals do not change between runs.
    std::ranges::sort(files);
    for (const fs::path& path : files) {
        const std::string text = ReadText(path);
        const std::string relative = fs::relative(path, src).generic_string();
        if (path.extension() == ".h" || path.extension() == ".cpp")
            ReadDeclarations(relative, text, members_, bases_);
        if (relative.starts_with("host/bindings/") || relative.starts_with("script/")) {
            ReadRegistrations(relative, text, registered_);
            // Stored even for a file without registrations, and under the same relative path that
            // a registration's file is later looked up by; those lookups use at(), which throws
            // for a path that has no entry.
            registrationSources_[relative] = text;
            // The subscript makes an entry even when no template parameter follows, which the at()
            // in FromRegistration relies on.
            std::set<std::string>& parameters = templateParameters_[relative];
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kTemplateParameter);
                 it != std::sregex_iterator(); ++it)
                parameters.insert((*it)[1]);
        }
        if (relative.starts_with("host/") && path.extension() == ".cpp") hostSources_[relative] = text;
        if (relative.starts_with("native/") && path.extension() == ".cpp") nativeSources_[relative] = text;
    }
    // A registration may name its class by a local alias: `using L = AssetBundleLoader;`.
    for (Registered& each : registered_) {
        // The key carries the file, so an alias L in one file does not stand for the L of another.
        // Replacing the owner here lets Candidates compare it with real class names.
        if (const auto alias = members_.find("using " + each.file + ":" + each.owner);
            alias != members_.end())
            each.owner = alias->second.aliasOf;
    }
}

// Gives the best declaration of a name in a class, or a free one for an empty owner; a negative
// parameter count accepts any number. The result points into members_ or filled_, so it belongs to
// this object. A count that matches nothing still gives the best of the rest, so callers that need
// an exact count must check it.
const Declarations::Declared* Declarations::FindMember(const std::string& given, const std::string& name,
                                                       int parameters) const {
    std::string owner = given;
    if (const auto alias = members_.find("using " + owner); alias != members_.end())
        owner = alias->second.aliasOf;
    std::vector<std::string> classes = {owner};
    std::set<std::string> seen;
    // A breadth-first walk: bases are appended while the index advances, so nearer classes come
    // before farther ones. It goes by index because insert may move the vector's storage. The set
    // keeps a base reached twice, or a cycle, from being expanded again.
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (!seen.insert(classes[i]).second) continue;
        if (const auto found = bases_.find(classes[i]); found != bases_.end())
            classes.insert(classes.end(), found->second.begin(), found->second.end());
    }
    const Declared* best = nullptr;
    int bestScore = -1;
    for (const std::string& each : classes) {
        const auto [first, last] = members_.equal_range(each.empty() ? name : each + "::" + name);
        for (auto it = first; it != last; ++it) {
            const Declared& declared = it->second;
            // An alias gives way to what it names in the same class, and is itself scored only if
            // that is not found. The comparison with the name keeps an entry that names itself
            // from recursing without end.
            if (!declared.aliasOf.empty() && declared.aliasOf != name) {
                if (const Declared* named = FindMember(each, declared.aliasOf, parameters)) return named;
            }
            int inputs = 0;
            // Outputs are not counted, since scripts do not pass them.
            for (const std::string& type : declared.types) inputs += !IsOutput(type, counted_);
            // A fitting count weighs more than the other two together. Asked for two inputs, a
            // commented header declaration with two scores 4 + 2 + 1 = 7, its uncommented
            // definition 4, and a commented declaration with one input 2 + 1 = 3. On a tie the
            // first one read stays.
            const int score = 4 * (parameters < 0 || !declared.isFunction || inputs == parameters) +
                              2 * !declared.isDefinition + !declared.description.empty();
            if (score > bestScore) {
                best = &declared;
                bestScore = score;
            }
        }
        // The nearest class that has the name ends the search, even if no overload there has the
        // right count, much as a derived class hides its base's names in C++.
        if (best) break;
    }
    if (!best || std::ranges::none_of(best->parameters, &std::string::empty)) return best;
    // A header may leave a parameter unnamed; its definition names it.
    for (const std::string& each : classes) {
        const auto [first, last] = members_.equal_range(each.empty() ? name : each + "::" + name);
        for (auto it = first; it != last; ++it) {
            const Declared& other = it->second;
            // Only the number of parameters is compared, not their types, and a candidate with an
            // unnamed parameter of its own is passed over.
            if (&other == best || other.parameters.size() != best->parameters.size()) continue;
            if (std::ranges::any_of(other.parameters, &std::string::empty)) continue;
            // The names go into a copy, so that members_ stays as it was read. Each such lookup
            // appends another copy, even though the method is const.
            Declared& filled = filled_.emplace_back(*best);
            filled.parameters = other.parameters;
            return &filled;
        }
    }
    return best;
}

// Reads the arguments of one registration and gives the parameter names and description of the
// function in them. The count is what scripts pass, without the object; takesSelf says that the
// C++ function has the object in front. Lambdas are tried before named functions, since the body
// of a lambda names functions that are not the one registered.
Member Declarations::FromRegistration(const Registered& registered, bool takesSelf, int parameters) const {
    const std::string& owner = registered.owner;
    std::string arguments = registered.text;
    // What stays is the part that holds the function: the third argument for a Function, and for
    // the others what follows the first comma, so "Load", load, {true} leaves load, {true}. A
    // Constructor keeps its whole text, whose top-level parts are counted as its parameters.
    if (registered.kind == "Function") {
        const std::vector<std::string> parts = SplitTopLevel(arguments);
        arguments = parts.size() > 2 ? parts[2] : "";
    } else if (registered.kind != "Constructor") {
        const std::size_t comma = arguments.find(',');
        arguments = comma == std::string::npos ? "" : arguments.substr(comma + 1);
    }
    if (registered.kind == "Constructor")
        return Constructor(owner, static_cast<int>(SplitTopLevel(arguments).size()));
    // A lambda kept in a local variable: `.Static("Load", load, {true})`.
    std::smatch variable;
    if (std::regex_search(arguments, variable, kVariable)) {
        const std::string& text = registrationSources_.at(registered.file);
        // The word boundary keeps "preload = [" from answering for "load". The name is made of
        // word characters only, so it needs no escaping in the pattern.
        const std::regex assigned("\\b" + variable[1].str() + R"(\s*=\s*(\[))");
        std::smatch found;
        if (std::regex_search(text, found, assigned)) {
            // The text runs from the opening bracket to the first semicolon, so of a body with
            // several statements only the first is kept. Without a semicolon it runs to the end of
            // the file.
            const std::size_t end = text.find(';', found.position(1));
            arguments = text.substr(found.position(1), end - found.position(1));
        }
    }
    if (const auto lambda = Lambda(arguments)) {
        Member member;
        const auto& [declared, body] = *lambda;
        std::vector<std::string> names, types;
        for (const auto& [name, type] : declared) {
            names.push_back(name);
            types.push_back(type);
        }
        // The lambda's own parameter names are used, less the object. The description comes from
        // what the body calls, and where stays empty.
        member.parameters = Inputs(names, types, takesSelf ? 1 : 0, parameters);
        member.description = CalledDescription(owner, body);
        return member;
    }
    const int self = takesSelf ? 1 : 0;
    // The first function named that takes as many as scripts pass; else the first one named.
    std::optional<Member> first;
    // True means that the count fits and the caller can return. It takes a copy, so the caller's
    // member is still whole when it is returned.
    const auto Take = [&](Member member) {
        if (static_cast<int>(member.parameters.size()) == parameters) return true;
        if (!first) first = std::move(member);
        return false;
    };
    for (auto [scope, name] : NamedMembers(arguments)) {
        if (const auto alias = members_.find("using " + registered.file + ":" + scope);
            alias != members_.end())
            scope = alias->second.aliasOf;
        // A member of a template's class, `&T::Play`, is the owner's and never a free function's.
        const bool parameter = templateParameters_.at(registered.file).contains(scope);
        const bool bare = scope.empty() || !IsClass(scope);
        if (bare && !scope.empty()) scope = owner;
        if (!scope.empty()) {
            // A static function that scripts call on an object takes that object as its first
            // parameter. If scripts pass 2, the lookup is for 3 inputs, and Inputs then skips the
            // first name.
            if (const Declared* declared = FindMember(scope, name, parameters + self);
                declared && declared->isFunction && declared->isStatic && takesSelf) {
                Member member{Inputs(declared->parameters, declared->types, 1, parameters),
                              declared->description, declared->where};
                if (Take(member)) return member;
            } else if (const Declared* declared = FindMember(scope, name, parameters);
                       declared && declared->isFunction) {
                std::vector<std::string> names = Inputs(declared->parameters, declared->types, 0, parameters);
                // A method given as a function takes its object first.
                if (!declared->isStatic && !takesSelf && static_cast<int>(names.size()) + 1 == parameters)
                    names.insert(names.begin(), LowerFirst(SimpleName(scope)));
                Member member{names, declared->description, declared->where};
                if (Take(member)) return member;
            }
        }
        if (!bare || parameter) continue;
        // A helper of the registration's own file before a namesake elsewhere.
        const Declared* local = nullptr;
        // The colon after the path ends the file name, so a longer path that begins alike does not
        // match. If several overloads are in the file, the last one is taken, whatever its count.
        for (auto [it, last] = members_.equal_range(name); it != last; ++it) {
            if (it->second.isFunction && it->second.where.starts_with(registered.file + ":"))
                local = &it->second;
        }
        if (local) {
            Member member{Inputs(local->parameters, local->types, self, parameters), local->description,
                          local->where};
            if (Take(member)) return member;
        }
        if (const Declared* declared = FindMember("", name, parameters + self);
            declared && declared->isFunction) {
            Member member{Inputs(declared->parameters, declared->types, self, parameters),
                          declared->description, declared->where};
            if (Take(member)) return member;
        }
    }
    return first.value_or(Member{});
}

// Tries the class's own constructors, then those of its direct bases, then its fields as an
// aggregate. The bases need a step of their own because FindMember would look for the derived
// class's name in them, while a constructor is kept under the name of its own class.
Member Declarations::Constructor(const std::string& owner, int count) const {
    if (const Declared* made = FindMember(owner, owner, count); made && made->isFunction)
        return {Inputs(made->parameters, made->types, 0, count), made->description, made->where};
    // Constructors that a class takes over from its base: `using detail::Items<T, AnyList>::Items;`.
    if (const auto bases = bases_.find(owner); bases != bases_.end() && count > 0) {
        for (const std::string& base : bases->second) {
            if (const Declared* made = FindMember(base, base, count);
                made && made->isFunction && static_cast<int>(made->parameters.size()) == count)
                return {Inputs(made->parameters, made->types, 0, count), "", made->where};
        }
    }
    // An aggregate takes its fields in order.
    std::vector<const Declared*> fields;
    for (const auto& [key, declared] : members_) {
        if (key.starts_with(owner + "::") && !declared.isFunction && !declared.isStatic)
            fields.push_back(&declared);
    }
    // The map yields the fields by name, so they are put back in the order of declaration. Fields
    // y and x, declared in that order, come from the map as x, y, and an aggregate would take them
    // the wrong way round.
    std::ranges::sort(fields, {}, &Declared::order);
    Member member;
    for (const Declared* field : fields) {
        if (static_cast<int>(member.parameters.size()) < count) member.parameters.push_back(field->name);
    }
    if (const Declared* type = FindMember("", owner, -1); type && !type->isFunction)
        member.description = type->description;
    return member;
}

// Keeps the names that scripts pass: those after the first skip ones whose type is not an output.
// The two lists run in parallel, so types must be at least as long as names.
std::vector<std::string> Declarations::Inputs(const std::vector<std::string>& names,
                                              const std::vector<std::string>& types, std::size_t skip,
                                              int expected) const {
    std::vector<std::string> inputs;
    for (std::size_t i = skip; i < names.size(); ++i) {
        if (!IsOutput(types[i], counted_)) inputs.push_back(names[i]);
    }
    // A class that the sources do not show to be one of objects may look like an output.
    if (static_cast<int>(inputs.size()) != expected &&
        static_cast<int>(names.size() - std::min(skip, names.size())) == expected)
        return {names.begin() + static_cast<std::ptrdiff_t>(std::min(skip, names.size())), names.end()};
    return inputs;
}

// A name counts as a class if it has recorded bases, is an alias, or has a member. The keys are
// sorted, so the first one not below "Name::" has that prefix if any key does.
bool Declarations::IsClass(const std::string& name) const {
    if (bases_.contains(name) || members_.contains("using " + name)) return true;
    const auto found = members_.lower_bound(name + "::");
    return found != members_.end() && found->first.starts_with(name + "::");
}

// Whether the type is RefCounted or reaches it through bases at any depth. A type that the sources
// do not show gives false, the case for which Inputs has its fallback.
bool Declarations::IsCounted(const std::string& type) const {
    std::vector<std::string> classes = {type};
    std::set<std::string> seen;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] == "RefCounted") return true;
        if (!seen.insert(classes[i]).second) continue;
        if (const auto found = bases_.find(classes[i]); found != bases_.end())
            classes.insert(classes.end(), found->second.begin(), found->second.end());
    }
    return false;
}

// Gives the first comment found among what a body uses, trying the surest evidence first:
// qualified names, then members of self, then calls on a returned object. Unlike the first pass,
// the self pass also accepts fields.
std::string Declarations::CalledDescription(const std::string& owner, const std::string& body) const {
    for (const auto& [scope, name] : NamedMembers(body)) {
        if (scope.empty()) continue;
        if (const Declared* called = FindMember(scope, name, -1);
            called && called->isFunction && !called->description.empty())
            return called->description;
        // The scope may be a namespace and not a class, so the name is also tried as a free
        // function.
        if (const Declared* called = FindMember("", name, -1);
            called && called->isFunction && !called->description.empty())
            return called->description;
    }
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kSelfUse); it != std::sregex_iterator();
         ++it) {
        if (const Declared* called = FindMember(owner, (*it)[1], -1); called && !called->description.empty())
            return called->description;
    }
    // A call on what a helper gives: `ObjectOf(self).GetComponent(type)`, of the owner or else of the one
    // class that declares a function of that name with a comment.
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kResultUse); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1];
        if (const Declared* called = FindMember(owner, name, -1); called && !called->description.empty())
            return called->description;
        const Declared* only = nullptr;
        int count = 0;
        for (const auto& [key, declared] : members_) {
            // The "::" before the name keeps Refind from matching find. Declarations are counted,
            // not classes, so two commented overloads in one class make 2 and give no description.
            if (declared.isFunction && !declared.description.empty() && key.ends_with("::" + name) &&
                !key.starts_with("using ")) {
                only = &declared;
                ++count;
            }
        }
        if (count == 1) return only->description;
    }
    return {};
}

// The place is the enumerator's even when the description comes from the enumeration.
Member Declarations::EnumValue(const std::string& type, const std::string& name) const {
    // A value that a loop registers, as a key of each letter, has no enumerator of its own: the enumeration
    // speaks for it.
    Member member;
    if (const auto value = members_.find(type + "::" + name); value != members_.end()) {
        member.description = value->second.description;
        member.where = value->second.where;
    }
    if (member.description.empty()) {
        if (const Declared* declared = FindMember("", type, -1); declared && !declared->isFunction)
            member.description = declared->description;
    }
    return member;
}

// Gives the registrations that may stand behind a script name, likeliest first. The pointers lead
// into registered_, which must not change once the constructor is done.
std::vector<const Declarations::Registered*> Declarations::Candidates(const script::ClassRecord* record,
                                                                      const std::string& scope,
                                                                      const std::string& name) const {
    std::set<std::string> owners;
    if (record) {
        const std::string& full = record->fullName;
        owners.insert(full.substr(full.rfind('.') == std::string::npos ? 0 : full.rfind('.') + 1));
        if (record->type) {
            std::string cpp = record->type->Name();
            // "Boxed<" has 6 characters and the closing bracket 1: Boxed<Vector3> has 14, so
            // substr(6, 7) gives Vector3.
            if (cpp.starts_with("Boxed<")) cpp = cpp.substr(6, cpp.size() - 7);
            owners.insert(SimpleName(cpp));
        }
    } else {
        // The scope ends in a separator: "Engine.Input." loses it and then gives Input. An empty
        // scope gives an empty owner, which matches registrations that have none.
        std::string space = scope.empty() ? "" : scope.substr(0, scope.size() - 1);
        owners.insert(space.substr(space.rfind('.') == std::string::npos ? 0 : space.rfind('.') + 1));
    }
    std::vector<const Registered*> found;
    std::vector<const Registered*> anyOwner;
    for (const Registered& each : registered_) {
        if (each.scriptName != name) continue;
        if (owners.contains(each.owner)) found.push_back(&each);
        anyOwner.push_back(&each);
    }
    if (found.empty()) {
        // A template of registrations names its class by a parameter. One in the file that names the class,
        // `RegisterInteger<std::int64_t>(state, "int64")`, comes before those elsewhere.
        const std::string quoted =
            record ? "\"" + record->fullName.substr(record->fullName.rfind('.') + 1) + "\"" : "";
        std::vector<const Registered*> named;
        for (const Registered* each : anyOwner) {
            // A registration whose owner is a known class belongs to that class, so it is no
            // candidate for another one.
            if (!each->owner.empty() && IsClass(each->owner)) continue;
            const std::string& source = registrationSources_.at(each->file);
            const bool names = record && source.find(quoted) != std::string::npos;
            (names ? named : found).push_back(each);
        }
        // Both groups keep their order in registered_, with those from files that name the class
        // in front.
        found.insert(found.begin(), named.begin(), named.end());
    }
    return found;
}

Member Declarations::Describe(const script::ClassRecord* record, const std::string& scope,
                              const std::string& name, int overload, const script::Overload* form,
                              bool takesSelf) const {
    Member member = Linked(record, scope, name, overload, form, takesSelf);
    // A comment beside a property's registration speaks of what scripts see, before the functions that it
    // calls; of any other member, only where nothing else does.
    const std::vector<const Registered*> candidates = Candidates(record, scope, name);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // For an overload the search starts at the candidate of the same position and wraps round:
        // of 3 candidates, overload 1 looks at 1, 2, 0. A negative overload must not enter the
        // sum, which is unsigned.
        const Registered& each = *candidates[overload < 0 ? i : (i + overload) % candidates.size()];
        if (each.description.empty() || (each.kind != "Property" && !member.description.empty())) continue;
        member.description = each.description;
        break;
    }
    // A template's members speak of its element as T: a List<Vector3> of a Vector3.
    if (record && record->type) {
        const std::string cpp = record->type->Name();
        // This comes after the registration's comment has been taken, so a T in that comment is
        // replaced too.
        const std::size_t open = cpp.find('<');
        if (open != std::string::npos && cpp.ends_with('>')) {
            // Scripts know the element by the last word of the class's name:
            // List_Engine_..._PointerEventData.
            std::string element = record->fullName.substr(record->fullName.find_last_of("._") + 1);
            // Without an underscore the script name does not spell out the element, so it comes
            // from the C++ name: List<Vector3> has 13 characters with the bracket at 4, and
            // substr(5, 7) gives Vector3.
            if (record->fullName.find('_') == std::string::npos)
                element = SimpleName(cpp.substr(open + 1, cpp.size() - open - 2));
            // Only a T that stands alone is replaced, so "Adds a T" becomes "Adds a Vector3" while
            // "Type" stays.
            if (!element.empty()) member.description = std::regex_replace(member.description, kT, element);
        }
    }
    return member;
}

// A negative overload asks for a member that is no function, which gets a description and a place
// but no parameters. Otherwise the overload is a position among the forms of a callable, and form
// supplies the number of arguments. Describe lays the registration's own comments over the result.
Member Declarations::Linked(const script::ClassRecord* record, const std::string& scope,
                            const std::string& name, int overload, const script::Overload* form,
                            bool takesSelf) const {
    std::string owner;
    if (record && record->type) {
        std::string cpp = record->type->Name();
        if (cpp.starts_with("Boxed<")) cpp = cpp.substr(6, cpp.size() - 7);
        owner = SimpleName(cpp);
    } else if (record) {
        owner = record->fullName.substr(
            record->fullName.rfind('.') == std::string::npos ? 0 : record->fullName.rfind('.') + 1);
    }
    if (record && record->form == script::ClassRecord::Form::Enum) return EnumValue(owner, name);
    const std::vector<const Registered*> candidates = Candidates(record, scope, name);
    if (candidates.empty()) {
        // A field that a loop registers by its name, as `visit("node_hp", &HudInfo::node_hp)`, is the class's
        // own of that name.
        if (const Declared* field = FindMember(owner, name, -1); field && !field->isFunction)
            return {{}, field->description, field->where};
        return {};
    }
    // Works on a copy, so registered_ is untouched. An owner that is a template's parameter gives
    // way to the concrete class, as does a constructor's owner.
    const auto Resolved = [&](const Registered& each) {
        Registered resolved = each;
        const bool named = !resolved.owner.empty() && IsClass(resolved.owner);
        if (!named || resolved.kind == "Constructor") resolved.owner = owner;
        return resolved;
    };
    if (overload < 0) {
        // Remembers the first declaration found without a comment, so that the place is still
        // reported when no candidate has a description.
        std::string where;
        for (const Registered* each : candidates) {
            if (each->kind == "Method" || each->kind == "Static" || each->kind == "Constructor" ||
                each->kind == "Call")
                continue;
            const Registered resolved = Resolved(*each);
            // Without a comma, npos + 1 is 0 and the whole text is kept.
            const std::string arguments = resolved.text.substr(resolved.text.find(',') + 1);
            if (const auto lambda = Lambda(arguments)) {
                if (std::string called = CalledDescription(resolved.owner, lambda->second); !called.empty())
                    return {{}, called};
                continue;
            }
            // A field of an object that the registration holds: `RenderSettings& settings = ...;` and
            // `&settings.fog`.
            if (std::smatch held; std::regex_match(arguments, held, kHeld)) {
                const std::string& text = registrationSources_.at(resolved.file);
                // Finds the type from the reference's declaration: for &settings.fog it captures
                // RenderSettings, and fog is then looked up in that class.
                const std::regex declared(R"((\w+)\s*&\s*)" + held[1].str() + R"(\s*=)");
                if (std::smatch type; std::regex_search(text, type, declared)) {
                    if (const Declared* field = FindMember(type[1], held[2], -1)) {
                        if (!field->description.empty()) return {{}, field->description, field->where};
                        if (where.empty()) where = field->where;
                    }
                }
            }
            for (const auto& [memberScope, member] : NamedMembers(arguments)) {
                // A template names its class by a parameter: `&T::GetTransform`; a file by a local alias.
                std::string in = memberScope;
                if (const auto alias = members_.find("using " + resolved.file + ":" + in);
                    alias != members_.end())
                    in = alias->second.aliasOf;
                if (in.empty() || !IsClass(in)) in = resolved.owner;
                const Declared* declared = FindMember(in, member, -1);
                // A function of the file's own, given by its bare name.
                if (!declared && memberScope.empty()) declared = FindMember("", member, -1);
                if (declared) {
                    if (!declared->description.empty()) return {{}, declared->description, declared->where};
                    if (where.empty()) where = declared->where;
                }
            }
        }
        return {{}, "", where};
    }
    const int count = form ? static_cast<int>(form->signature->parameters.size()) : 0;
    // The signature counts the object and the variadic tail as parameters, but neither has a name
    // to match. Three parameters with both present leave 1.
    const int passed = count - (takesSelf ? 1 : 0) - (form && form->signature->variadic ? 1 : 0);
    std::vector<Member> options;
    for (const Registered* each : candidates) {
        if (each->kind == "Method" || each->kind == "Static" || each->kind == "Constructor" ||
            each->kind == "Function" || each->kind == "Call")
            options.push_back(FromRegistration(Resolved(*each), takesSelf && each->kind != "Static", passed));
    }
    // Must come before the clamp below, where size() - 1 of an empty list would wrap round.
    if (options.empty()) return {};
    const auto Fits = [&](const Member& member) {
        return static_cast<int>(member.parameters.size()) == passed &&
               std::ranges::none_of(member.parameters, &std::string::empty);
    };
    // Overloads are paired with registrations by position, and a position past the end takes the
    // last: overload 3 of 2 options gives option 1. If that one does not fit, the first that does
    // is taken; if none does, the one at the position is returned, so a caller may get a different
    // number of names than scripts pass.
    const std::size_t at = std::min<std::size_t>(overload, options.size() - 1);
    if (Fits(options[at])) return options[at];
    for (const Member& option : options) {
        if (Fits(option)) return option;
    }
    return options[at];
}

}  // namespace Telvar::app
