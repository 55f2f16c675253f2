/*
 * Builds the tables through which scripts see C++ classes, and serves the member lookups made on
 * them. Registration opens a namespace, begins a class and adds members, filling a ClassRecord and
 * its class table together. PushHandle later picks an object's class and makes that class's table
 * the metatable of its handle, so a script's access runs through Index or NewIndex to Locate, and
 * from there to a Variable, a class table or an array item. Lua closures hold raw pointers to
 * records, variables and first-use entries, which therefore live in deques, where growth at the
 * end moves nothing.
 */
#include "script/class_registry.h"

#include "base/log.h"
#include "base/scope.h"
#include "base/shown_as_base.h"
#include "base/text.h"
#include "engine/scene/object.h"

namespace Telvar::script {
namespace {

// Pops the value on top of the stack and gives the reference by which Fetch pushes it again. Until
// luaL_unref releases it, the reference also keeps the value from being collected.
int Store(lua_State* lua) {
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Fetch(lua_State* lua, int reference) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
}

/// A filled state holds about this many classes, and a few hundred kilobytes of their records.
constexpr std::size_t kClassesExpected = 512;
constexpr std::size_t kFirstMemory = 64 * 1024;

// A class without a base has depth 0, one derived from it 1, and so on. NearestClassOf compares
// these depths to prefer the most derived class.
int Depth(const Lineage& lineage) {
    return lineage.base ? Depth(*lineage.base) + 1 : 0;
}

/// Reads hand their bytes to scripts as byte arrays, whose bytes count against the interpreter's limit.
std::size_t BytesOutside(const RefCounted& object) {
    // The items are single bytes, so their number is the charge: an array of 1000 costs 1000, and
    // any other kind of object costs 0.
    const auto* bytes = dynamic_cast<const Array<std::uint8_t>*>(&object);
    return bytes ? bytes->items.size() : 0;
}

}  // namespace

const std::string& DefaultName(const Type& type) {
    static std::unordered_map<const Type*, std::string> names;
    // The reference handed out stays valid as the map grows, because a rehash of an unordered_map
    // does not move its elements. The name is made only when the key is new.
    const auto [found, isNew] = names.try_emplace(&type);
    if (isNew) found->second = type.Name();
    return found->second;
}

/// What class tables and handles do. Scripts can reach these functions and call them with anything.
///
/// A lookup walks up the class chain once and leaves what it found in the class's cache: a Variable, or
/// the class table that holds the name. The table rather than its value, so that a script which replaces
/// a method is obeyed.
struct Metamethods {
    // Both lookup functions carry two upvalues in this order: the class's cache, then its
    // ClassRecord. RecordOf and PushBound push them so, and the two orders must stay in step.
    static constexpr int kCache = lua_upvalueindex(1);

    template <class T>
    static T& Upvalue(lua_State* lua, int number) {
        return *static_cast<T*>(lua_touserdata(lua, lua_upvalueindex(number)));
    }

    /// Pushes the cache's entry for the key at 2, and gives its Lua type; nil when there is no such member.
    static int Locate(lua_State* lua) {
        // Works on a copy of the key, as the raw read replaces it with the entry found. After a
        // miss that nil stays on the stack below whatever Search pushes, so callers rely on the
        // top or reset the stack.
        lua_pushvalue(lua, 2);
        lua_rawget(lua, kCache);
        const int type = lua_type(lua, -1);
        return type != LUA_TNIL ? type : Search(lua);
    }

