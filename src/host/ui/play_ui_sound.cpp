/*
 * Makes one call into the scripts when the component starts, passing `id` along; the Lua manager
 * is looked up at that moment, so it must exist by then.
 */
#include "host/ui/play_ui_sound.h"

#include "engine/scene/component_type.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"

namespace Telvar {
namespace {

const engine::RegisterComponent<PlayUISound> kRegistration;

}  // namespace

void PlayUISound::Describe(engine::Fields<PlayUISound>& fields) {
    fields.Add("id", &PlayUISound::id);
}

void PlayUISound::StartStep() {
    luaMgr = GameFacade::Instance().GetManager<LuaManager_zt>(ManagerName::Lua);
    luaMgr->CallFunction("HelperFunc.PlayUISound", {id});
}

}  // namespace Telvar
