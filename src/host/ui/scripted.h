#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "host/bindings/delegate_factory.h"
#include "host/utils/common.h"

namespace Telvar {

/// A UI component that takes its callbacks as script functions, and keeps those until it is destroyed.
template <class Base>
class Scripted : public Base {
public:
    /// Releases every script function that the component holds, and forgets them.
    void DisposeLuaFunction() {
        for (Ref<script::Function>& function : std::exchange(m_luaFunList, {})) script::Release(function);
    }

    std::vector<Ref<script::Function>> m_luaFunList;  ///< The functions that it holds until it is destroyed.
    bool bAwake = false;                              ///< Whether its creation step has run.

protected:
    /// Makes the function, or nil, the callback. A component that was never active would get no destruction
    /// step to release it in, so it is woken once.
    template <class D>
    void Accept(D& callback, const Ref<script::Function>& function) {
        m_luaFunList.push_back(function);
        callback = DelegateFactory::CreateDelegate<D>(function);
        if (function && !bAwake) Common::CheckActive(&this->Owner());
    }

    /// For a component with one callback: the function before it is released at once.
    template <class D>
    void AcceptOnly(D& callback, const Ref<script::Function>& function) {
        DisposeLuaFunction();
        Accept(callback, function);
    }

    void CreationStep() override { bAwake = true; }
    void DestructionStep() override { DisposeLuaFunction(); }
};

}  // namespace Telvar