    // The slow path of Locate, taken when the cache has no entry. A miss is not remembered, so a
    // name that no class holds is searched for along the whole chain each time.
    [[gnu::noinline]] static int Search(lua_State* lua) {
        // A number key ends here, which lets Index and NewIndex go on to treat it as an array
        // index.
        if (lua_type(lua, 2) != LUA_TSTRING) return LUA_TNIL;
        const std::string_view name = Stack<std::string_view>::Read(lua, 2);
        for (const ClassRecord* record = &Upvalue<ClassRecord>(lua, 2); record; record = record->Base()) {
            // Variables come before the class table at each level, and a class before its base, so
            // a derived member hides one of the same name further up.
            if (Variable* variable = record->variables.Find(name)) {
                lua_pushlightuserdata(lua, variable);
                return Remember(lua);
            }
            Fetch(lua, record->table);
            lua_pushvalue(lua, 2);
            // The read has to be raw. The class table's own __index is Index, which would miss in
            // the same cache and come back here without end.
            lua_rawget(lua, -2);
            const bool holdsIt = !lua_isnil(lua, -1);
            lua_pop(lua, 1);
            // With the value popped, the class table is on top again, and it is the table that
            // Remember caches.
            if (holdsIt) return Remember(lua);
            lua_pop(lua, 1);
        }
        return LUA_TNIL;
    }

    // Caches the value on top of the stack under the key at 2 and leaves it there. The type it
    // gives, light userdata for a Variable or table for a class table, is what Index and NewIndex
    // choose by.
    static int Remember(lua_State* lua) {
        lua_pushvalue(lua, 2);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, kCache);
        return lua_type(lua, -1);
    }

    static const Variable& TopVariable(lua_State* lua) {
        return *static_cast<Variable*>(lua_touserdata(lua, -1));
    }

    static AnyArray* IndexedArray(lua_State* lua) {
        // Tests the actual Lua type, so the string "1" is a member name and not an index, although
        // Lua would convert it.
        return lua_type(lua, 2) == LUA_TNUMBER ? ObjectAt<AnyArray>(lua, 1) : nullptr;
    }

    /// __index of handles and of class tables.
    static int Index(lua_State* lua) {
        switch (Locate(lua)) {
            case LUA_TLIGHTUSERDATA: return TopVariable(lua).Get(lua);
            case LUA_TTABLE:
                lua_pushvalue(lua, 2);
                // Reads the current value from the table that was cached, so a method replaced
                // since the first lookup takes effect at once.
                lua_rawget(lua, -2);
                return 1;
            default:
                const AnyArray* array = IndexedArray(lua);
                Push(lua, array ? array->GetItem(Stack<int>::Read(lua, 2)) : Variant());
                return 1;
        }
    }

    /// __newindex of handles and of class tables. Scripts may add to a class, but not to an object.
    static int NewIndex(lua_State* lua) {
        // Fixes the stack at object, key and value, whatever number of arguments a script passed
        // in a direct call.
        lua_settop(lua, 3);
        if (Locate(lua) == LUA_TLIGHTUSERDATA) return TopVariable(lua).Set(lua);
        // Drops what Locate pushed, so that the key and the value are on top, where the raw store
        // below takes them from.
        lua_settop(lua, 3);
        if (lua_istable(lua, 1)) {
            lua_rawset(lua, 1);
            // A new name may hide one that was already looked up. If B derives from A and B's
            // cache says that A's table holds "Run", adding "Run" to B would go unseen until that
            // entry is gone.
            State::Of(lua).Classes().ForgetLookups(lua);
        } else if (const Ref<AnyArray> array = IndexedArray(lua)) {
            // The Ref made in the condition holds the array while the item is converted and
            // stored.
            SetItem(lua, *array);
        } else {
            // lua_isstring also accepts numbers, so a key of 5 is reported as '5', while a key of
            // true is reported by its type, 'boolean'.
            const char* name = lua_isstring(lua, 2) ? lua_tostring(lua, 2) : luaL_typename(lua, 2);
            throw ArgumentError("{} has no variable '{}'", Upvalue<ClassRecord>(lua, 2).fullName, name);
        }
        return 0;
    }

    static void SetItem(lua_State* lua, AnyArray& array) {
        // Read outside the try, so that a bad index is not reported as a bad value.
        const int index = Stack<int>::Read(lua, 2);
        try {
            array.SetItem(index, ReadItem(lua, 3, array));
        } catch (const Mismatch& mismatch) {
            throw ArgumentError("bad value for item {} ({})", index, mismatch.what());
        }
    }

