#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"

// Components that place their element by another.

namespace Telvar {

/// Keeps its element beside a target: left or right with their tops aligned, above or below with their left
/// edges aligned.
class UIWrapAutoAligning final : public engine::ui::Element {
public:
    /// Where the element goes by the target.
    enum class eDirection {
        Left = 1,  ///< Left of it, with their tops aligned.
        Right,     ///< Right of it, with their tops aligned.
        Top,       ///< Above it, with their left edges aligned.
        Bottom,    ///< Below it, with their left edges aligned.
    };

    static void Describe(engine::Fields<UIWrapAutoAligning>& fields);

    Ref<engine::Transform> TargetTrans;  ///< What it keeps the element beside; without one nothing moves.
    eDirection Direction = eDirection::Right;  ///< Any other value puts the element at the world's origin.
    float offsetX = 0;                         ///< To the left for Left and Top, otherwise to the right.
    float offsetY = 0;                         ///< Upward, for every direction.
    bool bUpdate = true;                       ///< In every frame, and not only at the start.

    void AutoAligning();  ///< Places the element once, at once.

private:
    void StartStep() override { AutoAligning(); }
    void FrameStep() override;
};

/// Keeps its element, a child of a layer, on a target's centre. It is invisible until it is first placed.
class UIWrapUpdatePos final : public engine::ui::Element {
public:
    static void Describe(engine::Fields<UIWrapUpdatePos>& fields);

    bool mbIsMove = false;    ///< By a tween, and not at once.
    float mfMoveTime = 0.5f;  ///< The seconds of such a tween.

    /// Follows `tagTrans` in the space of `layer`, and hides the element until it is placed.
    void SetTarget(Ref<engine::Transform> layer, Ref<engine::Transform> tagTrans);

    /// Follows the middle of the target's top edge instead.
    void SetCenter(bool bIsTop) { mbIsTop = bIsTop; }

    /// Puts the element at the target's corner that faces the layer's origin.
    void SetbIsUseQuadrant(bool bIsUse) { mbIsUseQuadrant = bIsUse; }

    /// Places the element on the target, and shows it; without a target and a layer it does nothing.
    void FrameStep() override;

private:
    Vector2 QuadrantOffset(Vector2 point) const;

    Ref<engine::CanvasGroup> mSourCavas;
    Ref<engine::Transform> mTrans;
    Ref<engine::Transform> mLayer;
    bool mbIsTop = false;
    bool mbIsUseQuadrant = false;
};

}  // namespace Telvar
