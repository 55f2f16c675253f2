#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace Telvar::engine::ui {

/// A group with a margin, in which its children are aligned.
class PaddedLayout : public LayoutGroup {
public:
    static void Describe(Fields<PaddedLayout>& fields);

    Vector4 padding;  ///< Left, bottom, right, top.
    /// Where the children sit in the space left over.
    TextAlignment alignment = TextAlignment::UpperLeft;

protected:
    float Padding(Axis axis) const { return padding[axis] + padding[axis + 2]; }
    float Room(Axis axis) const { return Rectangle().Size()[axis] - Padding(axis); }

    /// Where something of that length begins, from the left or the top edge.
    float Start(Axis axis, float length) const;
};

/// A column from the top, or a row from the left.
class StackLayout final : public PaddedLayout {
public:
    static void Describe(Fields<StackLayout>& fields);

    /// Stacks the children top to bottom, or else left to right.
    bool vertical = true;
    /// Between one child and the next, in units of the canvas.
    float spacing = 0;
    bool controlWidth = false, controlHeight = false;  ///< Children are sized by their wishes.
    bool expandWidth = false, expandHeight = false;    ///< All children count as flexible.

    std::optional<SizeWish> Wish(Axis axis) const override;
    void Apply(Axis axis) override;

private:
    bool IsAlong(Axis axis) const { return vertical == (axis == kVertical); }
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    std::vector<SizeWish> WishesOf(const std::vector<RectTransform*>& members, Axis axis) const;
    SizeWish Total(const std::vector<SizeWish>& wishes, Axis axis) const;
};

/// Cells of one size, row by row from the top left.
class GridLayout final : public PaddedLayout {
public:
    static void Describe(Fields<GridLayout>& fields);

    /// Every child's size, in units of the canvas.
    Vector2 cellSize{100};
    /// Between the cells, across and down.
    Vector2 spacing;
    int columns = 0;  ///< Below 1: as many as fit.

    std::optional<SizeWish> Wish(Axis axis) const override;
    void Apply(Axis axis) override;

private:
    int ColumnCount() const;
    float LengthOf(int members, Axis axis) const;
};

}  // namespace Telvar::engine::ui