    static int Finalise(lua_State* lua) {
        Handle* handle = Handle::At(lua, 1);
        if (!handle || !handle->object) return 0;
        // Both fields are emptied as they are used. A second call, whether from a script or from
        // the collector, then stops at the check above and neither discharges nor drops the
        // reference twice.
        State::Of(lua).Discharge(std::exchange(handle->charged, 0));
        std::exchange(handle->object, nullptr)->DropReference();
        return 0;
    }

    // Gives null alike for a value that is no handle, a handle already finalised and an object
    // that is no longer alive. Equal therefore finds any two of these equal.
    static const RefCounted* LiveObjectAt(lua_State* lua, int index) {
        const Handle* handle = Handle::At(lua, index);
        return handle && handle->object && handle->object->IsAlive() ? handle->object : nullptr;
    }

    /// The engine's equality, in which all destroyed objects are the same nothing.
    static int Equal(lua_State* lua) {
        lua_pushboolean(lua, LiveObjectAt(lua, 1) == LiveObjectAt(lua, 2));
        return 1;
    }

    static int ToString(lua_State* lua) {
        const RefCounted* object = LiveObjectAt(lua, 1);
        if (!object) {
            lua_pushliteral(lua, "null");
            return 1;
        }
        // A live object implies a handle at 1, and PushHandle gives every handle a ClassRecord as
        // its lineage, which makes the cast valid. An engine object named Lamp of class Game.Light
        // reads "Lamp (Game.Light)".
        const std::string& type = static_cast<const ClassRecord*>(Handle::At(lua, 1)->lineage)->fullName;
        const auto* named = dynamic_cast<const engine::Object*>(object);
        Push(lua, named ? named->Name() + " (" + type + ")" : type);
        return 1;
    }

    /// The preload entry of a first-use class. Each run registers the class again, into the same table.
    static int OpenFirstUse(lua_State* lua) {
        const auto& entry = Upvalue<ClassRegistry::FirstUse>(lua, 1);
        ClassRegistry& classes = State::Of(lua).Classes();
        classes.RunFirstUse(entry);
        // Relies on the registration having registered the entry's own type, since Find gives null
        // for one that is not registered.
        Fetch(lua, classes.Find(*entry.type)->table);
        return 1;
    }

    /// __index of a namespace with first-use classes. Its upvalue maps their names to their openers.
    static int IndexNamespace(lua_State* lua) {
        lua_settop(lua, 2);
        lua_rawget(lua, lua_upvalueindex(1));
        // The opener stores the class in the namespace table itself, so later reads of that name
        // find it there and do not reach this function. A name without an opener gives the nil
        // just read.
        if (lua_isfunction(lua, -1)) lua_call(lua, 0, 1);
        return 1;
    }

    /// A class's metatable holds these, bound to the class, and so does the table of a class with handles.
    static constexpr std::pair<ClassRegistry::Key, lua_CFunction> kLookups[] = {
        {ClassRegistry::kIndex, Guarded<Index>}, {ClassRegistry::kNewIndex, Guarded<NewIndex>}};
};

ClassRegistry::ClassRegistry(State& state) : state_(state), memory_(kFirstMemory) {
    // memory_ takes nothing back before it is destroyed, so each rehash would leave the old
    // buckets behind as dead space. Reserving ahead avoids that up to the expected number.
    byType_.reserve(kClassesExpected);
    byTable_.reserve(kClassesExpected);
    lua_State* lua = Lua();
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values let a handle be collected although this table lists it; otherwise no handle
    // would ever be finalised and no object released by one.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    objects_ = Store(lua);
    lua_newtable(lua);
    caches_ = Store(lua);

    // Lua compares two values only when their __eq is the very same function.
    const auto share = [lua](lua_CFunction function) {
        lua_pushcfunction(lua, function);
        return Store(lua);
    };
    equality_ = share(Guarded<Metamethods::Equal>);
    finaliser_ = share(Guarded<Metamethods::Finalise>);
    textForm_ = share(Guarded<Metamethods::ToString>);

    // The order must match the Key enumeration, whose values index keys_.
    const char* const keys[kKeyCount] = {"__index", "__newindex", "__gc", "__tostring", "__eq"};
    for (int key = 0; key < kKeyCount; ++key) {
        lua_pushstring(lua, keys[key]);
        keys_[key] = Store(lua);
    }
}

