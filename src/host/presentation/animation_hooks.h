#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "engine/scene/behaviour.h"

// Small components that templates put on animated objects.

namespace Telvar {

class LuaManager_zt;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// Hands its object's animation events with the message "CallBack" to the scripts.
class AnimationEventBehaviour : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AnimationEventBehaviour>& fields);

    /// Calls GlobalFunc.CallBackEntry(param, transform), once the start step has found the script host.
    void CallBack(const OptionalText& param);

private:
    void StartStep() override;
    void Release() override { luaMgr = nullptr; }

    Ref<LuaManager_zt> luaMgr;
};

/// One playback speed for the animators and particle systems that were below it when it started.
class AnimationSpeed : public engine::Behaviour {
public:
    float speed = 1;

    static void Describe(engine::Fields<AnimationSpeed>& fields);

    /// Applies `speed` if it has changed.
    void UpdateSpeed();

private:
    void StartStep() override;
    void FrameStep() override { UpdateSpeed(); }
    void Release() override;

    float lastSpeed = 1;
    std::vector<Ref<engine::Animator>> animators;
    std::vector<Ref<engine::ParticleSystem>> particleSystems;
};

/// The range and the label of a field, for an inspector. It is only data.
struct AnimationAttribute {
    float min;
    float max;
    std::string label;
};

/// Which of a controller's states a template wants replaced. It is only data.
class DynamicReplaceAnimator : public engine::Behaviour {
public:
    std::string specifyControllerName;
    std::string specifyAnimName;
    std::vector<std::string> animStateType;
    std::vector<std::string> animStateName;

    static void Describe(engine::Fields<DynamicReplaceAnimator>& fields);
};

}  // namespace Telvar
