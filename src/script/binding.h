#pragma once

#include <string>

#include "engine/scene/object.h"
#include "script/class_registry.h"
#include "script/invoke.h"

// What a registration includes. docs/bindings.md shows how to write one.

namespace Telvar::script {
namespace detail {

/// What a handle of T points at.
template <class T>
using Held = std::conditional_t<Counted<T>, T, Boxed<T>>;

/// An event reads as a delegate even when nobody listens, so that a script can add to it.
template <class D>
Ref<DelegateBox> EventValue(const D& delegate) {
    return MakeRef<DelegateBox>(DelegateTypeOf<D>(), delegate);
}

template <class V, class Class, bool kIsEvent = false>
struct FieldAccess {
    decltype(auto) operator()(const Class& self) const {
        if constexpr (kIsEvent) {
            return EventValue(self.*member);
        } else {
            return (self.*member);
        }
    }
    void operator()(Class& self, V value) const { self.*member = std::move(value); }

    V Class::*member;
};

template <class V, bool kIsEvent = false>
struct StaticAccess {
    decltype(auto) operator()() const {
        if constexpr (kIsEvent) {
            return EventValue(*variable);
        } else {
            return (*variable);
        }
    }
    void operator()(V value) const { *variable = std::move(value); }

    V* variable;
};

struct EnumAccess {
    Ref<EnumValue> operator()() const { return EnumValue::Of(*type, number); }
    Ref<EnumValue> operator()(int other) const { return EnumValue::Of(*type, other); }

    const Type* type;
    int number;
};

}  // namespace detail

/// Adds members to a class table. A function is a pointer to a function or to a method, or a lambda
/// without captures; several under one name are overloads. A parameter `V&` of a plain type is an output,
/// which scripts get as a further result.
template <class T>
class ClassBuilder {
public:
    ClassBuilder(ClassRegistry& registry, ClassRecord& record) : registry_(registry), record_(record) {}

    /// "New", from a constructor of T.
    template <class... P>
    ClassBuilder& Constructor(Defaults defaults = {}) {
        if constexpr (Counted<T>) {
            return Static(
                "New", [](P... p) { return MakeRef<T>(std::forward<P>(p)...); }, std::move(defaults));
        } else {
            return Static(
                "New", [](P... p) { return T{std::forward<P>(p)...}; }, std::move(defaults));
        }
    }

    /// A free function takes the object as its first parameter.
    template <class Function>
    ClassBuilder& Method(const char* name, Function function, Defaults defaults = {}) {
        return Add(name, false, MakeOverload<true>(function), std::move(defaults));
    }

    template <class Function>
    ClassBuilder& Static(const char* name, Function function, Defaults defaults = {}) {
        return Add(name, true, MakeOverload<false>(function), std::move(defaults));
    }

    /// A field, of the object or static. A const one is read-only.
    template <class Field>
    ClassBuilder& Variable(const char* name, Field field) {
        return AddField<false, true>(name, field);
    }

    template <class Field>
    ClassBuilder& ReadOnly(const char* name, Field field) {
        return AddField<false, false>(name, field);
    }

    /// A delegate field for `object.event = object.event + listener`.
    template <class Field>
    ClassBuilder& Event(const char* name, Field field) {
        return AddField<true, true>(name, field);
    }

    /// Either accessor may be nullptr.
    template <class Getter, class Setter = std::nullptr_t>
    ClassBuilder& Property(const char* name, Getter get, Setter set = nullptr) {
        return AddVariable(name, false, Accessor<true>(get), Accessor<true>(set));
    }

    template <class Getter, class Setter = std::nullptr_t>
    ClassBuilder& StaticProperty(const char* name, Getter get, Setter set = nullptr) {
        return AddVariable(name, true, Accessor<false>(get), Accessor<false>(set));
    }

    /// A number or a boolean, as a plain value in the class table.
    ClassBuilder& Constant(const char* name, const Variant& value) {
        registry_.AddConstant(record_, name, value);
        return *this;
    }

private:
    template <bool kHasSelf, class Function>
    static std::optional<Overload> Accessor([[maybe_unused]] Function function) {
        if constexpr (std::is_null_pointer_v<Function>) {
            return std::nullopt;
        } else {
            return MakeOverload<kHasSelf>(function);
        }
    }