void ClassRegistry::OpenNamespace(std::string_view path) {
    lua_State* lua = Lua();
    const int top = lua_gettop(lua);
    const ScopeExit balance([&] { lua_settop(lua, top); });

    // A path continues from the innermost open namespace, if there is one. With "A" open, "B.C"
    // leads to the table A.B.C and the prefix "A.B.C.", while an empty path opens the globals with
    // an empty prefix.
    const bool fromGlobal = path.empty() || open_.empty();
    std::string prefix = fromGlobal ? "" : *Open().prefix;
    fromGlobal ? lua_pushvalue(lua, LUA_GLOBALSINDEX) : Fetch(lua, Open().table);
    for (const std::string& name : path.empty() ? std::vector<std::string>() : Split(path, '.')) {
        Push(lua, name);
        // A raw read, because a namespace may have IndexNamespace as its __index, and an ordinary
        // read could run a class's opener.
        lua_rawget(lua, -2);
        if (lua_isnil(lua, -1)) {
            lua_pop(lua, 1);
            lua_newtable(lua);
            Push(lua, name);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
            entries_.push_back({Entry::Kind::Namespace, prefix + name});
        }
        // A global or field that is no table stops the walk. The stack is restored by balance, but
        // tables made for earlier parts of the path remain.
        if (!lua_istable(lua, -1)) throw ScriptError("create table {} fail", name);
        prefix += name + ".";
    }
    // Methods keep pointers to the prefix after the namespace is closed. The set holds each
    // distinct prefix once, at an address that does not change.
    open_.push_back({Store(lua), &*prefixes_.insert(std::move(prefix)).first});
}

void ClassRegistry::CloseNamespace() {
    // Gives up the registry reference alone; the table stays reachable through the namespace or
    // the globals that hold it.
    luaL_unref(Lua(), LUA_REGISTRYINDEX, Open().table);
    open_.pop_back();
}

const ClassRegistry::Namespace& ClassRegistry::Open() const {
    if (open_.empty()) throw StateError("no namespace is open");
    return open_.back();
}

/// Stores the value on top of the stack.
void ClassRegistry::SetField(int table, std::string_view name) {
    lua_State* lua = Lua();
    Fetch(lua, table);
    Push(lua, name);
    lua_pushvalue(lua, -3);
    // Stores raw, since a class table's __newindex would clear the caches of all classes for each
    // member added. The pop then removes the table and the caller's value.
    lua_rawset(lua, -3);
    lua_pop(lua, 2);
}

void ClassRegistry::PushKey(Key key) const {
    Fetch(Lua(), keys_[key]);
}

bool ClassRegistry::PushMetafield(Key key) const {
    lua_State* lua = Lua();
    // When the result is false, nothing is left above the table, whether it had no metatable or
    // the field was nil. BeginClass counts on this when it pushes a substitute.
    if (!lua_getmetatable(lua, -1)) return false;
    PushKey(key);
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
    if (!lua_isnil(lua, -1)) return true;
    lua_pop(lua, 1);
    return false;
}

void ClassRegistry::PushCache(lua_State* lua, const ClassRecord& record) const {
    Fetch(lua, caches_);
    lua_rawgeti(lua, -1, record.cache);
    lua_remove(lua, -2);
}

