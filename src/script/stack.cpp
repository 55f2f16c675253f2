/*
 * Converts values between the Lua stack and C++. For each type, Test rates how well a stack value
 * fits, Read converts it or throws a Mismatch with its stack index, and Push puts a C++ value on
 * the stack. Objects travel in handles, and so do 64-bit integers, enumeration values and
 * delegates, which are boxed first; ObjectAt finds them again by type. The value types are Lua
 * tables known by their metatable. PushErrorOf finally turns a caught exception, such as a
 * Mismatch, into Lua's error message.
 */
#include "script/stack.h"

#include "base/json.h"
#include "script/class_registry.h"

namespace Telvar::script {
namespace {

// Joins several lambdas into one callable for std::visit, where overload resolution chooses
// between them: an exact parameter type wins over a generic `auto`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// A handle can outlast its object. Lua would call it just "userdata", so an error about it says
// instead that the object is gone.
std::string DescribeValue(lua_State* lua, int index) {
    const Handle* handle = Handle::At(lua, index);
    const bool gone = handle && (!handle->object || !handle->object->IsAlive());
    return gone ? "a destroyed object" : luaL_typename(lua, index);
}

/// Which of kValueTypes the table is an instance of; -1 for none.
int ValueTypeAt(lua_State* lua, int index) {
    // Nothing is pushed when there is no metatable, so this way out has nothing to pop.
    if (!lua_getmetatable(lua, index)) return -1;
    // The address is only compared, and the value at `index` still holds the metatable after the
    // pop.
    const void* metatable = lua_topointer(lua, -1);
    lua_pop(lua, 1);
    for (int i = 0; i < std::ssize(kValueTypes); ++i) {
        if (State::Of(lua).ValueTypeAt(i).identity == metatable) return i;
    }
    return -1;
}

// Each character of `fields` is the name of one key, read without metamethods. The index must be
// positive, because the pushed key would shift a negative one. One missing field fails the whole
// table, while a numeric string such as "1" passes as a number.
std::optional<Vector4> TryReadValue(lua_State* lua, int index, int valueType) {
    if (!lua_istable(lua, index)) return std::nullopt;
    Vector4 numbers;
    int i = 0;
    for (const char& field : kValueTypes[valueType].fields) {
        lua_pushlstring(lua, &field, 1);
        lua_rawget(lua, index);
        const bool isNumber = lua_isnumber(lua, -1);
        numbers[i++] = static_cast<float>(lua_tonumber(lua, -1));
        // The pop comes before the early return, so the stack is level on both ways out.
        lua_pop(lua, 1);
        if (!isNumber) return std::nullopt;
    }
    return numbers;
}

// The case numbers are positions in kValueTypes and must follow its order. Only a table with a
// value type's metatable is copied into a C++ value; a plain `{x = 1, y = 2}` stays a reference to
// the same Lua table.
Variant ReadTable(lua_State* lua, int index) {
    switch (ValueTypeAt(lua, index)) {
        case 0: return Stack<Vector2>::Read(lua, index);
        case 1: return Stack<Vector3>::Read(lua, index);
        case 2: return Stack<Vector4>::Read(lua, index);
        case 3: return Stack<Quaternion>::Read(lua, index);
        case 4: return Stack<Color>::Read(lua, index);
        default: return Reference::Of(lua, index);
    }
}

template <class T>
std::optional<T> TryReadInteger(lua_State* lua, int index) {
    // The type is asked for exactly, because lua_isnumber would also accept numeric strings.
    // Parsed as text, "9007199254740993" keeps its last digit, which a double would lose.
    if (lua_type(lua, index) == LUA_TNUMBER) return Truncate<T>(lua_tonumber(lua, index));
    if (lua_type(lua, index) == LUA_TSTRING) return TryParse<T>(Stack<std::string_view>::Read(lua, index));
    // A box of either signedness is accepted and its bits are kept: an int64 of -1 read as uint64
    // gives 18446744073709551615.
    if (const auto* box = ObjectAt<Boxed<std::int64_t>>(lua, index)) return static_cast<T>(box->value);
    if (const auto* box = ObjectAt<Boxed<std::uint64_t>>(lua, index)) return static_cast<T>(box->value);
    return std::nullopt;
}

template <class T>
Fit TestInteger(lua_State* lua, int index) {
    // Only a box of the same type is exact. Plain numbers, parsable strings and boxes of the other
    // signedness are loose, so an overload that takes them exactly can be preferred.
    if (ObjectAt<Boxed<T>>(lua, index)) return Fit::Exact;
    return TryReadInteger<T>(lua, index) ? Fit::Loose : Fit::None;
}

template <class T>
T ReadInteger(lua_State* lua, int index) {
    const std::optional<T> value = TryReadInteger<T>(lua, index);
    if (!value) ThrowMismatch(lua, index, Stack<T>::Name(lua));
    return *value;
}

}  // namespace

void ThrowMismatch(lua_State* lua, int index, const std::string& expected) {
    // The index travels with the exception, so that PushErrorOf can say which argument was wrong.
    throw Mismatch(index, fmt::format("{} expected, got {}", expected, DescribeValue(lua, index)));
}

std::string ErrorText(lua_State* lua, int index) {
    // Numbers count as strings here, so `error(42)` gives "42". A table gives "(the error value is
    // a table)".
    if (lua_isstring(lua, index)) return Stack<std::string>::Read(lua, index);
    return fmt::format("(the error value is a {})", luaL_typename(lua, index));
}

// Clears the stack first, then leaves the message as its only value, except for a mismatch, which
// is raised on the spot.
void PushErrorOf(lua_State* lua, const std::exception& error) {
    lua_settop(lua, 0);
    if (const auto* mismatch = dynamic_cast<const Mismatch*>(&error))
        luaL_argerror(lua, mismatch->index, error.what());
    if (dynamic_cast<const ScriptError*>(&error)) {
        lua_pushstring(lua, error.what());  // It names its own file and line.
        return;
    }
    // Puts the position of the calling script code before the message. Where Lua knows none it
    // pushes an empty string, so there are still two values to join.
    luaL_where(lua, 1);
    lua_pushstring(lua, error.what());
    lua_concat(lua, 2);
}

/// What scripts call the values of a type that no class table stands for. "value" for any other.
template <class... Plain>
std::string PlainNameOf(lua_State* lua, const Type& type) {
    // The types in the list differ, so at most one comparison replaces the default name.
    std::string name = "value";
    ((type == TypeOf<Plain>() ? void(name = Stack<Plain>::Name(lua)) : void()), ...);
    return name;
}

std::string ScriptNameOf(lua_State* lua, const Type& type) {
    // Registered classes come first, and FindNearest may answer with a related class when the type
    // has no record of its own.
    if (const ClassRecord* record = State::Of(lua).Classes().FindNearest(type)) return record->fullName;
    return PlainNameOf<bool, char16_t, std::uint8_t, std::int16_t, std::uint16_t, int, std::uint32_t, float,
                       double, std::int64_t, std::uint64_t, std::string, std::optional<std::string>, Variant,
                       Vector2, Vector3, Vector4, Quaternion, Color>(lua, type);
}

Variant ReadItem(lua_State* lua, int index, const AnyArray& array) {
    Variant item = Stack<Variant>::Read(lua, index);
    // The array decides whether it takes the item, nil included. What is returned is `item` as it
    // stands after this call.
    if (!array.Takes(item)) ThrowMismatch(lua, index, ScriptNameOf(lua, array.ItemType()));
    return item;
}

// Null means no handle, an emptied handle or an object of another type. Whether the object is
// still alive is not asked here.
RefCounted* ObjectAt(lua_State* lua, int index, const Type& type) {
    const Handle* handle = Handle::At(lua, index);
    if (!handle || !handle->object) return nullptr;
    // Walks from the handle's own class through its bases, comparing types by address, before the
    // object itself is asked.
    for (const Lineage* lineage = handle->lineage; lineage; lineage = lineage->base) {
        if (lineage->type == &type) return handle->object;
    }
    return type.Holds(*handle->object) ? handle->object : nullptr;  // A class that scripts do not see.
}

// Null and destroyed objects reach scripts as nil.
void PushObject(lua_State* lua, const RefCounted* object) {
    // A state that is closing finalises only what it held when it began, so a handle made by a finaliser
    // then would keep its object for ever.
    if (object && object->IsAlive() && State::Of(lua).IsAlive()) {
        // Handles refer to objects that can be changed, so const ends here.
        State::Of(lua).Classes().PushHandle(lua, const_cast<RefCounted&>(*object));
    } else {
        lua_pushnil(lua);
    }
}

Fit Stack<bool>::Test(lua_State* lua, int index) {
    // nil passes loosely and reads as false. Other types do not fit, not even the number 0.
    return lua_isboolean(lua, index) ? Fit::Exact : lua_isnil(lua, index) ? Fit::Loose : Fit::None;
}

bool Stack<bool>::Read(lua_State* lua, int index) {
    // lua_toboolean would take a number or a table as true, so the type is checked first.
    if (Test(lua, index) == Fit::None) ThrowMismatch(lua, index, Name(lua));
    return lua_toboolean(lua, index);
}

void Stack<bool>::Push(lua_State* lua, const bool& value) {
    lua_pushboolean(lua, value);
}

std::string Stack<bool>::Name(lua_State*) {
    return "boolean";
}

Fit Stack<std::string_view>::Test(lua_State* lua, int index) {
    const int type = lua_type(lua, index);
    // Numbers fit loosely, because Lua can turn them into text.
    return type == LUA_TSTRING ? Fit::Exact : type == LUA_TNUMBER ? Fit::Loose : Fit::None;
}

std::string_view Stack<std::string_view>::Read(lua_State* lua, int index) {
    std::size_t length = 0;
    // Converts a number to a string in its stack slot, so the value there changes its type. The
    // view points into Lua's own memory and lasts only while Lua keeps that string.
    const char* text = lua_tolstring(lua, index, &length);
    if (!text) ThrowMismatch(lua, index, Name(lua));
    return {text, length};
}

void Stack<std::string_view>::Push(lua_State* lua, const std::string_view& value) {
    // An empty view may have a null data pointer, so a literal stands in for it.
    lua_pushlstring(lua, value.empty() ? "" : value.data(), value.size());
}

std::string Stack<std::string_view>::Name(lua_State*) {
    return "string";
}

Fit Stack<Variant>::Test(lua_State*, int) {
    // Whatever the value is, it fits, but only loosely, so that a parameter of the value's own
    // type rates higher.
    return Fit::Loose;
}

Variant Stack<Variant>::Read(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        // An absent argument is an error, unlike an explicit nil. ThrowMismatch does not return,
        // so nothing falls through to the next case.
        case LUA_TNONE: ThrowMismatch(lua, index, "value");
        case LUA_TNIL: return {};
        // The comparison makes a bool of Lua's int, which would otherwise not select the boolean
        // alternative.
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return Stack<std::string>::Read(lua, index);
        case LUA_TTABLE: return ReadTable(lua, index);
        default:
            // Userdata, functions and threads arrive here. A handle gives its object, or a null
            // one if it has been emptied; the rest is kept as a reference to the Lua value.
            const Handle* handle = Handle::At(lua, index);
            return handle ? Variant(Ref(handle->object)) : Variant(Reference::Of(lua, index));
    }
}

