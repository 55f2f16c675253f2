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
    /// Switches every toggle of the group off, even where allowNone is false.
    void SetAllOff();

private:
    friend Toggle;

    void Release() override { members_.clear(); }
    void SwitchOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> members_;  ///< Those that are running.
};

class Toggle final : public Selectable {
public:
    /// How the mark comes and goes: at once, or fading.
    enum class Transition { None, Fade };
    struct ChangeEvent final : Event<bool> {};

    static void Describe(Fields<Toggle>& fields);

    Ref<Graphic> graphic;                                      ///< The mark, shown while it is on.
    Transition transition = Transition::Fade;                  ///< How the mark comes and goes.
    Ref<ChangeEvent> onValueChanged = MakeRef<ChangeEvent>();  ///< With the new state, when it changes.

    /// Whether it is on; switching one of a group on switches the others off.
    bool IsOn() const { return on_; }
    void SetOn(bool on);

    /// The group that it is one of, if any.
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
