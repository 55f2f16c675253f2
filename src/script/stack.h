#pragma once

#include <cmath>
#include <lua.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/collections.h"
#include "base/error.h"
#include "script/bridge.h"
#include "script/state.h"

// How each C++ type crosses into scripts and back. docs/bindings.md has the table.

namespace Telvar {
class JsonNode;
}  // namespace Telvar

namespace Telvar::script {

/// How well a script value suits a type; what decides between overloads.
enum class Fit { None, Loose, Exact };

/// The value at `index` is not of the type that was asked for.
struct Mismatch : ArgumentError {
    Mismatch(int at, const std::string& message) : ArgumentError(message), index(at) {}
    int index;
};

[[noreturn]] void ThrowMismatch(lua_State* lua, int index, const std::string& expected);

/// Any error value as text. It runs no script.
std::string ErrorText(lua_State* lua, int index);

/// What scripts call the type: the full name of its class, or else of its nearest registered base class, or
/// else the name of its kind of script value ("number", "string", ...). Never a C++ name.
std::string ScriptNameOf(lua_State* lua, const Type& type);

/// The ancestry of a registered class, as handles need it.
struct Lineage {
    const Type* type = nullptr;
    const Lineage* base = nullptr;
};

/// The userdata behind every object that scripts hold.
struct Handle {
    static constexpr std::uint64_t kTag = 0x54'65'6C'76'61'72'9E'37;

    std::uint64_t tag;  ///< Tells ours from foreign userdata without a look at the metatable.
    const Lineage* lineage;
    RefCounted* object;  ///< Owned; null once finalised.
    int number;
    std::size_t charged;  ///< What the object holds outside the interpreter, counted against its limit.

    /// Null for any other value.
    static Handle* At(lua_State* lua, int index) {
        auto* handle = static_cast<Handle*>(lua_touserdata(lua, index));
        return handle && lua_objlen(lua, index) == sizeof(Handle) && handle->tag == kTag ? handle : nullptr;
    }

