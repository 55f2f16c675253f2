/*
 * Publishes the newest instance and ties its scene-load handler to its lifetime: what creation
 * subscribes, destruction takes back.
 */
#include "host/world/scene_logic.h"

#include "engine/scene/component_type.h"

namespace Telvar {

static const engine::RegisterComponent<SceneLogic> kRegistration;

void SceneLogic::CreationStep() {
    Immortal<Ref<SceneLogic>>() = this;
    engine::SceneManager::sceneLoaded += {this, &SceneLogic::OnSceneLoaded};
}

void SceneLogic::DestructionStep() {
    engine::SceneManager::sceneLoaded -= {this, &SceneLogic::OnSceneLoaded};
}

}  // namespace Telvar
