#pragma once

#include "engine/ui/selectable.h"

namespace Telvar::engine::ui {

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public Behaviour {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    bool allowNone = false;  ///< Whether the one that is on may go off by itself.

    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const;
    void SetAllOff();

private:
    friend Toggle;

    void Release() override { members_.clear(); }
    void SwitchOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> members_;  ///< Those that are running.
};

class Toggle final : public Selectable {
public:
    enum class Transition { None, Fade };
    struct ChangeEvent final : Event<bool> {};

    static void Describe(Fields<Toggle>& fields);

    Ref<Graphic> graphic;  ///< The mark, shown while it is on.
    Transition transition = Transition::Fade;
    Ref<ChangeEvent> onValueChanged = MakeRef<ChangeEvent>();

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    const Ref<ToggleGroup>& Group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void Refresh() override;
    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;

private:
    friend ToggleGroup;

    void EnableStep() override;
    void DisableStep() override;

    void Switch(bool on);
    void ShowMark(float seconds);
    void JoinGroup();
    void LeaveGroup();

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace Telvar::engine::ui