void Stack<Variant>::Push(lua_State* lua, const Variant& value) {
    // A Reference stands for a Lua value, so that value itself is pushed back. Wrapped in a
    // handle, a table read by ReadTable would return to scripts as an object.
    const auto pushHeld = [lua](const Ref<RefCounted>& object) {
        const auto* reference = dynamic_cast<const Reference*>(object.Get());
        reference ? reference->Push(lua) : PushObject(lua, object.Get());
    };
    std::visit(Overloaded{[lua](std::monostate) { lua_pushnil(lua); }, pushHeld,
                          [lua](const auto& plain) { script::Push(lua, plain); }},
               value.Get());
}

std::string Stack<Variant>::Name(lua_State*) {
    return "any";
}

Fit Stack<const Type*>::Test(lua_State* lua, int index) {
    // nil fits exactly, as it stands for a null type.
    return lua_isnil(lua, index) || State::Of(lua).Classes().TypeAt(lua, index) ? Fit::Exact : Fit::None;
}

const Type* Stack<const Type*>::Read(lua_State* lua, int index) {
    const Type* type = State::Of(lua).Classes().TypeAt(lua, index);
    // TypeAt gives null for nil and for a value that is no class, so only the second is turned
    // into an error.
    if (!type && !lua_isnil(lua, index)) ThrowMismatch(lua, index, Name(lua));
    return type;
}

