#pragma once

#include "script/bridge.h"
#include "script/call.h"

namespace Telvar::script {

/// What a callback answers when no script does. A rotation is all zeros too, not the identity.
template <class R>
R ZeroResult() {
    if constexpr (std::same_as<R, Quaternion>) return Quaternion(0, 0, 0, 0);
    return R();
}

template <class Signature>
class Bridge;

/// Calls a script function when a delegate fires. A script error, a released function or a result of the
/// wrong kind is a ScriptError. Once the function's state is gone, the bridge does nothing.
template <class R, class... Args>
class Bridge<R(Args...)> final : public Callable<R(Args...)>, public BridgeCore {
public:
    using BridgeCore::BridgeCore;

    R Invoke(Args... args) override {
        if (IsExpired()) return ZeroResult<R>();
        return withSelf ? CallWithSelf(args...) : Call(args...);
    }

    bool IsExpired() const override { return function->OutlivedItsState(); }
    DelegateTarget& Target() override { return *this; }

private:
    template <class... Values>
    R Call(const Values&... values) const {
        script::Call call(*function);
        (call.Push(values), ...);
        call.Run();
        if constexpr (!std::is_void_v<R>) return call.Result<R>();
    }

    R CallWithSelf(const Args&... args) const { return Call(self, args...); }
};

/// The creator of the callback type D: see DelegateType::Creator.
template <class D>
AnyDelegate CreateBridged(const Ref<Function>& function, const Ref<Table>& self, bool withSelf) {
    if (function) return AnyDelegate({MakeRef<Bridge<typename D::Signature>>(function, self, withSelf)});

    using Result = typename D::Result;
    static const D& doNothing = *new D([](const auto&...) { return ZeroResult<Result>(); });
    return doNothing;
}

}  // namespace Telvar::script
