/*
 * Times lightning and draws it as two components on one object. The weather component decides in
 * each frame whether a flash is on, from a timer or a curve, and writes that into the public
 * fields of the picture effect beside it. The picture effect passes those fields to its material
 * and sets the depth texture mode of the camera. That mode is shared with the depth of field
 * effect, so it is handed back whenever no flash is on.
 */
#include "host/presentation/effects/lightning.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<LightEffectPost> kFlash;
static const RegisterComponent<LightWeatherEffect> kWeather;

void LightEffectPost::Describe(Fields<LightEffectPost>& fields) {
    fields.Add("shader", &LightEffectPost::shader)
        .Add("is_Effect", &LightEffectPost::is_Effect)
        .Add("lightInfo", &LightEffectPost::lightInfo)
        .Add("lightColor", &LightEffectPost::lightColor);
}

void LightEffectPost::CreationStep() {
    // Without a shader the camera and the depth of field effect stay empty too, so the later steps
    // change no camera mode.
    if (!shader) return;
    mat = MaterialOf(shader);
    tCam = GetComponent<Camera>();
    depthPost = GetComponent<DepthofFieldPost>();
}

void LightEffectPost::FrameStep() {
    lightInfo.w = is_Effect ? 1 : 0;
    is_Effect ? SetCameraMode(DepthTextureMode::DepthNormals) : LeaveCameraToDepthOfField();
    if (!mat) return;
    mat->SetColor("_LightColor", lightColor);
    mat->SetVector("_LightDir", lightInfo);
}

void LightEffectPost::LeaveCameraToDepthOfField() {
    if (depthPost) SetCameraMode(depthPost->IsRunning() ? DepthTextureMode::Depth : DepthTextureMode::None);
}

void LightEffectPost::SetCameraMode(DepthTextureMode mode) {
    if (tCam) tCam->depthTextureMode = mode;
}

void LightWeatherEffect::Describe(Fields<LightWeatherEffect>& fields) {
    fields.Add("interval_time", &LightWeatherEffect::interval_time)
        .Add("is_random", &LightWeatherEffect::is_random)
        .Add("lightEffectCount", &LightWeatherEffect::lightEffectCount)
        .Add("lightEffectIntevalPower", &LightWeatherEffect::lightEffectIntevalPower)
        .Add("is_Curve", &LightWeatherEffect::is_Curve)
        .Add("lightCurve", &LightWeatherEffect::lightCurve);
}

void LightWeatherEffect::StartStep() {
    total_time = is_random ? RandomInterval() : interval_time.x;
    lightPost = GetComponent<LightEffectPost>();
    if (!lightPost) Log::Error("the LightWeatherEffect of \"{}\" has no LightEffectPost beside it", Name());
}

void LightWeatherEffect::FrameStep() {
    if (!lightPost) return;
    const float seconds = Time::DeltaTime();
    if (is_Curve && lightCurve) return FollowCurve(seconds);
    // Kept at 0 while pulsing, so that a curve that takes over begins at its start.
    _t = 0;
    is_changeLight_Effect ? RunSeries(seconds) : WaitForSeries(seconds);
}

void LightWeatherEffect::FollowCurve(float seconds) {
    _t += seconds;
    const float strength = lightCurve->Evaluate(_t);
    // A strength of 0.05 gives no flash, 0.5 a flash with alpha 0.5, and 1.4 a flash with alpha 1.
    lightPost->is_Effect = strength > 0.1f;
    lightPost->lightColor.a = Clamp01(strength);
}

void LightWeatherEffect::WaitForSeries(float seconds) {
    cur_time += seconds;
    if (!(cur_time >= total_time)) return;
    // Drawn as the series begins, but cur_time stands still until it ends, so the wait counts from
    // there.
    if (is_random) total_time = RandomInterval();
    cur_time = effect_time = 0;
    lightEffectCurCount = 0;
    lightEffectToggle = Pulse::NoneYet;
    mode = 1;
    is_changeLight_Effect = true;
}

void LightWeatherEffect::RunSeries(float seconds) {
    effect_time += seconds;
    // At most one phase passes in a call and the surplus time is dropped, so a long frame
    // stretches a phase but cannot skip a pulse.
    if (effect_time >= lightEffectIntevalPower) {
        ++mode;
        effect_time = 0;
    }
    if (mode % 2 == 1) {
        // Marks the pulse as over once; during the bright phase the toggle stays On, so further
        // frames of a pulse are not counted.
        if (lightEffectToggle == Pulse::On) lightEffectToggle = Pulse::Over;
        lightPost->is_Effect = false;
        return;
    }
    // A pulse is counted when the next one is due, so the last is followed by its dark phase too.
    const bool followsPulse = std::exchange(lightEffectToggle, Pulse::On) == Pulse::Over;
    // With lightEffectCount at 2, phases 2, 4 and 6 are lit. Phases 4 and 6 raise the count to 1
    // and 2, and phase 8 raises it to 3, which ends the series before it lights up.
    if (followsPulse && ++lightEffectCurCount > lightEffectCount) is_changeLight_Effect = false;
    lightPost->is_Effect = is_changeLight_Effect;
}

float LightWeatherEffect::RandomInterval() const {
    return Random::Range(interval_time.x, interval_time.y);
}

}  // namespace Telvar
