#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace Telvar {

/// Tells the scripts when a scene has been loaded. It also carries the preloader's routine.
class SceneLogic : public engine::Behaviour {
public:
    /// The one created last.
    static Ref<SceneLogic> Instance() { return Immortal<Ref<SceneLogic>>(); }

    /// The action runs after every scene load from now on, until another takes its place.
    void RegisterLoadFinishAction(Action<> action) { onLoadFinishActionForOnce = std::move(action); }

private:
    void CreationStep() override;
    void DestructionStep() override;
    void Release() override { onLoadFinishActionForOnce = nullptr; }

    void OnSceneLoaded(const engine::Scene&, engine::LoadMode) { onLoadFinishActionForOnce(); }

    Action<> onLoadFinishActionForOnce;
};

}  // namespace Telvar