    /// Nil, or a handle that the script finalised itself: either stands for no object.
    static bool IsNothing(lua_State* lua, int index) {
        const Handle* handle = At(lua, index);
        return lua_isnil(lua, index) || (handle && !handle->object);
    }
};

/// The object at `index`, dead or alive, when it is of that type; otherwise null.
RefCounted* ObjectAt(lua_State* lua, int index, const Type& type);

template <Counted T>
T* ObjectAt(lua_State* lua, int index) {
    return static_cast<T*>(ObjectAt(lua, index, TypeOf<T>()));
}

/// One object always has one handle. A missing or dead object is pushed as nil, and so is any object once
/// the state has been disposed.
void PushObject(lua_State* lua, const RefCounted* object);

/// Every specialisation has
///     static Fit Test(lua_State*, int index);
///     static T Read(lua_State*, int index);    // Throws Mismatch. Runs no script.
///     static void Push(lua_State*, const T&);
///     static std::string Name(lua_State*);
/// This primary one is for plain values, which travel as value handles: copies.
template <class T>
struct Stack {
    static Fit Test(lua_State* lua, int index) {
        return ObjectAt<Boxed<T>>(lua, index) ? Fit::Exact : Fit::None;
    }
    static T Read(lua_State* lua, int index) {
        const Boxed<T>* box = ObjectAt<Boxed<T>>(lua, index);
        if (!box) ThrowMismatch(lua, index, Name(lua));
        return box->value;
    }
    static void Push(lua_State* lua, const T& value) { PushObject(lua, MakeRef<Boxed<T>>(value).Get()); }
    static std::string Name(lua_State* lua) { return ScriptNameOf(lua, TypeOf<Boxed<T>>()); }
};

template <class T>
void Push(lua_State* lua, const T& value) {
    if constexpr (std::is_convertible_v<const T&, const char*>) {
        lua_pushstring(lua, value);
    } else {
        Stack<T>::Push(lua, value);
    }
}

/// Declares a specialisation whose members are in stack.cpp.
#define TELVAR_STACK(T)                                   \
    template <>                                           \
    struct Stack<T> {                                     \
        static Fit Test(lua_State* lua, int index);       \
        static T Read(lua_State* lua, int index);         \
        static void Push(lua_State* lua, T const& value); \
        static std::string Name(lua_State* lua);          \
    }
TELVAR_STACK(bool);
TELVAR_STACK(std::string_view);  ///< Valid while the value is on the stack.
TELVAR_STACK(std::int64_t);      ///< Pushed with all its bits; also read from a number or a decimal text.
TELVAR_STACK(std::uint64_t);
TELVAR_STACK(Variant);
TELVAR_STACK(const Type*);  ///< A class table, or nil.
#undef TELVAR_STACK

/// The value at `index` as an item of the array; throws Mismatch, naming the item type, when it is not one.
Variant ReadItem(lua_State* lua, int index, const AnyArray& array);

template <>
struct Stack<std::string> : Stack<std::string_view> {
    static std::string Read(lua_State* lua, int index) {
        return std::string(Stack<std::string_view>::Read(lua, index));
    }
};

/// A number, or a text that reads as one.
inline double ReadNumber(lua_State* lua, int index) {
    const double value = lua_tonumber(lua, index);
    if (value == 0 && !lua_isnumber(lua, index)) ThrowMismatch(lua, index, "number");
    return value;
}

Fit TestNumber(lua_State* lua, int index, bool whole);

template <SmallNumber T>
struct Stack<T> {
    static Fit Test(lua_State* lua, int index) { return TestNumber(lua, index, std::integral<T>); }
    static T Read(lua_State* lua, int index) {
        const double value = ReadNumber(lua, index);
        if constexpr (std::floating_point<T>) {
            return static_cast<T>(value);
        } else if constexpr (sizeof(T) < sizeof(int)) {
            return static_cast<T>(Truncate<int>(value));  // A byte or a code unit is the low bits.
        } else {
            return Truncate<T>(value);
        }
    }
    static void Push(lua_State* lua, T value) { lua_pushnumber(lua, static_cast<double>(value)); }
    static std::string Name(lua_State*) { return "number"; }
};

/// The value types are plain tables of numbers, with the type's table as their metatable.
struct ValueTypeInfo {
    const char* name;
    std::string_view fields;  ///< One letter each.
};
inline constexpr ValueTypeInfo kValueTypes[] = {
    {"Vector2", "xy"}, {"Vector3", "xyz"}, {"Vector4", "xyzw"}, {"Quaternion", "xyzw"}, {"Color", "rgba"}};

Fit TestValue(lua_State* lua, int index, int valueType);
Vector4 ReadValue(lua_State* lua, int index, int valueType);
void PushValue(lua_State* lua, const Vector4& numbers, int valueType);

template <class T, int kValueType>
struct ValueStack {
    static Fit Test(lua_State* lua, int index) { return TestValue(lua, index, kValueType); }
    static T Read(lua_State* lua, int index) {
        const Vector4 n = ReadValue(lua, index, kValueType);
        if constexpr (std::same_as<T, Quaternion>) {
            return Quaternion(n.w, n.x, n.y, n.z);
        } else if constexpr (std::same_as<T, Color>) {
            return Color::From(n);
        } else {
            return T(n);
        }
    }
    static void Push(lua_State* lua, const T& value) { PushValue(lua, Numbers(value), kValueType); }
    static std::string Name(lua_State*) { return kValueTypes[kValueType].name; }

private:
    static Vector4 Numbers(const Vector2& v) { return {v, 0, 0}; }
    static Vector4 Numbers(const Vector3& v) { return {v, 0}; }
    static Vector4 Numbers(const Vector4& v) { return v; }
    static Vector4 Numbers(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static Vector4 Numbers(const Color& c) { return c.ToVector(); }
};

// clang-format off
template <> struct Stack<Vector2> : ValueStack<Vector2, 0> {};
template <> struct Stack<Vector3> : ValueStack<Vector3, 1> {};
template <> struct Stack<Vector4> : ValueStack<Vector4, 2> {};
template <> struct Stack<Quaternion> : ValueStack<Quaternion, 3> {};
template <> struct Stack<Color> : ValueStack<Color, 4> {};
// clang-format on

Fit TestEnum(lua_State* lua, int index, const Type& type);
int ReadEnum(lua_State* lua, int index, const Type& type);
/// The enumeration's full name, or the name that all enumeration values share.
std::string EnumNameOf(lua_State* lua, const Type& type);

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
struct Stack<E> {
    static Fit Test(lua_State* lua, int index) { return TestEnum(lua, index, TypeOf<E>()); }
    static E Read(lua_State* lua, int index) { return static_cast<E>(ReadEnum(lua, index, TypeOf<E>())); }
    static void Push(lua_State* lua, E value) { PushObject(lua, EnumValue::Of(value).Get()); }
    static std::string Name(lua_State* lua) { return EnumNameOf(lua, TypeOf<E>()); }
};

template <class T>
struct Stack<std::optional<T>> {
    static Fit Test(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? Fit::Exact : Stack<T>::Test(lua, index);
    }
    static std::optional<T> Read(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? std::nullopt : std::optional<T>(Stack<T>::Read(lua, index));
    }
    static void Push(lua_State* lua, const std::optional<T>& value) {
        value ? Stack<T>::Push(lua, *value) : lua_pushnil(lua);
    }
    static std::string Name(lua_State* lua) { return Stack<T>::Name(lua); }
};

/// An object by reference, which must be there and alive.
template <Counted T>
struct Stack<T> {
    static Fit Test(lua_State* lua, int index) { return ObjectAt<T>(lua, index) ? Fit::Exact : Fit::None; }
    static Ref<T> Read(lua_State* lua, int index) {
        T* object = ObjectAt<T>(lua, index);
        if (!object || !object->IsAlive()) ThrowMismatch(lua, index, Name(lua));
        return object;
    }
    static void Push(lua_State* lua, const T& object) { PushObject(lua, &object); }
    static std::string Name(lua_State* lua) { return ScriptNameOf(lua, TypeOf<T>()); }
};

/// A copy of a Lua sequence, or of an array or list of the same items. Bytes may also come as a string.
template <class T>
struct Stack<std::vector<T>> {
    static Fit Test(lua_State* lua, int index) {
        if (Shared(lua, index)) return Fit::Exact;
        if (kIsBytes && lua_type(lua, index) == LUA_TSTRING) return Fit::Loose;
        if (!lua_istable(lua, index)) return Fit::None;
        lua_rawgeti(lua, index, 1);
        const Fit fit = lua_isnil(lua, -1) ? Fit::Loose : Stack<T>::Test(lua, lua_gettop(lua));
        lua_pop(lua, 1);
        return fit;
    }
    static std::vector<T> Read(lua_State* lua, int index) {
        if (const std::vector<T>* items = Shared(lua, index)) return *items;
        if constexpr (kIsBytes) {
            if (lua_type(lua, index) == LUA_TSTRING)
                return ToBytes(Stack<std::string_view>::Read(lua, index));
        }
        if (!lua_istable(lua, index)) ThrowMismatch(lua, index, Name(lua));
        std::vector<T> items;
        for (int i = 1, count = Truncate(lua_objlen(lua, index)); i <= count; ++i) {
            items.push_back(ReadItem(lua, index, i));
        }
        return items;
    }
    static void Push(lua_State* lua, const std::vector<T>& items) {
        PushObject(lua, MakeRef<Array<T>>(items).Get());
    }
    static std::string Name(lua_State* lua) { return Stack<T>::Name(lua) + "[]"; }

private:
    static constexpr bool kIsBytes = std::same_as<T, std::uint8_t>;

