#include "host/core/managers.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "host/core/lua_manager.h"

namespace Telvar {
namespace {

const engine::RegisterComponent<Base_zt> kBaseZt;
const engine::RegisterComponent<GameManager_zt> kGameManager;
const engine::RegisterComponent<Base> kBase;
const engine::RegisterComponent<Manager> kManager;
const engine::RegisterComponent<GameObjectManager> kGameObjectManager;

Ref<engine::Transform> HeldOrFound(Ref<engine::Transform>& held, std::string_view tag) {
    if (held) return held;
    const Ref<engine::SceneObject> tagged = engine::SceneObject::FindWithTag(tag);
    return held = tagged ? &tagged->GetTransform() : nullptr;
}

}  // namespace

const Ref<LuaManager_zt>& Base_zt::LuaManager() {
    if (!m_LuaMgr) m_LuaMgr = facade().GetLuaManager_zt();
    return m_LuaMgr;
}

void GameManager_zt::CreationStep() {
    if (!IsOnManagerHost()) return;
    Owner().KeepAcrossLoads();
    LuaManager()->InitStart();
}

void GameManager_zt::DestructionStep() {
    if (!IsOnManagerHost()) return;
    if (const Ref<LuaManager_zt> scriptHost = LuaManager()) scriptHost->Close();
    Log::Info("~GameManager_zt was destroyed");
}

Ref<engine::Transform> GameObjectManager::GameWorldGO() {
    return HeldOrFound(gameWorld, "GameWorld");
}

Ref<engine::Transform> GameObjectManager::UI() {
    return HeldOrFound(ui, "UI");
}

}  // namespace Telvar
