/*
 * Tells a load's two listeners its result, the program before the script.
 */
#include "host/resources/load_callbacks.h"

#include "base/log.h"
#include "base/scope.h"

namespace Telvar {

void LoadCallbacks::DoCallBack(const Variant& asset) {
    // Emptied first, so that a callback may set new listeners here without their being dropped
    // with the old.
    LoadCallbacks due = std::exchange(*this, {});
    const ScopeExit release([&] { due.Drop(); });
    const auto callScript = [&] {
        if (due.luaFun) due.luaFun->Call({asset, due.arg});
    };
    try {
        due.callback(asset, due.arg);
    } catch (const std::exception&) {
        RunLogged(callScript);
        throw;
    }
    callScript();
}

void LoadCallbacks::Drop() {
    script::Release(luaFun);
    *this = {};
}

}  // namespace Telvar
