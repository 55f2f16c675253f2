#pragma once

#include "engine/ui/slider.h"

namespace Telvar::engine::ui {

/// Moves a content rectangle behind a view by drag, wheel, inertia and scroll bars. It clips nothing: that
/// is for a Mask.
class ScrollView final : public EventReceiver {
public:
    struct ScrollEvent final : Event<Vector2> {};

    static void Describe(Fields<ScrollView>& fields);

    Ref<RectTransform> content;   ///< The rectangle that moves.
    Ref<RectTransform> viewport;  ///< Its own rectangle when there is none.
    bool horizontal = true;       ///< Whether it moves sideways.
    bool vertical = true;         ///< Whether it moves up and down.
    float elasticity = 0.1f;      ///< The seconds it takes to spring back; at 0 it never passes its ends.
    bool inertia = true;          ///< Whether it glides on after a drag.
    float glide = 0.135f;         ///< The share of the velocity that is left after a second.
    float wheelStep = 40;         ///< Units for one notch of the wheel.
    /// How fast the content is moving, in units a second.
    Vector2 velocity;

    /// Gets the normalized position in the late step, when the content has moved or either size changed.
    Ref<ScrollEvent> onValueChanged = MakeRef<ScrollEvent>();

    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right one. Content that fits the view
    /// is at (0, 1).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float fraction);

    const Ref<ScrollBar>& Bar(Axis axis) const { return bars_[axis]; }
    void SetBar(Axis axis, Ref<ScrollBar> bar);

    /// Ends the glide at once.
    void StopMovement() { velocity = {}; }

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;

private:
    /// The view and the content, in the view's space.
    struct Extent {
        Rect view, content;

        /// The move that brings the content back over the view, after a move by `shift`.
        Vector2 Correction(Vector2 shift = {}) const;
        bool operator==(const Extent&) const = default;
    };

    void LateStep() override;
    void DisableStep() override;
    void Release() override { bars_ = {}; }

    const RectTransform& View() const { return viewport ? *viewport : Rectangle(); }
    Extent Measure() const;
    Vector2 Allowed(Vector2 move) const { return {horizontal ? move.x : 0, vertical ? move.y : 0}; }
    void MoveBy(Vector2 move);
    void Grasp(const PointerEventData& pointer);
    void Drag(const PointerEventData& pointer);
    void TurnWheel(Vector2 notches);
    void Coast(float seconds);
    void Report(const Extent& extent);
    Callback<float> BarListener(Axis axis);
    template <Axis kAxis>
    void FollowBar(float value);

    std::array<Ref<ScrollBar>, 2> bars_;
    bool dragging_ = false;
    bool movingBars_ = false;
    Vector2 pointer_;    ///< Where the drag last was, in the view's space.
    Vector2 overshoot_;  ///< How far past an end the drag has pulled, before the damping.
    Vector2 dragged_;    ///< In this frame.
    Extent reported_;
};

}  // namespace Telvar::engine::ui
