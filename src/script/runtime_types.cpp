/*
 * Fills a state's class registry with the built-in script classes. Members that are plain C++
 * callables go through the class builders; those that need the Lua stack are wrapped by
 * RawOverload, and read and push their own values. A delegate constructor is one shared function,
 * ConstructDelegate, whose overload carries a pointer to the DelegateType in its callable bytes.
 * ConstructedBy reads the same bytes back, so that a registered function can be traced to the
 * delegate type it makes.
 */
#include "script/runtime_types.h"

#include "base/dictionary.h"
#include "script/hidden_class.h"

namespace Telvar::script {
namespace {

/// For the few members that work on the stack themselves.
Overload RawOverload(int (*invoke)(lua_State*, const Overload&), const void* data = nullptr) {
    // The overload keeps the address of this signature, so both constants are static and outlive
    // the call. Variant fits whatever value is passed, which leaves checking the arguments to the
    // function itself.
    static constexpr const Kind* kAnything[] = {&detail::kKind<Variant>};
    static constexpr Signature kAnyValues{kAnything, kAnything, true};
    Overload overload{invoke, {}, &kAnyValues, nullptr};
    // Copies the pointer itself, not what it points to. What it points to must therefore live as
    // long as the overload, and readers must copy out exactly one pointer.
    std::memcpy(overload.callable, &data, sizeof data);
    return overload;
}

// Items count from 0 and Lua's tables from 1, so an array of 3 items fills the keys 1 to 3.
int ArrayToTable(lua_State* lua, const Overload&) {
    const Ref<AnyArray> array = Stack<AnyArray>::Read(lua, 1);
    lua_createtable(lua, array->Count(), 0);
    for (int i = 0; i < array->Count(); ++i) {
        Push(lua, array->GetItem(i));
        // Pops the item it stores, which puts the table back on top for the next turn and for the
        // return.
        lua_rawseti(lua, -2, i + 1);
    }
    return 1;
}

/// Items are checked here, where their type can be named as scripts know it.
int AddItem(lua_State* lua, const Overload&) {
    // ReadItem throws before InsertItem is entered, so an item of the wrong type leaves the list
    // as it was.
    const Ref<AnyList> list = Stack<AnyList>::Read(lua, 1);
    list->InsertItem(list->Count(), ReadItem(lua, 2, *list));
    return 0;
}

// The position is passed on as the script gives it and counts from 0, unlike the keys of ToTable;
// in a list of 3, position 3 is the end, where Add inserts.
int InsertItem(lua_State* lua, const Overload&) {
    const Ref<AnyList> list = Stack<AnyList>::Read(lua, 1);
    list->InsertItem(Stack<int>::Read(lua, 2), ReadItem(lua, 3, *list));
    return 0;
}

// Array is begun before List, whose record names Array's type and so shares its members.
void RegisterCollections(State& state) {
    ClassRegistry& classes = state.Classes();
    ClassRecord& array = classes.BeginClass(TypeOf<AnyArray>(), nullptr, "Array", true);
    classes.AddMethod(array, "ToTable", false, RawOverload(ArrayToTable));
    ClassBuilder<AnyArray>(classes, array).Property("Count", &AnyArray::Count);

    ClassRecord& list = classes.BeginClass(TypeOf<AnyList>(), &TypeOf<AnyArray>(), "List", true);
    classes.AddMethod(list, "Add", false, RawOverload(AddItem));
    classes.AddMethod(list, "Insert", false, RawOverload(InsertItem));
    ClassBuilder<AnyList>(classes, list)
        .Method("RemoveAt", &AnyList::RemoveAt)
        .Method("Clear", &AnyList::Clear);

    HiddenClass<Dictionary>(state, "Dictionary")
        .Property("Count", &Dictionary::Count)
        .Property("Keys", &Dictionary::Keys)
        .Method("ContainsKey", &Dictionary::ContainsKey)
        .Method("Get", &Dictionary::Get)
        .Method("Set", &Dictionary::Set)
        .Method("Add", &Dictionary::Add)
        .Method("Remove", &Dictionary::Remove)
        .Method("Clear", &Dictionary::Clear);
}

// Gives the registered name of the number, or its digits when the enumeration is not registered or
// has no such name: an unnamed 3 prints as "3".
int EnumToString(lua_State* lua, const Overload&) {
    const Ref<EnumValue> value = Stack<EnumValue>::Read(lua, 1);
    const ClassRecord* record = State::Of(lua).Classes().Find(value->type);
    if (record && record->enumNames.contains(value->number)) {
        Push(lua, record->enumNames.at(value->number));
    } else {
        Push(lua, std::to_string(value->number));
    }
    return 1;
}

void RegisterEnumValue(State& state) {
    ClassRegistry& classes = state.Classes();
    ClassRecord& record = classes.BeginClass(TypeOf<EnumValue>(), nullptr, "Enum", true);
    classes.AddMethod(record, "__tostring", false, RawOverload(EnumToString));
    ClassBuilder<EnumValue>(classes, record).Method("ToInt", [](const EnumValue& value) {
        return value.number;
    });
}

/// Either operand may be the delegate; the other is one of its type, a function or nil.
int AddDelegates(lua_State* lua, const Overload&) {
    // Lua calls `__add` when just one operand has it, so the delegate may be the second one, as in
    // `f + d`. If neither is a delegate, the Read of operand 2 throws.
    const DelegateType& type = Stack<DelegateBox>::Read(lua, ObjectAt<DelegateBox>(lua, 1) ? 1 : 2)->type;
    const AnyDelegate first = ReadDelegate(lua, 1, type);
    // Operands are joined from left to right whichever one is the delegate. A nil operand reads as
    // an empty delegate, so `nil + d` joins nothing to d.
    PushDelegate(lua, first.Plus(ReadDelegate(lua, 2, type)), type);
    return 1;
}

int SubtractDelegates(lua_State* lua, const Overload&) {
    // Unlike addition, the left operand must be the delegate here; a function or nil on the left
    // is a mismatch.
    const Ref<DelegateBox> from = Stack<DelegateBox>::Read(lua, 1);
    // A bare function is looked for as itself, since ReadDelegate would first wrap it in a newly
    // created delegate. The result is worked out before the function is released, because the
    // search uses it.
    if (lua_isfunction(lua, 2)) {
        Ref<Function> function = Stack<Ref<Function>>::Read(lua, 2);
        const AnyDelegate rest = WithoutFunction(from->delegate, function);
        Release(function);
        // When nothing is left, PushDelegate gives nil rather than an empty delegate, so scripts
        // can test the result with `if`.
        PushDelegate(lua, rest, from->type);
    } else {
        PushDelegate(lua, WithoutDelegate(from->delegate, ReadDelegate(lua, 2, from->type)), from->type);
    }
    return 1;
}

int ConstructDelegate(lua_State* lua, const Overload& overload) {
    const DelegateType* type = nullptr;
    std::memcpy(&type, overload.callable, sizeof type);
    // Goes by the number of arguments and not by their values: an explicit nil as the second still
    // counts, and Create is told of it separately from `self`.
    const bool withSelf = lua_gettop(lua) >= 2;
    const Ref<Function> function = Stack<Ref<Function>>::Read(lua, 1);
    const Ref<Table> self = withSelf ? Stack<Ref<Table>>::Read(lua, 2) : nullptr;
    PushDelegate(lua, type->Create(function, self, withSelf), *type);
    return 1;
}

void RegisterDelegateBox(State& state) {
    ClassRegistry& classes = state.Classes();
    ClassRecord& record = classes.BeginClass(TypeOf<DelegateBox>(), nullptr, "Delegate", true);
    classes.AddMethod(record, "__add", true, RawOverload(AddDelegates));
    classes.AddMethod(record, "__sub", true, RawOverload(SubtractDelegates));
    ClassBuilder<DelegateBox>(classes, record)
        .Method("__tostring", [](const DelegateBox& box) { return box.type.Name(); })
        .Method("__eq", [](const DelegateBox& a, const DelegateBox& b) {
            // PushDelegate makes a new box each time, so equality has to look inside the boxes. A
            // delegate type is identified by its address.
            return &a.type == &b.type && a.delegate == b.delegate;
        });
}

/// Arithmetic wraps around, and division truncates.
template <class T>
void RegisterInteger(State& state, const char* name) {
    using Bits = std::uint64_t;
    // The lowest int64 divided by -1 does not fit and is undefined in C++, so that case negates in
    // unsigned arithmetic and gives the lowest value again. The sign test matters because T(-1) is
    // the highest value of an unsigned type, a valid divisor. Being static, the lambda can be used
    // by `__mod` without a capture.
    static constexpr auto kDivide = [](T a, T b) {
        if (b == 0) throw ArgumentError("division by zero");
        return std::is_signed_v<T> && b == T(-1) ? T(0 - Bits(a)) : a / b;
    };
    // Signed overflow is undefined in C++, so the operators compute in Bits and convert back. The
    // remainder follows the truncated quotient: -7 % 2 is -7 - (-3 * 2) = -1, where Lua's own
    // numbers give 1. `__unm` has a second parameter because Lua passes the operand twice. Lua
    // does not call `__eq` for an integer object and a plain number, but Equals accepts both.
    state.Class<T>(name)
        .Static("New", [](T value) { return value; })                            ///< The integer of a number.
        .Method("ToNumber", [](T value) { return static_cast<double>(value); })  ///< Its nearest number.
        .Method("Equals", [](T a, T b) { return a == b; })                       ///< Whether the two are one.
        .Static("__add", [](T a, T b) { return T(Bits(a) + Bits(b)); })
        .Static("__sub", [](T a, T b) { return T(Bits(a) - Bits(b)); })
        .Static("__mul", [](T a, T b) { return T(Bits(a) * Bits(b)); })
        .Static("__div", kDivide)
        .Static("__mod", [](T a, T b) { return T(Bits(a) - Bits(kDivide(a, b)) * Bits(b)); })
        .Static("__unm", [](T a, T) { return T(0 - Bits(a)); })
        .Static("__eq", [](T a, T b) { return a == b; })
        .Static("__lt", [](T a, T b) { return a < b; })
        .Static("__le", [](T a, T b) { return a <= b; })
        .Method("__tostring", [](T value) { return std::to_string(value); });
}

/// The rotations that scripts share with the engine; the base script has the plain arithmetic.
void RegisterRotations(State& state) {
    // Opened inside the namespace that RegisterRuntimeTypes holds open, so it must be closed
    // before returning.
    state.OpenNamespace("Quaternion");
    /// The rotation of Euler angles in degrees, about z, then x, then y.
    RegisterFunction(state, "Euler", [](float x, float y, float z) { return FromEuler({x, y, z}); });
    RegisterFunction(state, "ToEulerAngles", ToEuler);
    RegisterFunction(state, "AngleAxis", AngleAxis);
    RegisterFunction(state, "LookRotation", LookRotation, {kUp});
    RegisterFunction(state, "FromToRotation", FromToRotation);
    RegisterFunction(state, "Slerp", Slerp);
    state.CloseNamespace();
}

}  // namespace

void RegisterRuntimeTypes(State& state) {
    HiddenClass<RefCounted>(state, "Object");
    RegisterCollections(state);
    RegisterEnumValue(state);
    RegisterDelegateBox(state);

    state.OpenNamespace("");
    RegisterInteger<std::int64_t>(state, "int64");
    RegisterInteger<std::uint64_t>(state, "uint64");
    RegisterRotations(state);
    state.CloseNamespace();
}

// Only the address of the type is kept, so the type must outlive the function registered here.
void RegisterDelegateConstructor(State& state, std::string_view name, const DelegateType& type) {
    state.Classes().AddFunction(name, RawOverload(ConstructDelegate, &type));
}

const DelegateType* ConstructedBy(const Method& function) {
    // Callable bytes hold a DelegateType pointer only beside ConstructDelegate, so the function is
    // compared before they are read. A function with several overloads gives null, even if one of
    // them constructs a delegate.
    if (function.overloads.size() != 1 || function.overloads.front().invoke != ConstructDelegate)
        return nullptr;
    const DelegateType* type = nullptr;
    std::memcpy(&type, function.overloads.front().callable, sizeof type);
    return type;
}

}  // namespace Telvar::script
