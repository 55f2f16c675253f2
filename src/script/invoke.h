/*
 * Makes script overloads out of C++ callables by working out their parameters and results at
 * compile time. MakeOverload picks an Invoker for the signature, whose Make copies the callable's
 * bytes into the Overload beside a pointer to Invoke and the static signature. On a call, Invoke
 * copies them back, reads each argument from the Lua stack through a Parameter, applies the
 * function and pushes its result and then its outputs. The Parameter specialisations decide what
 * is read and what is an output.
 */
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <utility>

#include "script/member.h"

// Turns a C++ function into an Overload. The function itself is data, so the code here is generated once
// for each signature rather than for each member.

namespace Telvar::script {

/// As a function's last parameter: all remaining arguments.
template <class T>
struct Rest : std::vector<T> {};

namespace detail {

/// The array or list that a result of type T reaches scripts as.
template <class T>
inline constexpr const Type* kHandle = nullptr;
template <class T>
inline constexpr const Type* kHandle<std::vector<T>> = &TypeOf<Array<T>>();
template <class T>
inline constexpr const Type* kHandle<Ref<Array<T>>> = &TypeOf<Array<T>>();
template <class T>
inline constexpr const Type* kHandle<Ref<List<T>>> = &TypeOf<List<T>>();
// An optional result has the handle of what it may contain.
template <class T>
inline constexpr const Type* kHandle<std::optional<T>> = kHandle<T>;

// Signatures point to these constants, so a type's kind is one object with a stable address.
template <class T>
inline constexpr Kind kKind{&Stack<T>::Test, &Stack<T>::Name, std::derived_from<T, AnyDelegate>, kHandle<T>};

template <class T>
using Bare = std::remove_cvref_t<T>;

/// One parameter of type P, from the stack to the call.
template <class P>
struct Parameter {
    using Script = Bare<P>;
    static constexpr bool kIsOutput = false;

    Parameter(lua_State* lua, int index) : value(Stack<Script>::Read(lua, index)) {}

    // May give a reference into this object, which must therefore outlive the call. A moved value
    // can be passed only once.
    decltype(auto) Pass() {
        if constexpr (Counted<Script>) {
            return *value.Get();
        } else if constexpr (std::is_pointer_v<Script> && !std::same_as<Script, const Type*>) {
            return value ? value.Get() : nullptr;
        } else {
            return std::move(value);
        }
    }

    /// An object is held for the call, since a callback may drop every other reference.
    decltype(Stack<Script>::Read(nullptr, 0)) value;
};

// Separates output references from inputs: `int&` is an output, while `const int&` and a reference
// to a counted object are read from the stack.
template <class T>
concept Plain = !Counted<T> && !std::is_const_v<T>;

template <Plain T>
struct Parameter<T&> {
    using Script = T;
    static constexpr bool kIsOutput = true;

    // Nothing is read, and the value starts value-initialised, so a function that leaves an `int&`
    // alone gives scripts 0.
    Parameter(lua_State*, int) {}
    T& Pass() { return value; }

    T value{};
};

template <>
struct Parameter<const Type&> : Parameter<const Type*> {
    Parameter(lua_State* lua, int index) : Parameter<const Type*>(lua, index) {
        // A reference cannot be null, so what reads as a null type is refused here, before the
        // call.
        if (!value) ThrowMismatch(lua, index, Stack<const Type*>::Name(lua));
    }
    const Type& Pass() { return *value; }
};

template <class T>
struct Parameter<Rest<T>> {
    using Script = T;
    static constexpr bool kIsOutput = false;

    Parameter(lua_State* lua, int index) {
        // Takes everything from its own place to the top, and so has to be the last parameter.
        // With no arguments left the list is empty.
        for (const int top = lua_gettop(lua); index <= top; ++index)
            value.push_back(Stack<T>::Read(lua, index));
    }
    Rest<T>&& Pass() { return std::move(value); }

