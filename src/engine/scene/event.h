#pragma once

#include "base/delegate.h"
#include "base/log.h"

namespace Telvar::engine {

/// The engine's own callback types, which scripts tell apart from the general Action.
template <class... Args>
using Callback = Delegate<void(Args...), struct EngineCallbackTag>;

/// Fires an event of the engine: a listener's error is logged, and the others still hear of it.
template <class... Params, class Tag, class... Args>
void Raise(const Delegate<void(Params...), Tag>& event, const Args&... args) {
    const AnyDelegate listeners = event;
    for (const Ref<DelegateTarget>& listener : listeners.InvocationList()) {
        RunLogged([&] { static_cast<Callable<void(Params...)>&>(*listener).Invoke(args...); });
    }
}

}  // namespace Telvar::engine
