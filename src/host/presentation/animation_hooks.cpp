/*
 * Links animated objects to the scripts and to a common playback speed. The start steps look up
 * what is needed, the script host or the animators and particle systems, and later events and
 * frames use what was found. Release drops these references again.
 */
#include "host/presentation/animation_hooks.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<AnimationEventBehaviour> kEventRegistration;
static const RegisterComponent<AnimationSpeed> kSpeedRegistration;
static const RegisterComponent<DynamicReplaceAnimator> kReplaceRegistration;

void AnimationEventBehaviour::Describe(Fields<AnimationEventBehaviour>& fields) {
    fields.Message("CallBack", &AnimationEventBehaviour::CallBack);
}

void AnimationEventBehaviour::StartStep() {
    luaMgr = GameFacade::Instance().GetLuaManager_zt();
}

void AnimationEventBehaviour::CallBack(const OptionalText& param) {
    // Before the start step and after Release the event is dropped. The local reference holds the
    // host through the call, even if the script causes `luaMgr` to be cleared.
    if (const Ref<LuaManager_zt> host = luaMgr) {
        host->CallFunction("GlobalFunc.CallBackEntry", {Variant::From(param), Ref(&GetTransform())});
    }
}

void AnimationSpeed::Describe(Fields<AnimationSpeed>& fields) {
    fields.Add("speed", &AnimationSpeed::speed);
}

void AnimationSpeed::StartStep() {
    animators = Owner().GetComponentsInChildren<Animator>(true);
    particleSystems = Owner().GetComponentsInChildren<ParticleSystem>(true);
    // `lastSpeed` starts at 1, so a `speed` of 1 changes nothing here and the objects keep their
    // own speeds; with 2, each gets 2 at once.
    UpdateSpeed();
}

void AnimationSpeed::UpdateSpeed() {
    if (speed == lastSpeed) return;
    lastSpeed = speed;
    for (const Ref<Animator>& animator : animators) {
        if (animator) animator->SetSpeed(speed);
    }
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (system) system->simulationSpeed = speed;
    }
}

void AnimationSpeed::Release() {
    animators.clear();
    particleSystems.clear();
}

void DynamicReplaceAnimator::Describe(Fields<DynamicReplaceAnimator>& fields) {
    fields.Add("specifyControllerName", &DynamicReplaceAnimator::specifyControllerName)
        .Add("specifyAnimName", &DynamicReplaceAnimator::specifyAnimName)
        .Add("animStateType", &DynamicReplaceAnimator::animStateType)
        .Add("animStateName", &DynamicReplaceAnimator::animStateName);
}

}  // namespace Telvar
