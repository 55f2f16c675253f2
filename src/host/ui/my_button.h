#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "host/ui/scripted.h"

namespace Telvar {

/// A button that grows while it is pressed, and tells scripts of its presses, releases and clicks. Scripts
/// can veto all three through the follow gates, and the tutorial guide lets only its target through.
class MyButton final : public Scripted<engine::ui::Button> {
public:
    using PointerEventData = engine::ui::PointerEventData;
    using PointerAction = engine::Callback<Ref<PointerEventData>>;

    /// 0 swallows the event.
    using FollowCheck = Delegate<int(Ref<PointerEventData>), struct FollowCheckTag>;

    static void Describe(engine::Fields<MyButton>& fields);

    /// Whether the tutorial guide runs, letting only its target's releases through.
    static inline bool bIsStayInGuide = false;
    /// Whether the follow gates are asked.
    static inline bool bIsFollowing = false;
    /// The name of the button that the guide waits for.
    static inline OptionalText targetButtonName = "";
    static inline int buttonIndex = 0;                       ///< The clicks in a row on the guide's target.
    static inline OptionalText EVERY_EVENT = "every_event";  ///< As the target, lets every release through.
    /// What `largeDuration` of a new button is.
    static inline float DEFAULT_LARGE_TIME = 0;
    /// What `smallDuration` of a new button is.
    static inline float DEFAULT_SMALL_TIME = 0;
    /// Asked before a press, a release and a click is handled; 0 swallows it.
    static inline FollowCheck FollowUpAction, FollowDownAction, FollowClickAction;

    /// Sets `bIsStayInGuide`.
    static void SetGuideState(bool bIs) { bIsStayInGuide = bIs; }
    /// Sets `bIsFollowing`.
    static void SetFollowingState(bool following) { bIsFollowing = following; }
    /// Sets `targetButtonName`.
    static void SetTargetButtonName(OptionalText name) { targetButtonName = std::move(name); }
    /// Sets `buttonIndex` back to 0.
    static void InitializeClikCount() { buttonIndex = 0; }

    int buttonSound = 0;                       ///< For scripts to read.
    bool bIsGuideClick = false;                ///< It stays usable while the guide runs.
    Ref<engine::Transform> child;              ///< What grows; the button itself when there is none.
    float scale = 1.1f;                        ///< Exactly 1 switches the animation off.
    float largeDuration = DEFAULT_LARGE_TIME;  ///< Growing takes half of it.
    /// How long shrinking back takes, in seconds.
    float smallDuration = DEFAULT_SMALL_TIME;

    /// Told of the press, release and click that pass the gates.
    PointerAction cs_guideUpAction, cs_pointUpAction, cs_pointDownAction, cs_clickAction, cs_guideClickAction;

    template <PointerAction MyButton::*kAction>
    void SetAction(const Ref<script::Function>& function) {
        Accept(this->*kAction, function);
    }

    bool isRealClick = false;  ///< While `cs_clickAction` runs.
    /// Whether it is pressed now.
    bool isPress = false;
    Ref<PointerEventData> mEventData;  ///< Of the last press that passed the follow gate.
    /// The growing or shrinking that is going on.
    Ref<engine::Tween> scaleTween;

    /// Grows, and tells `cs_pointDownAction`, when the gate lets the press through.
    void OnPointerDown(PointerEventData& e) override;
    /// Shrinks, and tells the release's actions, when the gate and the guide let it through.
    void OnPointerUp(PointerEventData& e) override;
    /// Tells `cs_clickAction`, when the gate and the guide let the click through.
    void OnPointerClick(PointerEventData& e) override;

    /// Takes the size delta of `child`.
    void ResetSize();
    /// Stops the growing or shrinking where it is.
    void ClearScaleTween();

private:
    void EnableStep() override;
    void StartStep() override;
    void FocusStep(bool focused) override;
    void DisableStep() override;
    void DestructionStep() override;
    void Release() override;

    bool IsGuideTarget() const { return Name() == targetButtonName; }
    void ScaleTo(float size, float seconds);
    void Click(PointerEventData& e);
    void TellSmartGuide() const;
    void EndPress();
};

}  // namespace Telvar
