#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "host/bindings/tween_wraps.h"
#include "host/ui/tween_components.h"
#include "host/ui/tween_settings.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

/// Eases and loop types come as their constants or as plain numbers.
template <class Enum>
Enum ValueOrNumber(const Variant& value) {
    const std::optional<int> number = value.TryAs<int>();
    return number ? Enum{*number} : value.As<Enum>();
}

template <class T>
void RegisterTweenComponent(script::State& state) {
    state.Class<T, Behaviour>()
        .Method("Restart", &T::Restart)
        .Method("Play", &T::Play)
        .Method("Pause", &T::Pause)
        .Variable("start", &T::start)
        .Variable("end", &T::end)
        .Variable("delay", &T::delay)
        .Variable("dulation", &T::dulation)
        .Variable("loops", &T::loops)
        .Property(
            "loopType", [](T& self) { return self.loopType; },
            [](T& self, const Variant& type) { self.loopType = ValueOrNumber<LoopType>(type); })
        .Property(
            "ease", [](T& self) { return self.ease; },
            [](T& self, const Variant& ease) { self.ease = ValueOrNumber<Ease>(ease); });
}

/// Sets the easing of the tween, given as an ease or its number.
void SetEase(TweenSettings::Handle tween, const Variant& ease) {
    TweenSettings::SetEase(tween, ValueOrNumber<Ease>(ease));
}

/// Sets the loops of the tween and how they repeat, given as a loop type or its number.
void SetLoops(TweenSettings::Handle tween, int loops, const Variant& type) {
    TweenSettings::SetLoops(tween, loops, ValueOrNumber<LoopType>(type));
}

}  // namespace

void TweenSettingsWrap::Register(script::State& state) {
    state.Class<TweenSettings>()
        .Constructor<>()
        .Static("SetDelay", &TweenSettings::SetDelay)
        .Static("OnStart", &TweenSettings::OnStart)
        .Static("OnUpdate", &TweenSettings::OnUpdate)
        .Static("OnComplete", &TweenSettings::OnComplete)
        .Static("OnStart_cs", &TweenSettings::OnStart_cs)
        .Static("OnUpdate_cs", &TweenSettings::OnUpdate_cs)
        .Static("OnComplete_cs", &TweenSettings::OnComplete_cs)
        .Static("SetEase", &SetEase)
        .Static("SetLoops", &SetLoops, {LoopType::Restart})
        .Static("Restart", &TweenSettings::Restart)
        .Static("PlayBackwards", &TweenSettings::PlayBackwards)
        .Static("Rewind", &TweenSettings::Rewind)
        .Static("Pause", &TweenSettings::Pause)
        .Static("Kill", &TweenSettings::Kill)
        .Static("IsPlaying", &TweenSettings::IsPlaying)
        .Static("IsComplete", &TweenSettings::IsComplete)
        .Static("SetProgress", &TweenSettings::SetProgress)
        .Static("GetProgress", &TweenSettings::GetProgress)
        .Static("ToInt", &TweenSettings::ToInt)
        .Static("ToFloat", &TweenSettings::ToFloat)
        .Static("ToFloatText", &TweenSettings::ToFloatText)
        .Static("ToFloatTimeScale", &TweenSettings::ToFloatTimeScale)
        .Static("ToFloatMaterial", &TweenSettings::ToFloatMaterial)
        .Static("DoPath", &TweenSettings::DoPath);
}

void TweenPositionWrap::Register(script::State& state) {
    RegisterTweenComponent<TweenPosition>(state);
}

void TweenRotateWrap::Register(script::State& state) {
    RegisterTweenComponent<TweenRotate>(state);
}

void TweenScaleWrap::Register(script::State& state) {
    RegisterTweenComponent<TweenScale>(state);
}

void TweenAlphaWrap::Register(script::State& state) {
    RegisterTweenComponent<TweenAlpha>(state);
}

}  // namespace Telvar