    Rest<T> value;
};

template <class T>
struct Parameter<const Rest<T>&> : Parameter<Rest<T>> {
    using Parameter<Rest<T>>::Parameter;
};

/// The object of a method that changes a value handle's copy.
template <class T>
struct InPlace {};

template <class T>
struct Parameter<InPlace<T>> : Parameter<Boxed<T>&> {
    using Parameter<Boxed<T>&>::Parameter;
    // Refers to the value inside the script's box, so what the method changes stays in the handle.
    // A plain `T&` would count as an output and take no argument.
    T& Pass() { return this->value->value; }
};

template <class P>
struct AsSelf : std::type_identity<P> {};
// Applied to the first parameter alone. Other kinds of object, such as counted ones, go through
// the primary template unchanged.
template <Plain T>
struct AsSelf<T&> : std::type_identity<InPlace<T>> {};

/// What a function returns. A tuple or a pair is several results.
template <class R>
struct Results {
    using Script = std::conditional_t<std::same_as<R, const char*>, std::string, R>;
    // A `const char*` result is described as a string, since that is the kind that scripts get.
    static constexpr std::array<const Kind*, 1> kKinds{&kKind<Script>};
    static void Push(lua_State* lua, const R& result) { script::Push(lua, result); }
};

template <>
struct Results<void> {
    static constexpr std::array<const Kind*, 0> kKinds{};
};

template <class... R>
struct Results<std::tuple<R...>> {
    static constexpr std::array<const Kind*, sizeof...(R)> kKinds{&kKind<R>...};
    static void Push(lua_State* lua, const std::tuple<R...>& results) {
        // The comma fold pushes from left to right, the order in which kKinds lists the results.
        std::apply([lua](const R&... each) { (script::Push(lua, each), ...); }, results);
    }
};

template <class A, class B>
struct Results<std::pair<A, B>> : Results<std::tuple<A, B>> {};

// The place makes each base class distinct. Without it a function with two `int` parameters would
// inherit from the same type twice, which C++ forbids.
template <std::size_t kPlace, class P>
struct Slot : Parameter<P> {
    using Parameter<P>::Parameter;
};

template <class Function, class R, class Places, class... P>
struct Invoker;

template <class Function, class R, std::size_t... kPlace, class... P>
struct Invoker<Function, R, std::index_sequence<kPlace...>, P...> {
    // The extra element keeps the array from having no length when the function has no parameters.
    static constexpr bool kIsOutput[] = {Parameter<P>::kIsOutput..., false};
    static constexpr std::size_t kOutputs = (0 + ... + Parameter<P>::kIsOutput);
    static constexpr bool kVariadic = (kIsInstanceOf<Bare<P>, Rest> || ...);

    /// Outputs take no place on the stack.
    static constexpr int StackIndex(std::size_t place) {
        // For (int, int&, string) the places 0, 1 and 2 give the indices 1, 2 and 2. The output
        // ignores its index, so the string is the second argument.
        int index = 1;
        for (std::size_t i = 0; i < place; ++i) index += !kIsOutput[i];
        return index;
    }

    template <bool kWantOutputs, std::size_t kLeading>
    static constexpr auto KindsAfter(const std::array<const Kind*, kLeading>& leading) {
        constexpr const Kind* kAll[] = {&kKind<typename Parameter<P>::Script>..., nullptr};
        std::array<const Kind*, kLeading + (kWantOutputs ? kOutputs : sizeof...(P) - kOutputs)> kinds{};
        std::size_t count = 0;
        for (const Kind* kind : leading) kinds[count++] = kind;
        // Stops when the array is full, which its size makes exact. For `bool (int, float&)` the
        // parameters are {int} and the results {bool, float}.
        for (std::size_t i = 0; count < kinds.size(); ++i) {
            if (kIsOutput[i] == kWantOutputs) kinds[count++] = kAll[i];
        }
        return kinds;
    }

    static constexpr auto kParameters = KindsAfter<false>(Results<void>::kKinds);
    static constexpr auto kResults = KindsAfter<true>(Results<Bare<R>>::kKinds);
    static constexpr Signature kSignature{kParameters, kResults, kVariadic};

    struct Slots : Slot<kPlace, P>... {
        // Bases are initialised in the order of their declaration, so arguments are read from left
        // to right and the first wrong one is the one reported.
        explicit Slots([[maybe_unused]] lua_State* lua)
            : Slot<kPlace, P>(lua, std::integral_constant<int, StackIndex(kPlace)>())... {}
    };

