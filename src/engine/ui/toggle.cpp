/*
 * Keeps a toggle's state, its mark and its group in step. Clicks, submits and callers go through
 * SetOn, which refuses what the group forbids; Switch then makes the change, has the group switch
 * off the others and fires the event last. The group calls Switch directly, since SetOn refuses to
 * switch off where allowNone is false. A toggle joins its group when it is enabled and leaves when
 * it is disabled.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Toggle> kToggle;
const RegisterComponent<ToggleGroup> kGroup;

}  // namespace

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowNone", &ToggleGroup::allowNone);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(members_, [](const Ref<Toggle>& each) { return each->IsOn(); });
    return found == members_.end() ? nullptr : *found;
}

void ToggleGroup::SetAllOff() {
    SwitchOffAllBut(nullptr);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
    // Works on a copy, as listeners run by Switch may join or leave the group meanwhile. They may
    // also switch toggles, so IsOn is tested at each turn.
    for (const Ref<Toggle>& member : std::vector(members_)) {
        if (member && member.Get() != kept && member->IsOn()) RunLogged([&] { member->Switch(false); });
    }
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>()
        .Add("isOn", &Toggle::on_)
        .Add("graphic", &Toggle::graphic)
        .Add("transition", &Toggle::transition)
        .Add("group", &Toggle::group_)
        .Add("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
    // In such a group, clicking the toggle that is on does nothing.
    const bool mustStayOn = group_ && IsRunning() && !group_->allowNone;
    if (on != on_ && (on || !mustStayOn)) Switch(on);
}

void Toggle::Switch(bool on) {
    // Set before the others go off, so that their listeners already see this one on.
    on_ = on;
    ShowMark(transition == Transition::Fade ? fadeDuration : 0);
    if (on && group_ && IsRunning()) group_->SwitchOffAllBut(this);
    // A listener of another member may have switched it back, and has then told of that itself.
    if (on_ == on) Fire(onValueChanged, on);
}

void Toggle::ShowMark(float seconds) {
    if (graphic) graphic->FadeTint({1, 1, 1, on_ ? 1.0f : 0.0f}, seconds);
}

void Toggle::Refresh() {
    Selectable::Refresh();
    ShowMark(0);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Must come before group_ changes, or the old group would keep this toggle.
    LeaveGroup();
    group_ = std::move(group);
    if (IsRunning()) JoinGroup();
}

void Toggle::JoinGroup() {
    if (!group_) return;
    group_->members_.emplace_back(this);
    if (on_) group_->SwitchOffAllBut(this);
}

void Toggle::LeaveGroup() {
    // No other toggle takes over, so a group can be left with none on even where allowNone is
    // false.
    if (group_) std::erase(group_->members_, Ref(this));
}

bool Toggle::Wants(EventKind kind) const {
    return kind == EventKind::PointerClick || kind == EventKind::Submit || Selectable::Wants(kind);
}

void Toggle::Receive(EventKind kind, EventData& data) {
    if (kind == EventKind::PointerClick ? AsUsablePointer(data) != nullptr
                                        : kind == EventKind::Submit && IsUsable()) {
        SetOn(!on_);
    } else {
        Selectable::Receive(kind, data);
    }
}

void Toggle::EnableStep() {
    Selectable::EnableStep();
    JoinGroup();
}

void Toggle::DisableStep() {
    LeaveGroup();
    Selectable::DisableStep();
}

}  // namespace Telvar::engine::ui
