#pragma once

#include <array>

#include "base/delegate.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {

/// Indexes a Vector2.
enum Axis { kHorizontal, kVertical };

/// A transform with a rectangle, which follows the rectangle of its parent.
///
/// The anchors are two points of the parent's rectangle, as fractions of its size. The size delta is what
/// this rectangle is larger than the one between them. The pivot, a fraction of this rectangle, is the
/// transform's origin; the anchored position is its offset from the same fraction between the anchors.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Null for a plain transform.
    static RectTransform* Of(const SceneObject& object);
    static RectTransform* Of(const Transform& transform) { return Of(transform.Owner()); }

    /// Throws InvalidCastError for a plain transform.
    static RectTransform& Require(const Transform& transform);

    /// The lower left anchor, a point of the parent's rectangle as fractions of its size from its lower left
    /// corner. (0.5, 0.5) at first, the parent's centre.
    Vector2 AnchorMin() const { return anchorMin_; }
    /// The upper right anchor, in the same fractions. The part of the parent's rectangle between the two
    /// anchors is what this rectangle grows and shrinks with; where they are one point, its size stays.
    Vector2 AnchorMax() const { return anchorMax_; }
    /// The point of this rectangle, as fractions of its size from its lower left corner, that is its origin:
    /// it turns and scales about that point, and `anchoredPosition` places it. (0.5, 0.5) at first.
    Vector2 Pivot() const { return pivot_; }
    /// Where the pivot lies, in units of the parent, from the point between the anchors at the pivot's
    /// fractions: from the anchor itself where the two are one point. (0, 0) at first.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    /// How much wider and higher the rectangle is than the part of the parent between the anchors: its very
    /// size where the two are one point. (100, 100) at first.
    Vector2 SizeDelta() const { return sizeDelta_; }

    /// Each leaves the other four as they are. Numbers that are not finite are an ArgumentError.
    void SetAnchorMin(Vector2 anchor) { Set(anchorMin_, anchor); }
    void SetAnchorMax(Vector2 anchor) { Set(anchorMax_, anchor); }
    void SetPivot(Vector2 pivot) { Set(pivot_, pivot); }
    void SetAnchoredPosition(Vector2 position) { Set(anchoredPosition_, position); }
    void SetSizeDelta(Vector2 delta) { Set(sizeDelta_, delta); }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetLocalPosition(const Vector3& position) override;

    /// From the lower left anchor to the lower left corner.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    /// From the upper right anchor to the upper right corner.
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    Vector2 Size() const { return size_; }

    /// Chooses the size delta that gives this length with the anchors as they are.
    void SetLength(Axis axis, float length);

    /// In its own space.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    /// The corners in the world, bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// Notes that something on the object looks different, for the canvas above it.
    static void MarkChanged(const SceneObject& object);

    /// Whether anything on or below it was marked since the last call.
    bool TakeChanged() { return std::exchange(changed_, false); }

    /// Tells the UI elements about the rectangles that have changed since the last call, which is part of
    /// the UI's rebuild. False when there was none.
    static bool DeliverNotices();

    /// Fires for a rectangle that a layout is about to arrange again.
    using ReapplyCallback = Delegate<void(Ref<RectTransform>), struct ReapplyTag>;
    /// Raised with each rectangle whose layout is due, just before the layout is applied to it.
    static inline ReapplyCallback reapplyDrivenProperties;

private:
    void ParentChanged() override;
    void Moved() override { MarkChanged(Owner()); }
    void ChildrenChanged() override;

    void Set(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Arrange();
    void PostNotice(bool& notice);

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100};

    Vector2 size_{100};
    Rect announced_;  ///< The rectangle that its children and elements last heard of.
    bool anchored_ = false;
    bool changed_ = true;
    bool resizeNotice_ = false;
    bool childrenNotice_ = false;
};

}  // namespace Telvar::engine