void Stack<const Type*>::Push(lua_State* lua, const Type* const& type) {
    type ? State::Of(lua).Classes().PushClassTable(lua, *type) : lua_pushnil(lua);
}

std::string Stack<const Type*>::Name(lua_State*) {
    return "class";
}

Fit TestNumber(lua_State* lua, int index, bool whole) {
    if (!lua_isnumber(lua, index)) return Fit::None;
    const double value = lua_tonumber(lua, index);
    // When `whole` is asked for, 2 is exact and 2.5 loose. The string "2" is loose in either case,
    // and NaN is loose as a whole number because it equals nothing.
    return lua_type(lua, index) == LUA_TNUMBER && (!whole || value == std::floor(value)) ? Fit::Exact
                                                                                         : Fit::Loose;
}

Fit Stack<std::int64_t>::Test(lua_State* lua, int index) {
    return TestInteger<std::int64_t>(lua, index);
}

std::int64_t Stack<std::int64_t>::Read(lua_State* lua, int index) {
    return ReadInteger<std::int64_t>(lua, index);
}

void Stack<std::int64_t>::Push(lua_State* lua, const std::int64_t& value) {
    // Each push makes a new box, so two equal integers are different table keys in Lua, although
    // `==` finds them equal. The temporary reference ends with this statement, after which the
    // handle keeps the box.
    PushObject(lua, MakeRef<Boxed<std::int64_t>>(value).Get());
}

