/*
 * Arranges the children of a padded rectangle as a stack or as a grid of equal cells. A group
 * reports through Wish the size it would like along one axis, and Apply then places its members
 * along that axis. The stack collects its members' wishes, joins them into a total and cuts the
 * room into slots by ShareOf, while the grid works from its member count and cell size. Widths
 * have to be settled first, because a grid without fixed columns derives its rows from the width
 * of its rectangle.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<StackLayout> kStack;
const RegisterComponent<GridLayout> kGrid;

/// A member's length when its group, which wishes for `total`, has that much room. All get their minimum,
/// then their preferred length, and the flexible ones share the rest.
float ShareOf(const SizeWish& member, const SizeWish& total, float room) {
    // With a total minimum of 50, a total preferred of 150 and room for 100, the fraction is 0.5,
    // so a member that wants 20 to 60 gets 40.
    const float length =
        Lerp(member.min, member.preferred, (room - total.min) / (total.preferred - total.min));
    // Room of 200 against a preferred total of 150 leaves 50 to spare, of which a member with 1 of
    // 2 flexible parts gets 25.
    const float spare = std::max(room - total.preferred, 0.0f);
    return length + (total.flexible > 0 ? spare * member.flexible / total.flexible : 0);
}

}  // namespace

void PaddedLayout::Describe(Fields<PaddedLayout>& fields) {
    fields.Add("padding", &PaddedLayout::padding).Add("alignment", &PaddedLayout::alignment);
}

float PaddedLayout::Start(Axis axis, float length) const {
    // The margins are stored as left, bottom, right, top, so the leading one is x across and w
    // down. With a left margin of 10, 80 left over and a leading share of 0.5, the content starts
    // at 50.
    return (axis == kHorizontal ? padding.x : padding.w) +
           (Room(axis) - length) * LeadingShare(alignment)[axis];
}

void StackLayout::Describe(Fields<StackLayout>& fields) {
    fields.Inherit<PaddedLayout>()
        .Add("vertical", &StackLayout::vertical)
        .Add("spacing", &StackLayout::spacing)
        .Add("controlWidth", &StackLayout::controlWidth)
        .Add("controlHeight", &StackLayout::controlHeight)
        .Add("expandWidth", &StackLayout::expandWidth)
        .Add("expandHeight", &StackLayout::expandHeight);
}

std::vector<SizeWish> StackLayout::WishesOf(const std::vector<RectTransform*>& members, Axis axis) const {
    std::vector<SizeWish> wishes;
    for (const RectTransform* member : members) {
        const float length = member->Size()[axis];
        // On an axis the group does not control, the present size is both minimum and preferred,
        // so sharing out the room neither shrinks nor stretches the child.
        SizeWish wish = Controls(axis) ? LayoutUtility::WishOf(*member, axis) : SizeWish{length, length, 0};
        if (axis == kHorizontal ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
        wishes.push_back(wish);
    }
    return wishes;
}

SizeWish StackLayout::Total(const std::vector<SizeWish>& wishes, Axis axis) const {
    // Along the stack the lengths add up, and across it the largest one decides.
    const auto join = [&](float a, float b) { return IsAlong(axis) ? a + b : std::max(a, b); };
    // Three children with a spacing of 10 have gaps of 20. The test for empty matters because
    // size() is unsigned, and 0 - 1 would wrap to a huge number.
    const float gaps = IsAlong(axis) && !wishes.empty() ? spacing * (wishes.size() - 1) : 0;
    SizeWish total{gaps, gaps, 0};
    for (const SizeWish& wish : wishes) {
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred),
                 join(total.flexible, wish.flexible)};
    }
    return total;
}

std::optional<SizeWish> StackLayout::Wish(Axis axis) const {
    const SizeWish total = Total(WishesOf(Members(), axis), axis);
    return SizeWish{total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void StackLayout::Apply(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const std::vector<SizeWish> wishes = WishesOf(members, axis);
    const SizeWish total = Total(wishes, axis);
    // Weighing the total against itself gives the length of the whole content. If anything is
    // flexible it takes up all spare room, and the alignment has nothing left to shift.
    float next = Start(axis, ShareOf(total, total, Room(axis)));
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Along the stack a child competes with the others for the room; across it, each is
        // weighed alone against the full room.
        const float slot = ShareOf(wishes[i], IsAlong(axis) ? total : wishes[i], Room(axis));
        const float length = Controls(axis) ? slot : wishes[i].preferred;
        const float start = IsAlong(axis) ? next : Start(axis, slot);
        // A child that is not controlled keeps its length and is aligned within its slot: 60 in a
        // slot of 100 with a share of 0.5 moves in by 20.
        Place(*members[i], axis, start + (slot - length) * LeadingShare(alignment)[axis], length);
        next += slot + spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<PaddedLayout>()
        .Add("cellSize", &GridLayout::cellSize)
        .Add("spacing", &GridLayout::spacing)
        .Add("columns", &GridLayout::columns);
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The last column needs no spacing after it, so one spacing is added to the room: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps a rounding error
    // from losing a column that just fits.
    return std::max(Truncate((Room(kHorizontal) + spacing.x) / (cellSize.x + spacing.x) + 0.001f), 1);
}

float GridLayout::LengthOf(int members, Axis axis) const {
    // The formula below would make an empty grid minus one spacing wide.
    if (members == 0) return 0;
    // The rows are rounded up: with 3 columns, 6 members give 5 / 3 + 1 = 2 rows and 7 give 3.
    const int cells =
        axis == kHorizontal ? std::min(members, ColumnCount()) : (members - 1) / ColumnCount() + 1;
    return cells * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

std::optional<SizeWish> GridLayout::Wish(Axis axis) const {
    const float length = LengthOf(static_cast<int>(Members().size()), axis) + Padding(axis);
    // When the columns are free, the grid can be squeezed down to a single one, so its least width
    // is one cell.
    return SizeWish{axis == kHorizontal && columns < 1 ? cellSize.x + Padding(axis) : length, length};
}

void GridLayout::Apply(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size()), across = ColumnCount();
    const float start = Start(axis, LengthOf(count, axis));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, the member at index 4 lands in column 1 and row 1, both counted from 0.
        const int cell = axis == kHorizontal ? i % across : i / across;
        Place(*members[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace Telvar::engine::ui