    static const std::vector<T>* Shared(lua_State* lua, int index) {
        if (const Array<T>* array = ObjectAt<Array<T>>(lua, index)) return &array->items;
        const List<T>* list = ObjectAt<List<T>>(lua, index);
        return list ? &list->items : nullptr;
    }
    static T ReadItem(lua_State* lua, int index, int position) {
        lua_rawgeti(lua, index, position);
        try {
            T item = Stack<T>::Read(lua, lua_gettop(lua));
            lua_pop(lua, 1);
            return item;
        } catch (const Mismatch& mismatch) {
            throw Mismatch(index, "item " + std::to_string(position) + ": " + mismatch.what());
        }
    }
};

/// A copy of a map, pushed as a table from each key to its value. Any table is read; of keys that read as
/// one, the last that Lua hands out wins.
template <class K, class V>
struct Stack<std::map<K, V>> {
    static Fit Test(lua_State* lua, int index) { return lua_istable(lua, index) ? Fit::Loose : Fit::None; }
    static std::map<K, V> Read(lua_State* lua, int index) {
        if (!lua_istable(lua, index)) ThrowMismatch(lua, index, Name(lua));
        if (index < 0) index += lua_gettop(lua) + 1;
        std::map<K, V> map;
        for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
            // Copies: reading a number as a text changes it, and lua_next needs the key as it was.
            lua_pushvalue(lua, -2);
            lua_pushvalue(lua, -2);
            map.insert_or_assign(ReadEntry<K>(lua, index, -2), ReadEntry<V>(lua, index, -1));
            lua_pop(lua, 2);
        }
        return map;
    }
    static void Push(lua_State* lua, const std::map<K, V>& map) {
        lua_createtable(lua, 0, Truncate<int>(static_cast<double>(map.size())));
        for (const auto& [key, value] : map) {
            Stack<K>::Push(lua, key);
            Stack<V>::Push(lua, value);
            lua_rawset(lua, -3);
        }
    }
    static std::string Name(lua_State*) { return "table"; }

private:
    template <class T>
    static T ReadEntry(lua_State* lua, int table, int at) {
        try {
            return Stack<T>::Read(lua, lua_gettop(lua) + 1 + at);
        } catch (const Mismatch& mismatch) {
            throw Mismatch(table, std::string(at == -2 ? "key: " : "value: ") + mismatch.what());
        }
    }
};

/// Parsed JSON, pushed as the JSON library decodes it for scripts: objects and arrays become new tables, an
/// array's items counted from 1, and null is that library's null. Scripts cannot hand one back.
template <>
struct Stack<JsonNode> {
    static Fit Test(lua_State*, int) { return Fit::None; }
    static void Push(lua_State* lua, const JsonNode& node);
    static std::string Name(lua_State*) { return "table"; }
};

/// An object or nil. A Lua sequence passes for an Array or a List.
template <class T>
struct Stack<Ref<T>> {
    static constexpr bool kHasItems = kIsInstanceOf<T, Array> || kIsInstanceOf<T, List>;

