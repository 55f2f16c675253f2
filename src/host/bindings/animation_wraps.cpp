#include "host/bindings/animation_wraps.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

void Engine_CurveWrap::Register(script::State& state) {
    state.Class<Curve>()
        .Constructor<>()
        .Constructor<std::vector<CurveKey>>()
        .Static("Linear", &Curve::Linear)
        .Variable("wrapMode", &Curve::wrapMode)
        .Property("keys", &Curve::Keys, &Curve::SetKeys)
        .Method("Evaluate", &Curve::Evaluate)
        .Method("AddKey", &Curve::AddKey)
        .Method("AddKey",
                [](Curve& self, float time, float value) {
                    return self.AddKey({time, value});
                })
        .Method("RemoveKey", &Curve::RemoveKey);
}

void Engine_CurveKeyWrap::Register(script::State& state) {
    state.Class<CurveKey>()
        /// At `time`, of `value`, with the slopes in and out, flat when left out.
        .Constructor<float, float, float, float>({0, 0})
        .Variable("time", &CurveKey::time)
        .Variable("value", &CurveKey::value)
        .Variable("inSlope", &CurveKey::inSlope)
        .Variable("outSlope", &CurveKey::outSlope);
}

void Engine_WrapModeWrap::Register(script::State& state) {
    state.Enum<WrapMode>()
        .Value("Once", WrapMode::Once)
        .Value("Loop", WrapMode::Loop)
        .Value("PingPong", WrapMode::PingPong)
        .Value("Hold", WrapMode::Hold);
}

void Engine_AnimationEventWrap::Register(script::State& state) {
    state.Class<AnimationEvent>()
        .Constructor<float, std::string, std::string>({""})
        .Variable("time", &AnimationEvent::time)
        .Variable("message", &AnimationEvent::message)
        .Variable("text", &AnimationEvent::text);
}

void Engine_AnimatorWrap::Register(script::State& state) {
    state.Class<Animator, Behaviour>()
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Property("speed", &Animator::Speed, &Animator::SetSpeed)
        .Property("currentState", &Animator::CurrentState)
        .Property("isInTransition", &Animator::IsInTransition)
        .Property("parameters", &Animator::Parameters)
        .Method("HasState", &Animator::HasState)
        .Method("Play", &Animator::Play, {0})
        .Method("CrossFade", &Animator::CrossFade, {0})
        .Method("HasParameter", &Animator::HasParameter)
        .Method("GetFloat", &Animator::GetFloat)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Engine_AnimatorStateInfoWrap::Register(script::State& state) {
    state.Class<AnimatorStateInfo>()
        .Constructor<>()
        .ReadOnly("name", &AnimatorStateInfo::name)
        .ReadOnly("clip", &AnimatorStateInfo::clip)
        .ReadOnly("length", &AnimatorStateInfo::length)
        .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .ReadOnly("loop", &AnimatorStateInfo::loop);
}

void Engine_AnimatorControllerWrap::Register(script::State& state) {
    state.Class<AnimatorController, Object>().Method("GetClip", &AnimatorController::GetClip);
}

void Engine_OverrideControllerWrap::Register(script::State& state) {
    state.Class<OverrideController, AnimatorController>().Constructor<Ref<AnimatorController>>().Method(
        "SetClip", &OverrideController::SetClip);
}

void Engine_AnimatorParameterWrap::Register(script::State& state) {
    state.Class<AnimatorParameter>()
        .Constructor<>()  ///< A float parameter without a name, 0 at the start.
        .ReadOnly("name", &AnimatorParameter::name)
        .ReadOnly("kind", &AnimatorParameter::kind)
        .ReadOnly("initial", &AnimatorParameter::initial);
}

void Engine_ParameterKindWrap::Register(script::State& state) {
    state.Enum<ParameterKind>()
        .Value("Float", ParameterKind::Float)
        .Value("Int", ParameterKind::Int)
        .Value("Bool", ParameterKind::Bool)
        .Value("Trigger", ParameterKind::Trigger);
}

void Engine_ClipAnimationWrap::Register(script::State& state) {
    state.Class<ClipAnimation, Behaviour>()
        .Variable("playOnEnable", &ClipAnimation::playOnEnable)
        .Property("clip", &ClipAnimation::DefaultClip, &ClipAnimation::SetDefaultClip)
        .Property("states", &ClipAnimation::States)
        .Property("isPlaying", &ClipAnimation::IsPlaying)
        .Method("AddClip", &ClipAnimation::AddClip, {""})
        .Method("RemoveClip", &ClipAnimation::RemoveClip)
        .Method("GetState", &ClipAnimation::GetState, {""})
        .Method("Play", &ClipAnimation::Play, {""})
        .Method("CrossFade", &ClipAnimation::CrossFade)
        .Method("Stop", &ClipAnimation::StopAll)
        .Method("Stop", &ClipAnimation::Stop)
        .Method("Sample", &ClipAnimation::Sample);
}

void Engine_AnimationClipWrap::Register(script::State& state) {
    state.Class<AnimationClip, Object>()
        .Variable("wrapMode", &AnimationClip::wrapMode)
        .Property("length", &AnimationClip::Length)
        .Property("events", &AnimationClip::Events)
        .Method("AddEvent", &AnimationClip::AddEvent)
        .Method("ClearEvents", &AnimationClip::ClearEvents);
}

void Engine_AnimationStateWrap::Register(script::State& state) {
    state.Class<AnimationState>()
        .Variable("wrapMode", &AnimationState::wrapMode)
        .Property("name", &AnimationState::Name)
        .Property("clip", &AnimationState::Clip)
        .Property("length", &AnimationState::Length)
        .Property("isPlaying", &AnimationState::IsPlaying)
        .Property("time", &AnimationState::Time, &AnimationState::SetTime)
        .Property("normalizedTime", &AnimationState::NormalizedTime, &AnimationState::SetNormalizedTime)
        .Property("speed", &AnimationState::Speed, &AnimationState::SetSpeed);
}

void Engine_ParticleSystemWrap::Register(script::State& state) {
    state.Class<ParticleSystem, Behaviour>()
        .Variable("playOnEnable", &ParticleSystem::playOnEnable)
        .Variable("loop", &ParticleSystem::loop)
        .Variable("duration", &ParticleSystem::duration)
        .Variable("rate", &ParticleSystem::rate)
        .Variable("burst", &ParticleSystem::burst)
        .Variable("maxParticles", &ParticleSystem::maxParticles)
        .Variable("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Variable("radius", &ParticleSystem::radius)
        .Variable("spread", &ParticleSystem::spread)
        .Variable("startSpeed", &ParticleSystem::startSpeed)
        .Variable("lifetime", &ParticleSystem::lifetime)
        .Variable("gravity", &ParticleSystem::gravity)
        .Variable("worldSpace", &ParticleSystem::worldSpace)
        .Variable("startSize", &ParticleSystem::startSize)
        .Variable("endSize", &ParticleSystem::endSize)
        .Variable("startColor", &ParticleSystem::startColor)
        .Variable("endColor", &ParticleSystem::endColor)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isPaused", &ParticleSystem::IsPaused)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play, {true})
        .Method("Pause", &ParticleSystem::Pause, {true})
        .Method("Stop", &ParticleSystem::Stop, {true})
        .Method("Clear", &ParticleSystem::Clear, {true})
        .Method("Emit", &ParticleSystem::Emit);
}

void Engine_ParticleRendererWrap::Register(script::State& state) {
    state.Class<ParticleRenderer, Renderer>();
}

}  // namespace Telvar