void ClassRegistry::PushBound(const ClassRecord& record, lua_CFunction metamethod) {
    PushCache(Lua(), record);
    lua_pushlightuserdata(Lua(), const_cast<ClassRecord*>(&record));
    lua_pushcclosure(Lua(), metamethod, 2);
}

// A base's record is made by whoever needs it first, and filled by its own registration.
ClassRecord& ClassRegistry::RecordOf(const Type* type) {
    // A null type is never looked up, so each call with one makes a new record. This is how static
    // classes without a type each get their own.
    if (type) {
        if (const auto known = byType_.find(&type->Info()); known != byType_.end()) return *known->second;
    }

    lua_State* lua = Lua();
    ClassRecord& record = records_.emplace_back(&memory_);
    record.type = type;
    if (type) byType_.emplace(&type->Info(), &record);
    // Counted after the record was added, so the first record has cache 1, matching Lua's array
    // positions.
    record.cache = static_cast<int>(records_.size());
    Fetch(lua, caches_);
    lua_newtable(lua);
    lua_pushvalue(lua, -1);
    lua_rawseti(lua, -3, record.cache);
    lua_remove(lua, -2);
    // An absolute index, as the pushes below would shift a relative one.
    const int cache = lua_gettop(lua);

    lua_createtable(lua, 0, 8);
    // The table's address can serve as a key because the reference stored below keeps the table
    // alive, so no other table can take that address.
    byTable_.emplace(lua_topointer(lua, -1), &record);
    lua_createtable(lua, 0, 2);
    for (const auto& [key, metamethod] : Metamethods::kLookups) {
        PushKey(key);
        lua_pushvalue(lua, cache);
        lua_pushlightuserdata(lua, &record);
        lua_pushcclosure(lua, metamethod, 2);
        lua_rawset(lua, -3);
    }
    lua_setmetatable(lua, -2);
    record.table = Store(lua);
    lua_pop(lua, 1);
    return record;
}

// A class registered again, as a first-use class is each time its opener runs, keeps its members and has its
// registration fill them anew: however often a script runs the opener, the state holds one set.
void ClassRegistry::Publish(ClassRecord& record, ClassRecord::Form form, const std::string& name) {
    // Comes first so that a missing namespace throws before the record is changed.
    const Namespace& space = Open();
    const bool isNew = record.form == ClassRecord::Form::Unregistered;
    record.form = form;
    record.fullName = *space.prefix + name;
    // An empty overload list tells AddMethod to store the method's function again and start a new
    // set, instead of adding the same overloads a second time.
    for (const auto& [methodName, method] : record.methods) method->overloads.clear();
    if (isNew) entries_.push_back({Entry::Kind::Class, record.fullName, &record});
    Fetch(Lua(), record.table);
    SetField(space.table, name);
}

ClassRecord& ClassRegistry::BeginClass(const Type& type, const Type* base, std::string name, bool hidden) {
    ClassRecord& record = RecordOf(&type);
    if (base) record.base = &RecordOf(base);
    // A hidden class needs no open namespace, and its name is taken as given, without a prefix.
    if (hidden) {
        record.form = ClassRecord::Form::Class;
        record.fullName = std::move(name);
    } else {
        Publish(record, ClassRecord::Form::Class, name);
    }
    standIns_.clear();

    // Handles look members up as the class table does, so they share its functions.
    lua_State* lua = Lua();
    Fetch(lua, record.table);
    for (const auto& [key, metamethod] : Metamethods::kLookups) {
        PushKey(key);
        lua_pushvalue(lua, -2);
        // Either way one function ends up above the copy of the class table, which is then removed
        // so that the key and the function can be stored.
        if (!PushMetafield(key)) PushBound(record, metamethod);
        lua_remove(lua, -2);
        lua_rawset(lua, -3);
    }
    PushKey(kFinaliser);
    Fetch(lua, finaliser_);
    lua_rawset(lua, -3);
    PushKey(kTextForm);
    Fetch(lua, textForm_);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
    return record;
}

