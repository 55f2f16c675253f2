/*
 * Runs one tween per component, tied to the component's life. The start step calls Restart, which
 * kills the old tween, lets Begin put the object at `start` and make the new one, and then applies
 * the loop, delay and ease fields; enabling and disabling play and pause it.
 */
#include "host/ui/tween_components.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

namespace Telvar {

using namespace engine;

template <class Value>
void TweenComponent<Value>::Describe(Fields<TweenComponent>& fields) {
    fields.Add("start", &TweenComponent::start)
        .Add("end", &TweenComponent::end)
        .Add("delay", &TweenComponent::delay)
        .Add("dulation", &TweenComponent::dulation)
        .Add("loops", &TweenComponent::loops)
        .Add("loopType", &TweenComponent::loopType)
        .Add("ease", &TweenComponent::ease);
}

template <class Value>
void TweenComponent<Value>::Restart() {
    Stop();
    tw = Begin();
    // The fields are read only during Restart, so later changes to them wait for the next one.
    tw->SetLoops(loops, loopType).SetDelay(delay).SetEase(ease);
}

template <class Value>
void TweenComponent<Value>::Play() {
    if (tw) tw->Play();
}

template <class Value>
void TweenComponent<Value>::Pause() {
    if (tw) tw->Pause();
}

template <class Value>
void TweenComponent<Value>::Stop() {
    if (const Ref<Tween> running = std::exchange(tw, nullptr)) running->Kill();
}

// The template's bodies are in this source file, so another Value type needs a line here and its
// extern twin in the header.
template class TweenComponent<float>;
template class TweenComponent<Vector3>;

static const RegisterComponent<TweenAlpha> kAlphaRegistration;
static const RegisterComponent<TweenPosition> kPositionRegistration;
static const RegisterComponent<TweenRotate> kRotateRegistration;
static const RegisterComponent<TweenScale> kScaleRegistration;

Ref<Tween> TweenAlpha::Begin() {
    const Ref<CanvasGroup> group = Owner().GetOrAddComponent<CanvasGroup>();
    group->SetAlpha(start);
    return tweens::Fade(*group, end, dulation);
}

Ref<Tween> TweenPosition::Begin() {
    GetTransform().SetLocalPosition(start);
    return tweens::LocalMove(GetTransform(), end, dulation);
}

Ref<Tween> TweenRotate::Begin() {
    GetTransform().SetLocalEulerAngles(start);
    // Under a parent turned by 90 degrees about z, a local start of 0 is already 90 in the world,
    // so the default end leaves nothing to turn.
    return tweens::Rotate(GetTransform(), end, dulation);
}

Ref<Tween> TweenScale::Begin() {
    GetTransform().SetLocalScale(start);
    return tweens::Scale(GetTransform(), end, dulation);
}

}  // namespace Telvar
