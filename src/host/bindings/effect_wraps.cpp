#include "host/bindings/effect_wraps.h"

#include "host/presentation/effects/auto_play_sequence.h"
#include "host/presentation/effects/color_effects.h"
#include "host/presentation/effects/distortion_effects.h"
#include "host/presentation/effects/grass_system.h"
#include "host/presentation/effects/lightning.h"
#include "host/presentation/effects/motion_effects.h"
#include "script/binding.h"

namespace Telvar {

using engine::Behaviour;

void GrayPostWrap::Register(script::State& state) {
    state.Class<GrayPost, Behaviour>()
        .Variable("shader", &GrayPost::shader)
        .Variable("GrayRatio", &GrayPost::GrayRatio)
        .Property("material", &GrayPost::material);
}

void BloomPostWrap::Register(script::State& state) {
    state.Class<BloomPost, Behaviour>()
        .Variable("bloomhighshader", &BloomPost::bloomhighshader)
        .Variable("s_blurshader", &BloomPost::s_blurshader)
        .Variable("BloomRatio", &BloomPost::BloomRatio)
        .Variable("highBlurOffset", &BloomPost::highBlurOffset)
        .Variable("bloomintensity", &BloomPost::bloomintensity)
        .Variable("baseintensity", &BloomPost::baseintensity)
        .Variable("blurOffset", &BloomPost::blurOffset);
}

void BlurPostWrap::Register(script::State& state) {
    state.Class<BlurPost, Behaviour>()
        .Variable("shader", &BlurPost::shader)
        .Variable("BlurRatio", &BlurPost::BlurRatio)
        .Variable("BlurCount", &BlurPost::BlurCount)
        .Property("material", &BlurPost::material);
}

void DepthofFieldPostWrap::Register(script::State& state) {
    state.Class<DepthofFieldPost, Behaviour>()
        .Variable("shader", &DepthofFieldPost::shader)
        .Variable("blurShader", &DepthofFieldPost::blurShader)
        .Variable("DepthNear", &DepthofFieldPost::DepthNear)
        .Variable("DepthFar", &DepthofFieldPost::DepthFar)
        .Variable("BlurRatio", &DepthofFieldPost::BlurRatio)
        .Variable("BlurCount", &DepthofFieldPost::BlurCount)
        .Variable("DepthRatio", &DepthofFieldPost::DepthRatio)
        .Variable("OpenDepthMaxDistance", &DepthofFieldPost::OpenDepthMaxDistance)
        .Variable("isDisplayDepth", &DepthofFieldPost::isDisplayDepth)
        .Property("material", &DepthofFieldPost::material);
}

void TurbulencePostWrap::Register(script::State& state) {
    state.Class<TurbulencePost, Behaviour>()
        .Variable("shader", &TurbulencePost::shader)
        .Variable("noiseTex", &TurbulencePost::noiseTex)
        .Variable("MoveSpeed", &TurbulencePost::MoveSpeed)
        .Variable("MoveForce", &TurbulencePost::MoveForce)
        .Variable("ScaleForce", &TurbulencePost::ScaleForce)
        .Variable("MaskCenter", &TurbulencePost::MaskCenter)
        .Variable("MaskSize", &TurbulencePost::MaskSize)
        .Variable("is_local", &TurbulencePost::is_local)
        .Property("material", &TurbulencePost::material);
}

void ScreenWaterWrap::Register(script::State& state) {
    state.Class<ScreenWater, Behaviour>()
        .Variable("shaderRGB", &ScreenWater::shaderRGB)
        .Variable("WaterFlows", &ScreenWater::WaterFlows)
        .Variable("WaterMask", &ScreenWater::WaterMask)
        .Variable("WetScreen", &ScreenWater::WetScreen)
        .Variable("Speed", &ScreenWater::Speed)
        .Variable("Intens", &ScreenWater::Intens);
}

void LightEffectPostWrap::Register(script::State& state) {
    state.Class<LightEffectPost, Behaviour>()
        .Variable("shader", &LightEffectPost::shader)
        .Variable("is_Effect", &LightEffectPost::is_Effect)
        .Variable("lightInfo", &LightEffectPost::lightInfo)
        .Variable("lightColor", &LightEffectPost::lightColor);
}

void LightWeatherEffectWrap::Register(script::State& state) {
    state.Class<LightWeatherEffect, Behaviour>()
        .Variable("interval_time", &LightWeatherEffect::interval_time)
        .Variable("is_random", &LightWeatherEffect::is_random)
        .Variable("lightEffectCount", &LightWeatherEffect::lightEffectCount)
        .Variable("lightEffectIntevalPower", &LightWeatherEffect::lightEffectIntevalPower)
        .Variable("is_Curve", &LightWeatherEffect::is_Curve)
        .Variable("lightCurve", &LightWeatherEffect::lightCurve);
}

void LinkedEffectControlWrap::Register(script::State& state) {
    state.Class<LinkedEffectControl, Behaviour>()
        .Variable("releaser", &LinkedEffectControl::releaser)
        .Variable("target", &LinkedEffectControl::target);
}

void UpdateRotationWrap::Register(script::State& state) {
    state.Class<UpdateRotation, Behaviour>().Variable("rotation", &UpdateRotation::rotation);
}

void GrassSystemWrap::Register(script::State& state) {
    state.Class<GrassSystem>()
        .Static("GetInstance", &GrassSystem::GetInstance)
        .Method("SetMoveNode", &GrassSystem::SetMoveNode)
        .Method("SetTargetMoveStatus", &GrassSystem::SetTargetMoveStatus)
        .Method("SetLayer", &GrassSystem::SetLayer)
        .Method("ClearAll", &GrassSystem::ClearAll)
        .Method("Update", &GrassSystem::Update);
}

void Telvar_AutoPlaySequenceWrap::Register(script::State& state) {
    state.Class<AutoPlaySequence, Behaviour>()
        .Method("CreateGameObject", &AutoPlaySequence::CreateGameObject)
        .Variable("sequenceObj", &AutoPlaySequence::sequenceObj)
        .Variable("sequence", &AutoPlaySequence::sequence)
        .Variable("delay", &AutoPlaySequence::delay);
}

void Cutscene_SequencerWrap::Register(script::State& state) {
    using services::Sequencer;
    const auto addEvent = [](Sequencer& self, float time, Action<> callback) {
        self.AddEvent({.time = time, .callback = std::move(callback)});
    };
    state.Class<Sequencer, Behaviour>()
        .Method("Play", &Sequencer::Play)
        .Method("PlayFromStart", &Sequencer::PlayFromStart)
        .Method("Pause", &Sequencer::Pause)
        .Method("Stop", &Sequencer::Stop)
        .Method("AddEvent", addEvent)
        .Property("isPlaying", &Sequencer::IsPlaying)
        .Property("runningTime", &Sequencer::RunningTime, &Sequencer::SetRunningTime)
        .Property("duration", &Sequencer::Duration, &Sequencer::SetDuration)
        .Event("playbackStarted", &Sequencer::playbackStarted)
        .Event("playbackPaused", &Sequencer::playbackPaused)
        .Event("playbackStopped", &Sequencer::playbackStopped)
        .Event("playbackFinished", &Sequencer::playbackFinished)
        .Event("runningTimeSet", &Sequencer::runningTimeSet)
        .Event("beforeUpdate", &Sequencer::beforeUpdate)
        .Event("afterUpdate", &Sequencer::afterUpdate);
}

}  // namespace Telvar
