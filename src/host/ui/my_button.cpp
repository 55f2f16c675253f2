/*
 * Filters pointer events through the follow gates and the guide's state, then passes them to
 * script callbacks and the scale animation. Each pointer handler asks its gate before the base
 * button's handling, and calls the scripts after it. The guide and gate settings are static, so
 * one change affects every button. Losing focus or being disabled during a press goes through
 * EndPress, which supplies the missing release.
 */
#include "host/ui/my_button.h"

#include <algorithm>

#include "base/scope.h"
#include "engine/scene/component_type.h"
#include "engine/tween/shortcuts.h"

namespace Telvar {
namespace {

const engine::RegisterComponent<MyButton> kRegistration;

// A gate that is left over from before a script restart would answer 0 for ever, so it counts as unset.
bool Passes(const MyButton::FollowCheck& gate, MyButton::PointerEventData& e) {
    const auto isExpired = [](const Ref<DelegateTarget>& entry) { return entry->IsExpired(); };
    // An unset gate has no entries, for which all_of is true, so it lets the event through.
    return !MyButton::bIsFollowing || std::ranges::all_of(gate.InvocationList(), isExpired) || gate(&e) != 0;
}

}  // namespace

void MyButton::Describe(engine::Fields<MyButton>& fields) {
    fields.Inherit<Button>()
        .Add("buttonSound", &MyButton::buttonSound)
        .Add("bIsGuideClick", &MyButton::bIsGuideClick)
        .Add("child", &MyButton::child)
        .Add("scale", &MyButton::scale)
        .Add("largeDuration", &MyButton::largeDuration)
        .Add("smallDuration", &MyButton::smallDuration);
}

void MyButton::OnPointerDown(PointerEventData& e) {
    isPress = true;
    if (!Passes(FollowDownAction, e)) return;
    Button::OnPointerDown(e);
    // Listeners called by the base button may have destroyed this one.
    if (!IsAlive()) return;
    mEventData = &e;
    ScaleTo(scale, largeDuration * 0.5f);
    cs_pointDownAction(&e);
}

void MyButton::OnPointerUp(PointerEventData& e) {
    isPress = false;
    if (!Passes(FollowUpAction, e) || !IsAlive()) return;
    Button::OnPointerUp(e);
    if (bIsStayInGuide && !IsGuideTarget() && targetButtonName != EVERY_EVENT && !bIsGuideClick) return;
    ScaleTo(1, smallDuration);
    cs_guideUpAction(&e);
    if (!cs_pointUpAction) return;
    cs_pointUpAction(&e);
    TellSmartGuide();
}

void MyButton::OnPointerClick(PointerEventData& e) {
    if (!e.SelectedObject() || !Passes(FollowClickAction, e)) return;
    Button::OnPointerClick(e);
    if (!cs_clickAction) return;

    const bool isTarget = bIsStayInGuide && IsGuideTarget();
    // The count is shared by all buttons. With the guide running, the first click on the target
    // makes it 1 and counts as guided; a second makes it 2 and reaches `cs_clickAction` only with
    // `bIsGuideClick`. A handled click on another button sets it back to 0.
    buttonIndex = isTarget ? Truncate(buttonIndex + 1.0) : 0;
    const bool isGuided = isTarget && buttonIndex <= 1;
    if (!bIsStayInGuide || isGuided || bIsGuideClick) Click(e);
    if (isGuided) cs_guideClickAction(&e);
}

void MyButton::Click(PointerEventData& e) {
    {
        const ScopedValue real(isRealClick, true);
        cs_clickAction(&e);
    }
    TellSmartGuide();
}

void MyButton::TellSmartGuide() const {
    if (IsAlive()) Common::CheckSmartGuide(&GetTransform());
}

void MyButton::ScaleTo(float size, float seconds) {
    if (scale == 1) return;
    const Ref<engine::Transform> target = child ? child : &GetTransform();
    // Without this, a release during the growing would leave two tweens setting the same scale.
    ClearScaleTween();
    scaleTween = engine::tweens::UniformScale(*target, size, seconds);
}

void MyButton::ClearScaleTween() {
    if (const Ref<engine::Tween> tween = std::exchange(scaleTween, nullptr)) tween->Kill();
}

void MyButton::ResetSize() {
    Rectangle().SetSizeDelta(engine::RectTransform::Require(*child).SizeDelta());
}

void MyButton::EnableStep() {
    Button::EnableStep();
    if (scale != 1) Rectangle().SetPivot(Vector2(0.5f));
}

void MyButton::StartStep() {
    automaticNavigation = false;
    leftNeighbor = rightNeighbor = upperNeighbor = lowerNeighbor = nullptr;
    // A scale of 0.9 becomes 1.1, while exactly 1 is kept.
    if (scale < 1) scale = 1.1f;
}

void MyButton::FocusStep(bool focused) {
    Button::FocusStep(focused);
    if (!focused) EndPress();
}

void MyButton::DisableStep() {
    Button::DisableStep();
    EndPress();
}

void MyButton::EndPress() {
    // The local reference keeps the event data alive while callbacks run, even if they cause
    // Release to clear `mEventData`. OnPointerUp clears `isPress`, so a lost focus followed by
    // disabling ends the press once.
    if (const Ref<PointerEventData> press = mEventData; press && isPress) OnPointerUp(*press);
}

void MyButton::DestructionStep() {
    // This replaces the step of Scripted, so the functions must be released here.
    DisposeLuaFunction();
    ClearScaleTween();
}

void MyButton::Release() {
    cs_guideUpAction = cs_pointUpAction = cs_pointDownAction = cs_clickAction = cs_guideClickAction = nullptr;
    mEventData = nullptr;
}

}  // namespace Telvar
