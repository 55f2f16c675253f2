/*
 * Gives scripts functions on tween handles, and makes tweens that write to a text, the time scale,
 * a material or a transform. With a null handle the calls do nothing, and the queries give false
 * or 0. OnStart, OnUpdate and OnComplete turn a script function into a callback and pass it to
 * their _cs twins.
 */
#include "host/ui/tween_settings.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/scope.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/tween/path_tween.h"
#include "engine/ui/text.h"
#include "host/bindings/delegate_factory.h"

namespace Telvar {

using namespace engine;

namespace {

constexpr int kPathResolution = 10;

TweenCallback CallOnce(Ref<script::Function> function) {
    const auto callback = DelegateFactory::CreateDelegate<TweenCallback>(function);
    return [callback, function]() mutable {
        // The function leaves the closure before the call, so a second call, even one made from
        // inside the callback, returns at once. It is released only after the callback has run,
        // also when that throws.
        const Ref<script::Function> held = std::exchange(function, nullptr);
        if (!held) return;
        const ScopeExit release([&] { held->Release(); });
        callback();
    };
}

}  // namespace

void TweenSettings::SetDelay(Handle tween, float delay) {
    if (tween) tween->SetDelay(delay);
}

void TweenSettings::SetEase(Handle tween, Ease ease) {
    if (tween) tween->SetEase(ease);
}

void TweenSettings::SetLoops(Handle tween, int loops, LoopType type) {
    if (tween) tween->SetLoops(loops, type);
}

void TweenSettings::OnStart(Handle tween, const Ref<script::Function>& function) {
    OnStart_cs(tween, CallOnce(function));
}

void TweenSettings::OnUpdate(Handle tween, const Ref<script::Function>& function) {
    // Not CallOnce: an update comes again and again, and the function would be released after the
    // first.
    OnUpdate_cs(tween, DelegateFactory::CreateDelegate<TweenCallback>(function));
}

void TweenSettings::OnComplete(Handle tween, const Ref<script::Function>& function) {
    // A tween that is restarted completes again, but the function runs only the first time.
    OnComplete_cs(tween, CallOnce(function));
}

void TweenSettings::OnStart_cs(Handle tween, TweenCallback callback) {
    if (tween) tween->OnStart(std::move(callback));
}

void TweenSettings::OnUpdate_cs(Handle tween, TweenCallback callback) {
    if (tween) tween->OnUpdate(std::move(callback));
}

void TweenSettings::OnComplete_cs(Handle tween, TweenCallback callback) {
    if (tween) tween->OnComplete(std::move(callback));
}

void TweenSettings::Restart(Handle tween, bool includeDelay) {
    if (tween) tween->Restart(includeDelay);
}

void TweenSettings::PlayBackwards(Handle tween) {
    if (tween) tween->PlayBackwards();
}

void TweenSettings::Rewind(Handle tween) {
    if (tween) tween->Rewind();
}

void TweenSettings::Pause(Handle tween) {
    if (tween) tween->Pause();
}

void TweenSettings::Kill(Handle tween) {
    if (tween) tween->Kill();
}

bool TweenSettings::IsPlaying(Handle tween) {
    return tween && tween->IsPlaying();
}

bool TweenSettings::IsComplete(Handle tween) {
    return tween && tween->IsComplete();
}

void TweenSettings::SetProgress(Handle tween, float progress) {
    if (tween) tween->SetFullPosition(progress);
}

float TweenSettings::GetProgress(Handle tween) {
    return tween ? tween->FullPosition() : 0;
}

Ref<Tweener> TweenSettings::ToInt(Setter<int> setter, int start, int end, float time) {
    return tweens::Between(std::move(setter), start, end, time);
}

Ref<Tweener> TweenSettings::ToFloat(Setter<float> setter, float start, float end, float time) {
    return tweens::Between(std::move(setter), start, end, time);
}

Ref<Tweener> TweenSettings::ToFloatText(Ref<ui::Text> text, float start, float end, float time) {
    // The tween outlives this call, so the lambda holds its own Ref, and checks it at each write.
    const auto show = [text](double value) {
        // Rounds up, as a countdown does: 2.1 shows 3 and 0.5 shows 1, while 0.01 and less,
        // negative values included, show nothing.
        if (text) text->SetText(value > 0.01 ? std::to_string(Truncate<std::int64_t>(std::ceil(value))) : "");
    };
    return ToFloat(show, start, end, time);
}

Ref<Tweener> TweenSettings::ToFloatTimeScale(float start, float end, float time) {
    // Some eases overshoot, and time cannot run backwards.
    const auto setTimeScale = [](float scale) { Time::SetTimeScale(std::max(scale, 0.0f)); };
    const Ref<Tweener> tween = ToFloat(setTimeScale, start, end, time);
    // Otherwise the tween would run on the scale that it sets, and one that begins at 0 would
    // never move.
    tween->SetUnscaledTime(true);
    return tween;
}

Ref<Tweener> TweenSettings::ToFloatMaterial(Ref<Material> material, std::string propertyName, float start,
                                            float end, float time) {
    const auto write = [material, propertyName](float value) {
        if (material) material->SetFloat(propertyName, value);
    };
    return ToFloat(write, start, end, time);
}

Ref<Tweener> TweenSettings::DoPath(Transform& trans, std::vector<Vector3> path, float duration, int pathtype,
                                   int pathmode, float lookat, int easetype) {
    const Ref<PathTween> tween = PathTween::Create(trans, std::move(path), duration, PathType{pathtype},
                                                   PathMode{pathmode}, kPathResolution);
    // Each update sets the z angle to zero: local angles of (10, 40, 25) become (10, 40, 0).
    tween->SetLookAhead(lookat).SetEase(Ease{easetype}).OnUpdate([moved = Ref(&trans)] {
        if (moved) moved->SetLocalEulerAngles(moved->LocalEulerAngles() * Vector3(1, 1, 0));
    });
    return tween;
}

}  // namespace Telvar
