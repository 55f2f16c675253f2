#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace Telvar::engine::ui {

/// An element whose settings bear on layout.
class LayoutPart : public Element {
public:
    /// Call this after writing one of its fields.
    void SetLayoutDirty();

protected:
    void EnableStep() override { SetLayoutDirty(); }
    void DisableStep() override { SetLayoutDirty(); }
};

/// Wishes that hold over those of the object's graphic or group.
class LayoutElement final : public LayoutPart {
public:
    static void Describe(Fields<LayoutElement>& fields);

    /// These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0
    /// leaves that one to them.
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
    bool ignoreLayout = false;  ///< The parent's group leaves the object alone.

    void SetPreferredSize(Vector2 size);

    std::optional<SizeWish> Wish(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
};

/// Sets rectangles. All widths are set before any height, which may depend on them.
class Layout : public LayoutPart {
public:
    virtual void Apply(Axis axis) = 0;
};

/// Gives its own rectangle the preferred size.
class SizeFitter final : public Layout {
public:
    static void Describe(Fields<SizeFitter>& fields);

    /// These make the rectangle take its preferred size along that axis.
    bool fitWidth = false;
    bool fitHeight = false;

    void Apply(Axis axis) override;
};

/// Arranges its children.
class LayoutGroup : public Layout {
protected:
    /// The active children that take part.
    std::vector<RectTransform*> Members() const;

    /// `start` counts from the group's left or top edge.
    static void Place(RectTransform& member, Axis axis, float start, float length);
};

struct LayoutUtility {
    /// What the object's elements ask for together. No number is below 0.
    static SizeWish WishOf(const RectTransform& rectangle, Axis axis);

    /// What `property` gives for the object's running elements that take part in layout, as a layout weighs
    /// their wishes: of those of the highest priority, where a `LayoutElement` comes first, the largest.
    /// Numbers below 0 count for nothing, and with none left it is `fallback`.
    static float GetProperty(const RectTransform& rectangle, const Func<float, Ref<Element>>& property,
                             float fallback);

    /// Applies the layouts on the object and in the groups below it, at once.
    static void Apply(RectTransform& root);
};

}  // namespace Telvar::engine::ui