    static int Invoke(lua_State* lua, const Overload& overload) {
        Function function;
        // The callable is kept as raw bytes, so it is copied into a real object and not called
        // through a cast pointer.
        std::memcpy(static_cast<void*>(&function), overload.callable, sizeof function);
        [[maybe_unused]] Slots slots(lua);
        if constexpr (std::is_void_v<R>) {
            Apply(function, slots.Slot<kPlace, P>::Pass()...);
        } else {
            Results<Bare<R>>::Push(lua, Apply(function, slots.Slot<kPlace, P>::Pass()...));
        }
        // Outputs follow the function's own result, in parameter order. That is the order of
        // kResults, whose size is the count returned to Lua.
        if constexpr (kOutputs > 0) (PushOutput<P>(lua, static_cast<Slot<kPlace, P>&>(slots)), ...);
        return static_cast<int>(kResults.size());
    }

    template <class Each>
    static void PushOutput([[maybe_unused]] lua_State* lua,
                           [[maybe_unused]] const Parameter<Each>& parameter) {
        if constexpr (Parameter<Each>::kIsOutput) Push(lua, parameter.value);
    }

    static R Apply(const Function& function) { return function(); }

    template <class First, class... Others>
    static R Apply(const Function& function, First&& first, Others&&... others) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            // The first argument is the object, and the others are forwarded to the method.
            return (first.*function)(static_cast<Others&&>(others)...);
        } else {
            return function(static_cast<First&&>(first), static_cast<Others&&>(others)...);
        }
    }

    static Overload Make(const Function& function) {
        // Copying by bytes is valid only for trivially copyable types, and the callable has to fit
        // the fixed storage. A larger one fails to compile.
        static_assert(sizeof function <= sizeof Overload::callable && std::is_trivially_copyable_v<Function>);
        Overload overload{&Invoke, {}, &kSignature, nullptr};
        std::memcpy(overload.callable, &function, sizeof function);
        return overload;
    }
};

template <bool kHasSelf, class Function, class R, class... P>
struct InvokerFor : Invoker<Function, R, std::index_sequence_for<P...>, P...> {};

// Rewrites the type of the object and passes the whole list on to the plain form, so Invoker
// itself needs no case for it.
template <class Function, class R, class Self, class... P>
struct InvokerFor<true, Function, R, Self, P...>
    : InvokerFor<false, Function, R, typename AsSelf<Self>::type, P...> {};

}  // namespace detail

/// `kHasSelf` says that the first parameter is the object, and so never an output.
template <bool kHasSelf, class R, class... P>
Overload MakeOverload(R (*function)(P...)) {
    return detail::InvokerFor<kHasSelf, decltype(function), R, P...>::Make(function);
}

template <bool kHasSelf, class R, class Class, class... P>
Overload MakeOverload(R (Class::*method)(P...)) {
    // A method has an object whatever `kHasSelf` says, so the flag is not consulted.
    return detail::InvokerFor<true, decltype(method), R, Class&, P...>::Make(method);
}

template <bool kHasSelf, class R, class Class, class... P>
Overload MakeOverload(R (Class::*method)(P...) const) {
    return detail::InvokerFor<true, decltype(method), R, const Class&, P...>::Make(method);
}

/// A lambda without captures.
template <bool kHasSelf, class Lambda>
requires std::is_empty_v<Lambda> Overload MakeOverload(Lambda lambda) {
    // The plus turns the lambda into a function pointer, so lambdas of the same signature share
    // one Invoker.
    return MakeOverload<kHasSelf>(+lambda);
}

/// The parameter and result types that a script function behind a callback of that signature meets.
template <class Signature>
struct CallbackKinds;

// Gives the kinds without making an overload. A plain reference parameter counts among the
// results, so the script function answers with it.
template <class R, class... P>
struct CallbackKinds<R(P...)> : detail::InvokerFor<false, R (*)(P...), R, P...> {};

/// A small object with a call operator, whose signature is given.
template <bool kHasSelf, class R, class... P, class Functor>
Overload MakeFunctorOverload(const Functor& functor) {
    return detail::InvokerFor<kHasSelf, Functor, R, P...>::Make(functor);
}

}  // namespace Telvar::script