void ClassRegistry::AddEngineEquality(const ClassRecord& record) {
    Fetch(Lua(), record.table);
    PushKey(kEquality);
    Fetch(Lua(), equality_);
    lua_rawset(Lua(), -3);
    lua_pop(Lua(), 1);
}

ClassRecord& ClassRegistry::BeginStatic(const Type* enumType, std::string name) {
    ClassRecord& record = RecordOf(enumType);
    // Unlike BeginClass this adds no finaliser or lookups to the table itself, since handles get
    // only tables of the form Class.
    Publish(record, enumType ? ClassRecord::Form::Enum : ClassRecord::Form::Static, name);
    return record;
}

void ClassRegistry::AddMethod(ClassRecord& record, std::string_view name, bool isStatic, Overload overload) {
    auto& [key, placed] = record.methods.Place(name);
    if (!placed) {
        placed = &methods_.emplace_back(std::string(name), &record.fullName, false, isStatic,
                                        std::pmr::vector<Overload>(&memory_));
        // Place keyed the entry with a view of the caller's string, which may not outlast this
        // call. The view of the method's own name replaces it.
        key = placed->name;
    }
    Method& method = *placed;
    // True for a new method and for one that Publish has cleared. Further overloads join the same
    // Method, so two calls for "Move" give one script function with two overloads.
    if (method.overloads.empty()) {
        method.isStatic = isStatic;
        method.Push(Lua());
        SetField(record.table, name);
    }
    method.Add(std::move(overload));
}

const Variable& ClassRegistry::AddVariable(ClassRecord& record, Variable variable) {
    auto& [key, stored] = record.variables.Place(variable.name);
    if (stored) {
        // Changed in place rather than replaced, because lookup caches hold the address of this
        // Variable.
        stored->isStatic = variable.isStatic;
        stored->getter = std::move(variable.getter);
        stored->setter = std::move(variable.setter);
    } else {
        stored = &variables_.emplace_back(std::move(variable));
        key = stored->name;
    }
    return *stored;
}

void ClassRegistry::AddConstant(const ClassRecord& record, const char* name, const Variant& value) {
    Push(Lua(), value);
    SetField(record.table, name);
}

void ClassRegistry::AddFunction(std::string_view name, Overload overload) {
    const Namespace& space = Open();
    // Each call makes a Method of its own. A second function of the same name therefore replaces
    // the first in the namespace table and does not become its overload.
    Method& method = methods_.emplace_back(std::string(name), space.prefix, true, true,
                                           std::pmr::vector<Overload>(&memory_));
    method.Add(std::move(overload));
    method.Push(Lua());
    SetField(space.table, name);
    entries_.push_back({Entry::Kind::Function, method.FullName(), nullptr, &method});
}

void ClassRegistry::AddFirstUse(FirstUse added) {
    // The first entry for a type wins, and later ones are ignored.
    if (FindFirstUse(added.type->Info())) return;
    FirstUse& entry = firstUses_.emplace_back(std::move(added));
    lua_State* lua = Lua();
    const int opener = lua_gettop(lua) + 1;
    lua_pushlightuserdata(lua, &entry);
    lua_pushcclosure(lua, Guarded<Metamethods::OpenFirstUse>, 1);

    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "preload");
    lua_pushvalue(lua, opener);
    // For space "A" and name "B" the key is "A.B", so a script's require of "A.B" runs the opener.
    lua_setfield(lua, -2, (entry.space + "." + entry.name).c_str());

    OpenNamespace(entry.space);
    // Has to happen before CloseNamespace, which releases the reference. From then on the stack
    // holds the table for the steps below.
    Fetch(lua, Open().table);
    CloseNamespace();
    // The first such class in a namespace gives it a metatable whose __index carries an empty
    // table of openers. Later ones find that function and add to the same table, which is its
    // first upvalue.
    if (!luaL_getmetafield(lua, -1, "__index")) {
        lua_createtable(lua, 0, 1);
        lua_newtable(lua);
        lua_pushcclosure(lua, Metamethods::IndexNamespace, 1);
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, -2);
        luaL_getmetafield(lua, -1, "__index");
    }
    lua_getupvalue(lua, -1, 1);
    lua_pushvalue(lua, opener);
    lua_setfield(lua, -2, entry.name.c_str());
    lua_settop(lua, opener - 1);
}

