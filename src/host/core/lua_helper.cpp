/*
 * Offers scripts a filtered class lookup, access to a manager, and two callbacks that hand
 * received data to a script function. GetType refuses the platform's names first and then asks the
 * registry of the state, so a table comes back only for a registered class.
 */
#include "host/core/lua_helper.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "host/core/lua_manager.h"
#include "script/class_registry.h"

namespace Telvar {
namespace {

bool BelongsToPlatform(std::string_view classname) {
    constexpr std::string_view kRoots[] = {"Engine",    "Runtime",  "Motion",  "Script",
                                           "Framework", "Cutscene", "Voice",   "UIEffects",
                                           "ScriptLog", "Looper",   "WebView", "WebViewEdge"};
    // Only the part before the first dot counts: "Engine.Camera" is refused, but
    // "EngineTools.Camera" is not. A name without a dot is compared whole.
    return std::ranges::count(kRoots, classname.substr(0, classname.find('.'))) > 0;
}

}  // namespace

Ref<script::Table> LuaHelper::GetType(const std::string& classname) {
    const Ref<LuaManager_zt> scriptHost = GameFacade::Instance().GetLuaManager_zt();
    const Ref<script::State> state = scriptHost ? scriptHost->State() : nullptr;
    if (!state || BelongsToPlatform(classname)) return nullptr;
    const bool isClass =
        std::ranges::count(state->Classes().All(), classname, &script::ClassRecord::fullName) > 0;
    return isClass ? state->GetTable(classname) : nullptr;
}

Ref<GameObjectManager> LuaHelper::GetGameObjectManager() {
    return GameFacade::Instance().GetManager<GameObjectManager>(ManagerName::GameObject);
}

void LuaHelper::OnCallLuaFunc(const script::ByteBuffer& data, const Ref<script::Function>& func) {
    if (func) func->Call({data.ToByteString()});
    Log::Warning("OnCallLuaFunc length:>>{}", data.Count());
}

void LuaHelper::OnJsonCallFunc(const std::string& data, const Ref<script::Function>& func) {
    // Logged before the call, so the line appears even if the function throws. The length counts
    // UTF-16 units: "é" is two bytes in UTF-8 but counts as one.
    Log::Warning("OnJsonCallback data:>>{} lenght:>>{}", data, Utf16Length(data));
    if (func) func->Call({data});
}

}  // namespace Telvar