std::string Stack<std::int64_t>::Name(lua_State*) {
    return "int64";
}

Fit Stack<std::uint64_t>::Test(lua_State* lua, int index) {
    return TestInteger<std::uint64_t>(lua, index);
}

std::uint64_t Stack<std::uint64_t>::Read(lua_State* lua, int index) {
    return ReadInteger<std::uint64_t>(lua, index);
}

void Stack<std::uint64_t>::Push(lua_State* lua, const std::uint64_t& value) {
    PushObject(lua, MakeRef<Boxed<std::uint64_t>>(value).Get());
}

std::string Stack<std::uint64_t>::Name(lua_State*) {
    return "uint64";
}

Fit TestValue(lua_State* lua, int index, int valueType) {
    if (!lua_istable(lua, index)) return Fit::None;
    // The metatable alone makes an exact fit. Without it, a table that has all the wanted fields
    // as numbers fits loosely, even if it is another value type.
    if (ValueTypeAt(lua, index) == valueType) return Fit::Exact;
    return TryReadValue(lua, index, valueType) ? Fit::Loose : Fit::None;
}

Vector4 ReadValue(lua_State* lua, int index, int valueType) {
    // Reads the fields whatever Test has said, so an instance with a field set to nil ends in a
    // mismatch here.
    const std::optional<Vector4> numbers = TryReadValue(lua, index, valueType);
    if (!numbers) ThrowMismatch(lua, index, kValueTypes[valueType].name);
    return *numbers;
}

// Takes the first numbers in the order of the type's fields and ignores the rest. Floats widen to
// Lua's doubles, so 0.1f shows up as about 0.100000001.
void PushValue(lua_State* lua, const Vector4& numbers, int valueType) {
    const std::string_view fields = kValueTypes[valueType].fields;
    lua_createtable(lua, 0, static_cast<int>(fields.size()));
    for (int i = 0; i < std::ssize(fields); ++i) {
        lua_pushlstring(lua, &fields[i], 1);
        lua_pushnumber(lua, numbers[i]);
        lua_rawset(lua, -3);
    }
    // The metatable set here is what ValueTypeAt recognises; without it the table would only be a
    // loose fit when it comes back.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, State::Of(lua).ValueTypeAt(valueType).reference);
    lua_setmetatable(lua, -2);
}

