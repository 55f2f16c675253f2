#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory_resource>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "script/member.h"

namespace Telvar::script {

/// A class's members of one sort, in the order of their names, by the names that the members hold. A
/// sorted vector: a state fills thousands of these entries, and a tree would allocate for each.
template <class Member>
class MembersByName {
public:
    using Entry = std::pair<std::string_view, Member*>;

    explicit MembersByName(std::pmr::memory_resource* memory) : entries_(memory) {}

    Member* Find(std::string_view name) const {
        const auto found = LowerBound(*this, name);
        return found != entries_.end() && found->first == name ? found->second : nullptr;
    }

    /// The entry of the name, made empty if there was none. The caller then fills it with a member that
    /// holds the name, and with the view of that name as its key.
    Entry& Place(std::string_view name) {
        const auto found = LowerBound(*this, name);
        return found != entries_.end() && found->first == name ? *found
                                                               : *entries_.insert(found, {name, nullptr});
    }

    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    template <class Self>
    static auto LowerBound(Self& self, std::string_view name) {
        return std::ranges::lower_bound(self.entries_, name, {}, &Entry::first);
    }

    std::pmr::vector<Entry> entries_;
};

/// A class, a static class or an enumeration of one state.
struct ClassRecord : Lineage {
    enum class Form { Unregistered, Class, Static, Enum };

    /// Where its member lists live.
    explicit ClassRecord(std::pmr::memory_resource* memory) : methods(memory), variables(memory) {}

    Form form = Form::Unregistered;
    std::string fullName;
    int table = LUA_NOREF;  ///< The class table, which is also the metatable of its handles.
    int cache = 0;  ///< Where the names asked of it so far were found: its place among the registry's caches.
    MembersByName<Method> methods;
    MembersByName<Variable> variables;
    std::map<int, std::string_view> enumNames;  ///< Views of the values' own names.

    const ClassRecord* Base() const { return static_cast<const ClassRecord*>(base); }
};

/// A type's own name, which a class table takes unless it is given another. Every state of the process asks
/// for the same names, so they are made once. Main thread only.
const std::string& DefaultName(const Type& type);

/// A state's namespaces, classes and object table. Bindings reach it through script/binding.h.
class ClassRegistry {
public:
    struct FirstUse {
        const Type* type;
        std::string space;
        std::string name;
        void (*registration)(State&);
    };

    /// One table or function that a registration stored, by its full script name.
    struct Entry {
        enum class Kind { Namespace, Class, Function };
        Kind kind;
        std::string fullName;
        const ClassRecord* record = nullptr;  ///< Of a class.
        const Method* function = nullptr;     ///< Of a function.
    };

    explicit ClassRegistry(State& state);

    void OpenNamespace(std::string_view path);
    void CloseNamespace();

    /// Each stores its table in the open namespace. A hidden class is not stored: scripts meet its objects
    /// but not its name.
    ClassRecord& BeginClass(const Type& type, const Type* base, std::string name, bool hidden = false);
    ClassRecord& BeginStatic(const Type* enumType, std::string name);

    void AddEngineEquality(const ClassRecord& record);
    void AddMethod(ClassRecord& record, std::string_view name, bool isStatic, Overload overload);
    const Variable& AddVariable(ClassRecord& record, Variable variable);
    void AddConstant(const ClassRecord& record, const char* name, const Variant& value);

    /// A function of the open namespace.
    void AddFunction(std::string_view name, Overload overload);
    void AddFirstUse(FirstUse entry);

    void PushHandle(lua_State* lua, RefCounted& object);
    int HandleNumber(lua_State* lua, const RefCounted& object) const;

    /// Nil for a type that scripts do not see.
    void PushClassTable(lua_State* lua, const Type& type);

    /// Null for anything but a class table.
    const Type* TypeAt(lua_State* lua, int index) const;

    /// Null for a type that is not registered.
    const ClassRecord* Find(const Type& type) const;
    /// The type's own record, or else that of its nearest registered base class.
    const ClassRecord* FindNearest(const Type& type) const;
    const std::deque<ClassRecord>& All() const { return records_; }

    /// What the registrations stored so far, in their order: new namespace tables, class, static and
    /// enumeration tables, and functions of namespaces. Hidden classes are not among them.
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    friend struct Metamethods;

    struct Namespace {
        int table;
        const std::string* prefix;  ///< Empty, or ending in ".". One of prefixes_.
    };

    /// The names that every class table or metatable is given, made once for the state rather than once
    /// for each class.
    enum Key { kIndex, kNewIndex, kFinaliser, kTextForm, kEquality, kKeyCount };

    lua_State* Lua() const { return state_.Lua(); }
    const Namespace& Open() const;
    ClassRecord& RecordOf(const Type* type);
    void Publish(ClassRecord& record, ClassRecord::Form form, const std::string& name);
    void SetField(int table, std::string_view name);
    void PushKey(Key key) const;
    /// Of the table on top of the stack, which keeps its place: true with the value pushed.
    bool PushMetafield(Key key) const;
    void PushCache(lua_State* lua, const ClassRecord& record) const;
    void PushBound(const ClassRecord& record, lua_CFunction metamethod);
    const ClassRecord& ClassOf(const RefCounted& object);
    const ClassRecord& NearestClassOf(const RefCounted& object);
    const FirstUse* FindFirstUse(const std::type_info& type) const;
    void RunFirstUse(const FirstUse& entry);
    /// What a push needs: the class once, which a script's require may then register again.
    void OpenUnlessKnown(const FirstUse& entry);
    void ForgetLookups(lua_State* lua);
    int NextHandleNumber();

    State& state_;
    /// What the registrations fill, which lives as long as the state: thousands of small records, which
    /// would otherwise be as many allocations of their own.
    std::pmr::monotonic_buffer_resource memory_;
    std::vector<Namespace> open_;
    std::set<std::string, std::less<>> prefixes_;
    std::deque<ClassRecord> records_;
    std::pmr::deque<Method> methods_{&memory_};
    std::pmr::deque<Variable> variables_{&memory_};
    std::deque<FirstUse> firstUses_;
    std::vector<Entry> entries_;
    std::pmr::unordered_map<const std::type_info*, ClassRecord*> byType_{&memory_};
    std::unordered_map<const std::type_info*, const ClassRecord*> standIns_;
    std::unordered_set<const std::type_info*> warned_;
    std::pmr::unordered_map<const void*, const ClassRecord*> byTable_{&memory_};
    int objects_;  ///< From an object's address to its handle, weakly.
    int caches_;   ///< The classes' caches, in the order of their records: cheaper than a reference each.
    int finaliser_, equality_, textForm_;
    std::array<int, kKeyCount> keys_;
    int lastHandleNumber_ = 0;
};

}  // namespace Telvar::script