const ClassRegistry::FirstUse* ClassRegistry::FindFirstUse(const std::type_info& type) const {
    for (const FirstUse& entry : firstUses_) {
        if (&entry.type->Info() == &type) return &entry;
    }
    return nullptr;
}

void ClassRegistry::OpenUnlessKnown(const FirstUse& entry) {
    if (!Find(*entry.type)) RunFirstUse(entry);
}

void ClassRegistry::RunFirstUse(const FirstUse& entry) {
    // This can run in the middle of a push or a script's lookup, when little stack may be left for
    // the registration.
    if (!lua_checkstack(Lua(), LUA_MINSTACK)) throw ScriptError("stack overflow");
    // Sets aside whatever namespaces are open, so that the entry's space is found from the
    // globals. The guard below is destroyed first and closes its namespace before the old list
    // returns.
    const ScopedValue fromGlobal(open_, {});
    OpenNamespace(entry.space);
    const ScopeExit close([this] { CloseNamespace(); });
    entry.registration(state_);
}

// Empties the caches instead of making new ones, because the lookup closures hold these very
// tables as upvalues. All classes are covered, as any derived class may have cached what it found
// in a base.
void ClassRegistry::ForgetLookups(lua_State* lua) {
    for (const ClassRecord& record : records_) {
        PushCache(lua, record);
        for (lua_pushnil(lua); lua_next(lua, -2);) {
            lua_pop(lua, 1);
            lua_pushvalue(lua, -1);
            lua_pushnil(lua);
            // Setting an existing field to nil is allowed during lua_next. The store uses up the
            // copied key, and the original stays on top for the next step.
            lua_rawset(lua, -4);
        }
        lua_pop(lua, 1);
    }
}

const ClassRecord& ClassRegistry::ClassOf(const RefCounted& object) {
    const std::type_info& type = typeid(object);
    const auto exact = byType_.find(&type);
    // A record made merely because a derived class named it as base is not yet of the form Class,
    // so it does not count as a match.
    if (exact != byType_.end() && exact->second->form == ClassRecord::Form::Class) return *exact->second;
    if (const auto known = standIns_.find(&type); known != standIns_.end()) return *known->second;

    for (const FirstUse& entry : firstUses_) {
        if (entry.type->Holds(object)) OpenUnlessKnown(entry);
    }
    const ClassRecord& nearest = NearestClassOf(object);
    standIns_[&type] = &nearest;
    if (&nearest.type->Info() != &type && !dynamic_cast<const AnyArray*>(&object) &&
        !dynamic_cast<const ShownAsBase*>(&object) && warned_.insert(&type).second) {
        Log::Warning("Type {} not wrap to lua, push as {}, the warning is only raised once", SimpleName(type),
                     nearest.fullName);
    }
    return nearest;
}

const ClassRecord& ClassRegistry::NearestClassOf(const RefCounted& object) {
    // RefCounted itself must be registered, since it is the answer when nothing else fits and the
    // pointer is dereferenced at the end.
    const ClassRecord* nearest = Find(TypeOf<RefCounted>());
    int depth = -1;
    for (const ClassRecord& record : records_) {
        // The form is tested first because a static class may have no type to compare.
        if (record.form != ClassRecord::Form::Class || *record.type == TypeOf<RefCounted>()) continue;
        // At equal depth the class recorded first stays. If Object has depth 1 and Light depth 2
        // and both hold the object, Light wins in whichever order they come.
        if (Depth(record) > depth && record.type->Holds(object)) {
            nearest = &record;
            depth = Depth(record);
        }
    }
    return *nearest;
}

