#pragma once

#include <type_traits>
#include <vector>

#include "base/ref.h"

namespace Telvar {

/// One entry of a delegate's invocation list.
class DelegateTarget : public RefCounted {
public:
    virtual bool Equals(const DelegateTarget& other) const { return this == &other; }

    /// An expired target will never do anything again; lists shed it when they next grow.
    virtual bool IsExpired() const { return false; }
};

template <class Signature>
class Callable;

template <class R, class... Args>
class Callable<R(Args...)> : public DelegateTarget {
public:
    virtual R Invoke(Args... args) = 0;
};

/// An invocation list without its signature. The list is immutable and shared, so a delegate is cheap
/// to copy and may be changed while it fires.
class AnyDelegate {
public:
    using Targets = std::vector<Ref<DelegateTarget>>;

    AnyDelegate() = default;
    explicit AnyDelegate(Targets targets);

    explicit operator bool() const { return list_.Get() != nullptr; }
    const Targets& InvocationList() const;

    [[nodiscard]] AnyDelegate Plus(const AnyDelegate& other) const;

    /// Without the last run of entries that equal `other`'s.
    [[nodiscard]] AnyDelegate Minus(const AnyDelegate& other) const;

    bool operator==(const AnyDelegate& other) const;

protected:
    struct SharedList : RefCounted {
        Targets targets;
    };
    Ref<SharedList> list_;
};

/// A typed multicast callback. Firing an empty one does nothing and gives R(); otherwise the entries
/// run in order, the last one's result counts, and an exception leaves the rest out.
///
/// Types of one signature are told apart by a tag:
///     using OnClick = Delegate<void(int), struct OnClickTag>;
template <class Signature, class Tag = void>
class Delegate;

template <class R, class... Args, class Tag>
class Delegate<R(Args...), Tag> : public AnyDelegate {
public:
    using Signature = R(Args...);
    using Result = R;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// Equal only to its own copies: keep one to remove it again.
    template <class Function>
    requires(!std::derived_from<Function, AnyDelegate> && std::is_invocable_r_v<R, Function&, Args...>)
        Delegate(Function function)
        : AnyDelegate({MakeRef<FunctionTarget<Function>>(std::move(function))}) {}

    /// Keeps the object, and is skipped once the object is dead. Equal to any delegate of the same
    /// object and method.
    template <Counted Object, class Method>
    Delegate(Object* object, Method method)
        : AnyDelegate({MakeRef<MethodTarget<Object, Method>>(object, method)}) {}

    /// Every entry must be a Callable of this signature.
    static Delegate FromList(AnyDelegate list) {
        Delegate typed;
        static_cast<AnyDelegate&>(typed) = std::move(list);
        return typed;
    }

    Delegate& operator+=(const Delegate& other) { return *this = FromList(Plus(other)); }
    Delegate& operator-=(const Delegate& other) { return *this = FromList(Minus(other)); }

    R operator()(Args... args) const {
        const Ref<SharedList> list = list_;
        if (!list.Get()) return R();
        const Targets& targets = list.Get()->targets;
        for (std::size_t i = 0; i + 1 < targets.size(); ++i) Typed(targets[i]).Invoke(args...);
        return Typed(targets.back()).Invoke(args...);
    }

private:
    static Callable<Signature>& Typed(const Ref<DelegateTarget>& target) {
        return *static_cast<Callable<Signature>*>(target.Get());
    }

    template <class Function>
    struct FunctionTarget final : Callable<Signature> {
        explicit FunctionTarget(Function f) : function(std::move(f)) {}
        R Invoke(Args... args) override { return static_cast<R>(function(args...)); }
        Function function;
    };

    template <class Object, class Method>
    struct MethodTarget final : Callable<Signature> {
        MethodTarget(Object* o, Method m) : object(o), method(m) {}
        R Invoke(Args... args) override { return object ? static_cast<R>((*object.*method)(args...)) : R(); }
        bool IsExpired() const override { return !object; }
        bool Equals(const DelegateTarget& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->object == object && same->method == method;
        }
        Ref<Object> object;
        Method method;
    };
};

/// The general-purpose callback types. Those that scripts can fill take their parameters by value.
template <class... Args>
using Action = Delegate<void(Args...)>;

template <class R, class... Args>
using Func = Delegate<R(Args...)>;

template <class T>
using Predicate = Delegate<bool(T), struct PredicateTag>;

template <class T>
using Comparison = Delegate<int(T, T), struct ComparisonTag>;

}  // namespace Telvar