    template <bool kIsEvent, bool kWritable, class V, class Class>
    ClassBuilder& AddField(const char* name, V Class::*member) {
        const detail::FieldAccess<V, Class, kIsEvent> access{member};
        using Result = std::conditional_t<kIsEvent, Ref<DelegateBox>, const V&>;
        std::optional<Overload> setter;
        if constexpr (kWritable && !std::is_const_v<V>)
            setter = MakeFunctorOverload<true, void, Class&, V>(access);
        return AddVariable(name, false, MakeFunctorOverload<true, Result, const Class&>(access),
                           std::move(setter));
    }

    template <bool kIsEvent, bool kWritable, class V>
    ClassBuilder& AddField(const char* name, V* variable) {
        const detail::StaticAccess<V, kIsEvent> access{variable};
        using Result = std::conditional_t<kIsEvent, Ref<DelegateBox>, const V&>;
        std::optional<Overload> setter;
        if constexpr (kWritable && !std::is_const_v<V>) setter = MakeFunctorOverload<false, void, V>(access);
        return AddVariable(name, true, MakeFunctorOverload<false, Result>(access), std::move(setter));
    }

    ClassBuilder& Add(const char* name, bool isStatic, Overload&& overload, Defaults&& defaults) {
        overload.SetDefaults(std::move(defaults));
        registry_.AddMethod(record_, name, isStatic, std::move(overload));
        return *this;
    }

    ClassBuilder& AddVariable(const char* name, bool isStatic, std::optional<Overload>&& getter,
                              std::optional<Overload>&& setter) {
        registry_.AddVariable(record_, {name, isStatic, std::move(getter), std::move(setter)});
        return *this;
    }

    ClassRegistry& registry_;
    ClassRecord& record_;
};

template <class E>
class EnumBuilder {
public:
    EnumBuilder(ClassRegistry& registry, ClassRecord& record) : registry_(registry), record_(record) {
        const detail::EnumAccess access{&TypeOf<E>(), 0};
        registry_.AddMethod(record_, "IntToEnum", true,
                            MakeFunctorOverload<false, Ref<EnumValue>, int>(access));
    }

    EnumBuilder& Value(const char* name, E value) {
        const detail::EnumAccess access{&TypeOf<E>(), static_cast<int>(value)};
        const Variable& stored =
            registry_.AddVariable(record_, {name, true, MakeFunctorOverload<false, Ref<EnumValue>>(access)});
        record_.enumNames.emplace(access.number, stored.name);
        return *this;
    }

private:
    ClassRegistry& registry_;
    ClassRecord& record_;
};

template <class T, class Base>
ClassBuilder<T> State::Class(std::string name) {
    const Type* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::derived_from<T, Base> && Counted<Base>);
        base = &TypeOf<Base>();
    }
    if (name.empty()) name = DefaultName(TypeOf<T>());
    ClassRecord& record = classes_->BeginClass(TypeOf<detail::Held<T>>(), base, std::move(name));
    if constexpr (std::derived_from<T, engine::Object>) classes_->AddEngineEquality(record);
    return {*classes_, record};
}

template <class E>
EnumBuilder<E> State::Enum(std::string name) {
    return {*classes_,
            classes_->BeginStatic(&TypeOf<E>(), name.empty() ? DefaultName(TypeOf<E>()) : std::move(name))};
}

/// Stores a function in the open namespace.
template <class Function>
void RegisterFunction(State& state, const char* name, Function function, Defaults defaults = {}) {
    Overload overload = MakeOverload<false>(function);
    overload.SetDefaults(std::move(defaults));
    state.Classes().AddFunction(name, std::move(overload));
}

/// Stores a delegate constructor in the open namespace: `Name(function)` or `Name(function, self)`.
void RegisterDelegateConstructor(State& state, std::string_view name, const DelegateType& type);

/// The callback type that the function constructs; null for any other function.
const DelegateType* ConstructedBy(const Method& function);

}  // namespace Telvar::script