void ClassRegistry::PushHandle(lua_State* lua, RefCounted& object) {
    Fetch(lua, objects_);
    lua_pushlightuserdata(lua, &object);
    lua_rawget(lua, -2);
    // A script can finalise a handle by hand, and the address may have been reused since.
    const auto* known = static_cast<const Handle*>(lua_touserdata(lua, -1));
    if (!known || known->object != &object) {
        lua_pop(lua, 1);
        const Ref<RefCounted> kept = &object;  // Allocating runs finalisers.
        const ClassRecord& record = ClassOf(object);
        const std::size_t charged = BytesOutside(object);
        new (lua_newuserdata(lua, sizeof(Handle)))
            Handle{Handle::kTag, &record, &object, NextHandleNumber(), charged};
        object.AddReference();
        State::Of(lua).Charge(charged);
        Fetch(lua, record.table);
        // The metatable brings the finaliser, so it is set after the reference and the charge are
        // taken, which are what Finalise gives back.
        lua_setmetatable(lua, -2);
        lua_pushlightuserdata(lua, &object);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    // Moves the handle into the place of the object table, so that one value is left on the stack.
    lua_replace(lua, -2);
}

int ClassRegistry::NextHandleNumber() {
    // Runs from 1 to the largest int and then starts at 1 again: the maximum modulo itself is 0,
    // plus 1. Zero is never given, as HandleNumber uses it for no handle.
    return lastHandleNumber_ = lastHandleNumber_ % std::numeric_limits<int>::max() + 1;
}

int ClassRegistry::HandleNumber(lua_State* lua, const RefCounted& object) const {
    Fetch(lua, objects_);
    lua_pushlightuserdata(lua, const_cast<RefCounted*>(&object));
    lua_rawget(lua, -2);
    const Handle* handle = Handle::At(lua, -1);
    // The address may belong to a newer object than the handle listed for it, so the handle counts
    // only if it still holds this one.
    const int number = handle && handle->object == &object ? handle->number : 0;
    lua_pop(lua, 2);
    return number;
}

void ClassRegistry::PushClassTable(lua_State* lua, const Type& type) {
    if (const FirstUse* entry = FindFirstUse(type.Info())) OpenUnlessKnown(*entry);
    const ClassRecord* record = Find(type);
    record ? Fetch(lua, record->table) : lua_pushnil(lua);
}

const Type* ClassRegistry::TypeAt(lua_State* lua, int index) const {
    if (!lua_istable(lua, index)) return nullptr;
    const auto found = byTable_.find(lua_topointer(lua, index));
    // The result is also null for a static class that was registered without a type.
    return found == byTable_.end() ? nullptr : found->second->type;
}

const ClassRecord* ClassRegistry::Find(const Type& type) const {
    const auto found = byType_.find(&type.Info());
    // A base that was named but not registered itself has a record, yet counts as unknown here.
    return found == byType_.end() || found->second->form == ClassRecord::Form::Unregistered ? nullptr
                                                                                            : found->second;
}

const ClassRecord* ClassRegistry::FindNearest(const Type& type) const {
    // Breadth first, so that the nearest base wins.
    std::vector<const std::type_info*> generation{&type.Info()};
    // Each round looks at one generation of C++ bases. If D derives from B and C, and only C and
    // B's base A are registered, the second round gives C before A is reached.
    while (!generation.empty()) {
        std::vector<const std::type_info*> next;
        for (const std::type_info* each : generation) {
            const auto found = byType_.find(each);
            if (found != byType_.end() && found->second->form != ClassRecord::Form::Unregistered)
                return found->second;
            std::ranges::copy(DirectBasesOf(*each), std::back_inserter(next));
        }
        generation = std::move(next);
    }
    return nullptr;
}

}  // namespace Telvar::script
