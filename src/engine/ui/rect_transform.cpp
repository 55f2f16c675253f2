/*
 * Keeps a rectangle in step with its parent's. A change to an anchor, the pivot, the size delta or
 * the anchored position leads to Arrange, which derives the size and local position and goes on to
 * the children if the rectangle itself differs. Elements are not told during that walk: notices
 * are queued, and DeliverNotices later turns them into layout requests and RectResized calls.
 */
#include "engine/ui/rect_transform.h"

#include <glm/common.hpp>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/element.h"
#include "engine/ui/rebuild.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<RectTransform> kRegistration;

struct Noticed : std::vector<Ref<RectTransform>> {};

/// Rectangles multiply down the tree. Within this bound no product of two numbers overflows.
Vector2 Bounded(Vector2 value) {
    // Two numbers at the bound multiply to 1e30, well below the float limit of about 3.4e38.
    return glm::clamp(value, -1e15f, 1e15f);
}

}  // namespace

// The anchored position comes last, so that it holds over a local position.
void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Inherit<Transform>()
        .Add("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Add("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Add("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Add("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Add("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    Transform& transform = object.GetTransform();
    // The class is final, so comparing the exact type is enough for the cast.
    const bool isRect = transform.GetType().type == &TypeOf<RectTransform>();
    return isRect ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform& RectTransform::Require(const Transform& transform) {
    RectTransform* rectangle = Of(transform);
    if (!rectangle) throw InvalidCastError("\"{}\" has no rectangle transform", transform.Name());
    return *rectangle;
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    if (!IsFinite(Vector3(value, 0))) throw ArgumentError("the rectangle of \"{}\" must be finite", Name());
    // Setting the value it already has costs nothing; finite numbers beyond the bound are clamped,
    // not refused.
    if (std::exchange(field, Bounded(value)) != value) Arrange();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    if (position == LocalPosition()) return;
    Transform::SetLocalPosition(position);
    // The move is carried back into the anchored position, or the next Arrange would undo it. With
    // the anchor point at 50, a local position of 70 is stored as 20.
    anchoredPosition_ = Bounded(Vector2(position) - AnchorPoint(ParentRect()));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size delta goes first because the next line reads it. Offsets of 10 and 110 with a pivot
    // of 0.5 give a delta of 100 and an anchored position of 60.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::SetLength(Axis axis, float length) {
    Vector2 delta = sizeDelta_;
    // In a parent 400 wide with anchors at 0 and 0.5, 200 lies between them, so a length of 250
    // needs a delta of 50.
    delta[axis] = length - ParentRect().Size()[axis] * (anchorMax_ - anchorMin_)[axis];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const Vector2 min = LocalRect().Min(), max = LocalRect().Max();
    return {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    const RectTransform* rectangle = parent ? Of(*parent) : nullptr;
    return rectangle ? rectangle->LocalRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // For a parent that starts at -200 and is 400 wide, anchors at 0.25 and 0.75 with a pivot of
    // 0.5 give the fraction 0.5 and so the point 0.
    return parent.Min() + parent.Size() * Bounded(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::ParentChanged() {
    // The first time, it has just taken the place of a plain transform, and stays where that was.
    if (!std::exchange(anchored_, true)) {
        // This is the sum in Arrange solved for the anchored position, so that the call below
        // arrives at the same place.
        anchoredPosition_ = Bounded(Vector2(LocalPosition()) - AnchorPoint(ParentRect()));
    }
    Arrange();
    MarkChanged(Owner());
}

void RectTransform::Arrange() {
    const Rect parent = ParentRect();
    size_ = Bounded(parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_);
    const Vector3 position(AnchorPoint(parent) + anchoredPosition_, LocalPosition().z);
    // The base class's setter is called by name, because the override here would rewrite the
    // anchored position. The z coordinate is kept as it was.
    if (position != LocalPosition()) Transform::SetLocalPosition(position);
    // Children depend only on this local rectangle, so a mere move ends here and the walk goes
    // down only when the size or pivot changed it.
    if (std::exchange(announced_, LocalRect()) == LocalRect()) return;

    PostNotice(resizeNotice_);
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (RectTransform* rectangle = Of(*child)) rectangle->Arrange();
    }
}

void RectTransform::ChildrenChanged() {
    PostNotice(childrenNotice_);
}

void RectTransform::MarkChanged(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        // The whole chain of parents is marked, since TakeChanged clears the flag of one rectangle
        // only.
        if (RectTransform* rectangle = Of(*each)) rectangle->changed_ = true;
    }
}

// Elements may call scripts, which must not happen in the middle of a walk over the tree. Those of an
// inactive object need no notice: they start afresh when they are enabled.
void RectTransform::PostNotice(bool& notice) {
    if (!Owner().IsActiveInHierarchy()) return;
    MarkChanged(Owner());
    // Either flag means that the rectangle is already queued. The test must come before the flag
    // is set, as `notice` is one of the two.
    if (!resizeNotice_ && !childrenNotice_) Immortal<Noticed>().emplace_back(this);
    notice = true;
    ui::JoinFrames();
}

bool RectTransform::DeliverNotices() {
    if (Immortal<Noticed>().empty()) return false;
    // Taking the whole list first leaves notices posted by the elements below for the next call.
    for (const Ref<RectTransform>& rectangle : std::exchange(Immortal<Noticed>(), {})) {
        if (!rectangle) continue;
        // Both flags are cleared before anything is called, so that a change made in response can
        // queue the rectangle again.
        const bool resized = std::exchange(rectangle->resizeNotice_, false);
        const bool childrenChanged = std::exchange(rectangle->childrenNotice_, false);
        if (resized) ui::RequestLayout(rectangle->Owner());
        if (childrenChanged) ui::RequestLayoutOfChildren(rectangle->Owner());
        if (!resized) continue;
        for (const Ref<ui::Element>& element : rectangle->Owner().GetComponents<ui::Element>()) {
            // Each element is tested just before its call, since an earlier one may have stopped
            // it.
            if (element && element->IsRunning()) RunLogged([&] { element->RectResized(); });
        }
    }
    return true;
}

}  // namespace Telvar::engine