Fit TestEnum(lua_State* lua, int index, const Type& type) {
    const EnumValue* value = ObjectAt<EnumValue>(lua, index);
    // The enumeration must match as well as the box, and a plain number does not fit at all.
    return value && value->type == type ? Fit::Exact : Fit::None;
}

std::string EnumNameOf(lua_State* lua, const Type& type) {
    const ClassRecord* record = State::Of(lua).Classes().Find(type);
    // An enumeration without a record goes by the name that EnumValue itself has in scripts.
    return record ? record->fullName : ScriptNameOf(lua, TypeOf<EnumValue>());
}

int ReadEnum(lua_State* lua, int index, const Type& type) {
    if (TestEnum(lua, index, type) == Fit::None) ThrowMismatch(lua, index, EnumNameOf(lua, type));
    // The test above has found the box, so the pointer cannot be null here.
    return ObjectAt<EnumValue>(lua, index)->number;
}

Fit TestDelegate(lua_State* lua, int index, const DelegateType& type) {
    const Handle* handle = Handle::At(lua, index);
    // nil and a handle that has lost its object both stand for no delegate. A Lua function is not
    // a fit here; ReadDelegate takes it before it asks.
    if (lua_isnil(lua, index) || (handle && !handle->object)) return Fit::Exact;
    const DelegateBox* box = ObjectAt<DelegateBox>(lua, index);
    return box && &box->type == &type ? Fit::Exact : Fit::None;
}

AnyDelegate ReadDelegate(lua_State* lua, int index, const DelegateType& type) {
    // Must come before the test, which would turn a function away. The function gets a new
    // delegate of the wanted type, without a `self`.
    if (lua_isfunction(lua, index)) return type.Create(Stack<Ref<Function>>::Read(lua, index));
    if (TestDelegate(lua, index, type) == Fit::None) ThrowMismatch(lua, index, type.Name());
    const DelegateBox* box = ObjectAt<DelegateBox>(lua, index);
    // No box means that nil or an emptied handle passed the test, which reads as the empty
    // delegate.
    return box ? box->delegate : AnyDelegate();
}

void PushDelegate(lua_State* lua, const AnyDelegate& delegate, const DelegateType& type) {
    // An empty delegate becomes nil, so scripts get no box without a delegate in it from here. The
    // new box lives to the end of the statement, long enough for its handle to be made.
    PushObject(lua, delegate ? MakeRef<DelegateBox>(type, delegate).Get() : nullptr);
}

// A parsed tree is at most a few hundred levels deep, so the recursion is bounded.
void Stack<JsonNode>::Push(lua_State* lua, const JsonNode& node) {
    // One level needs up to three slots, for the table, the key and the value. Outer levels keep
    // theirs during the recursion, so each call reserves its own.
    if (!lua_checkstack(lua, 3)) throw ScriptError("stack overflow");
    if (node.IsNull()) {
        // JSON's null becomes a null light userdata, because storing nil would remove the key:
        // `{"a": null}` keeps "a", and an array gets no hole.
        lua_pushlightuserdata(lua, nullptr);
    } else if (node.IsNumber()) {
        lua_pushnumber(lua, node.AsDouble());
    } else if (node.IsText()) {
        Stack<std::string_view>::Push(lua, node.AsText());
    } else if (node.IsArray()) {
        const std::vector<JsonNode> items = node.Items();
        lua_createtable(lua, static_cast<int>(items.size()), 0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Push(lua, items[i]);
            // `[10, 20]` becomes a table with 10 at 1 and 20 at 2.
            lua_rawseti(lua, -2, static_cast<int>(i + 1));
        }
    } else if (node.IsObject()) {
        lua_newtable(lua);
        for (const auto& [key, value] : node.Members()) {
            Stack<std::string_view>::Push(lua, key);
            Push(lua, value);
            // Takes the key and the value off the stack, leaving the table on top for the next
            // member.
            lua_rawset(lua, -3);
        }
    } else {
        // The kinds tested above leave only true and false for this branch.
        lua_pushboolean(lua, node.AsBool());
    }
}

}  // namespace Telvar::script