    static Fit Test(lua_State* lua, int index) {
        if (Handle::IsNothing(lua, index) || ObjectAt<T>(lua, index)) return Fit::Exact;
        if constexpr (kHasItems) return Stack<decltype(T::items)>::Test(lua, index);
        return Fit::None;
    }
    static Ref<T> Read(lua_State* lua, int index) {
        if (T* object = ObjectAt<T>(lua, index)) return object;
        if (Handle::IsNothing(lua, index)) return nullptr;
        if constexpr (kHasItems) return MakeRef<T>(Stack<decltype(T::items)>::Read(lua, index));
        ThrowMismatch(lua, index, Name(lua));
    }
    static void Push(lua_State* lua, const Ref<T>& object) { PushObject(lua, object.Get()); }
    static std::string Name(lua_State* lua) {
        if constexpr (kHasItems) return Stack<decltype(T::items)>::Name(lua);
        return ScriptNameOf(lua, TypeOf<T>());
    }
};

template <Counted T>
struct Stack<T*> : Stack<Ref<std::remove_const_t<T>>> {
    static void Push(lua_State* lua, const T* object) { PushObject(lua, object); }
};

template <class T, int kLuaType>
struct ReferenceStack {
    static Fit Test(lua_State* lua, int index) {
        return lua_isnil(lua, index) || lua_type(lua, index) == kLuaType ? Fit::Exact : Fit::None;
    }
    static Ref<T> Read(lua_State* lua, int index) {
        if (Test(lua, index) == Fit::None) ThrowMismatch(lua, index, Name(lua));
        return lua_isnil(lua, index) ? nullptr : Reference::Of(lua, index).As<T>();
    }
    static void Push(lua_State* lua, const Ref<T>& value) { value ? value->Push(lua) : lua_pushnil(lua); }
    static std::string Name(lua_State* lua) { return lua_typename(lua, kLuaType); }
};

// clang-format off
template <> struct Stack<Ref<Function>> : ReferenceStack<Function, LUA_TFUNCTION> {};
template <> struct Stack<Ref<Table>> : ReferenceStack<Table, LUA_TTABLE> {};
// clang-format on

/// Nil, a finalised handle, or a delegate of exactly that type. A bare function does not pass this test,
/// although ReadDelegate takes one.
Fit TestDelegate(lua_State* lua, int index, const DelegateType& type);
AnyDelegate ReadDelegate(lua_State* lua, int index, const DelegateType& type);
void PushDelegate(lua_State* lua, const AnyDelegate& delegate, const DelegateType& type);

template <class Signature, class Tag>
struct Stack<Delegate<Signature, Tag>> {
    using D = Delegate<Signature, Tag>;

    static Fit Test(lua_State* lua, int index) { return TestDelegate(lua, index, DelegateTypeOf<D>()); }
    static D Read(lua_State* lua, int index) {
        return D::FromList(ReadDelegate(lua, index, DelegateTypeOf<D>()));
    }
    static void Push(lua_State* lua, const D& delegate) { PushDelegate(lua, delegate, DelegateTypeOf<D>()); }
    static std::string Name(lua_State*) { return DelegateTypeOf<D>().Name(); }
};

/// Leaves an exception's message on the stack, as a script error of the running native function.
void PushErrorOf(lua_State* lua, const std::exception& error);

/// Wraps a native function, since an exception that reached Lua would be lost. Lua's own errors pass.
template <lua_CFunction kFunction>
int Guarded(lua_State* lua) {
    try {
        return kFunction(lua);
    } catch (const std::exception& error) {
        PushErrorOf(lua, error);
    }
    return lua_error(lua);
}

}  // namespace Telvar::script
