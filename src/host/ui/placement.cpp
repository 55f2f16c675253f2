/*
 * Computes where an element belongs beside or on another, and writes it as a local position.
 * AutoAligning works from world corners and a table with one row per direction; UIWrapUpdatePos
 * converts the target's centre into its layer's space in each frame step. SetTarget must come
 * first there, since FrameStep does nothing until both layer and target are set.
 */
#include "host/ui/placement.h"

#include <glm/common.hpp>

#include "engine/scene/component_type.h"
#include "engine/tween/shortcuts.h"
#include "host/utils/common.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<UIWrapAutoAligning> kAligning;
const RegisterComponent<UIWrapUpdatePos> kFollowing;

struct Side {
    int corner;    ///< Of the target.
    Vector2 away;  ///< From there to the element's centre, in halves of its size.
    float offsetXSign;
};

// Left, Right, Top, Bottom.
constexpr Side kSides[] = {{1, {-1, -1}, -1}, {2, {1, -1}, 1}, {1, {1, 1}, -1}, {0, {1, -1}, 1}};

}  // namespace

void UIWrapAutoAligning::Describe(Fields<UIWrapAutoAligning>& fields) {
    fields.Add("TargetTrans", &UIWrapAutoAligning::TargetTrans)
        .Add("Direction", &UIWrapAutoAligning::Direction)
        .Add("offsetX", &UIWrapAutoAligning::offsetX)
        .Add("offsetY", &UIWrapAutoAligning::offsetY)
        .Add("bUpdate", &UIWrapAutoAligning::bUpdate);
}

void UIWrapAutoAligning::AutoAligning() {
    if (!TargetTrans) return;
    RectTransform& element = Rectangle();
    const std::vector<Vector3> own = Common::GetWorldCorners(element);
    const std::vector<Vector3> target = Common::GetWorldCorners(*TargetTrans);
    element.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    // The position set below is meant for the element's centre, so the pivot has to be there too.
    element.SetPivot(Vector2(0.5f));
    if (Direction < eDirection::Left || Direction > eDirection::Bottom) return element.SetPosition({});

    // The check above leaves 1 to 4, so the row is 0 to 3. For Right, a target corner at (300,
    // 200) and an own size of 100 by 40 give a centre of (350, 180), with both tops at 200.
    const Side& side = kSides[static_cast<int>(Direction) - 1];
    const Vector2 size = glm::abs(own[3] - own[1]);
    Vector3 center = target[side.corner] + Vector3(side.away * size / 2.0f, 0);
    if (const Transform* parent = element.Parent()) center = parent->InverseTransformPoint(center);
    // Added after the conversion, the offsets are in the parent's units.
    element.SetLocalPosition(center + Vector3(side.offsetXSign * offsetX, offsetY, 0));
}

void UIWrapAutoAligning::FrameStep() {
    if (bUpdate) AutoAligning();
}

void UIWrapUpdatePos::Describe(Fields<UIWrapUpdatePos>& fields) {
    fields.Add("mbIsMove", &UIWrapUpdatePos::mbIsMove).Add("mfMoveTime", &UIWrapUpdatePos::mfMoveTime);
}

void UIWrapUpdatePos::SetTarget(Ref<Transform> layer, Ref<Transform> tagTrans) {
    mTrans = std::move(tagTrans);
    mLayer = std::move(layer);
    mSourCavas = GetComponent<CanvasGroup>();
    if (mSourCavas) mSourCavas->SetAlpha(0);
}

void UIWrapUpdatePos::FrameStep() {
    if (!mLayer || !mTrans) return;
    Vector3 point = mLayer->InverseTransformPoint(Common::GetCenter(*mTrans, mbIsTop));
    if (mbIsUseQuadrant) point += Vector3(QuadrantOffset(point), 0);
    if (mbIsMove) {
        tweens::LocalMove(GetTransform(), point, mfMoveTime);
    } else {
        GetTransform().SetLocalPosition(point);
    }
    if (mSourCavas) mSourCavas->SetAlpha(1);
}

Vector2 UIWrapUpdatePos::QuadrantOffset(Vector2 point) const {
    // A point at (200, -100), a target of 80 by 40 and an element of 20 by 20 give (-50, 30),
    // towards the origin. A point on an axis lies in no quadrant and gets the same direction, left
    // and up.
    const Vector2 way = point.x == 0 || point.y == 0 ? Vector2(-1, 1) : -glm::sign(point);
    return way * (RectTransform::Require(*mTrans).SizeDelta() + Rectangle().SizeDelta()) / 2.0f;
}

}  // namespace Telvar
