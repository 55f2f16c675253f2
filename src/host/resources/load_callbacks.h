#pragma once

#include "base/delegate.h"
#include "script/reference.h"

namespace Telvar {

/// Takes the asset, or none, and the caller's argument.
using LoadCallback = Action<Variant, Variant>;

/// Who hears of a load's end. Either listener may be missing.
struct LoadCallbacks {
    LoadCallback callback;
    Ref<script::Function> luaFun;
    Variant arg;

    /// Calls the program's callback and then the script's function, even if the first fails, and forgets
    /// them. An error leaves after both have been called.
    void DoCallBack(const Variant& asset);

    /// Forgets them uncalled.
    void Drop();
};

}  // namespace Telvar
