#pragma once

#include <span>

#include "native/walk_grid.h"

namespace Telvar::native {

/// Finds shortest paths of eight directions that cut no corner, by jump point search: an A* that visits only
/// the cells at which a path can have a reason to turn. Only those cells get a node, so its memory follows
/// the search and not the grid. It keeps that memory for the next search, unless a long search made it large.
class JumpSearch {
public:
    /// The grid must outlive the search.
    JumpSearch(const WalkGrid& grid, float cellWidth, float cellHeight);

    /// Both ends, which must be open, and the bends between them; empty when there is no way. The result
    /// lasts until the next search.
    std::span<const Cell> Find(Cell start, Cell goal);

private:
    /// The way from its parent runs diagonally first, and then straight.
    struct Node {
        int cell;
        float cost;
        int parent;
        std::int8_t stepX, stepY;  ///< The last step of that way.
        bool closed = false;
    };

    /// Where a cell's node is, in a table of open addressing, and its cost; a slot of an earlier search is
    /// free, so that no search needs to empty the table first.
    struct Slot {
        int cell = 0;
        std::uint32_t search = 0;
        float cost = 0;
        int node = 0;
    };

    struct Candidate {
        float estimate;
        int node;
        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    int IndexOf(Cell cell) const { return cell.y * grid_.Width() + cell.x; }
    Cell CellAt(int index) const { return {index % grid_.Width(), index / grid_.Width()}; }
    float Distance(Cell from, Cell to) const;

    void Begin(Cell start, Cell goal);
    int TakeBest();
    void Expand(int node);
    void JumpStraight(Cell from, Cell step);
    void JumpDiagonally(Cell step);
    void Reach(Cell cell, Cell step);
    Slot& SlotOf(int cell);
    void MakeSlots(std::size_t count);
    void TraceBack(int node);
    void GiveBack();
    std::size_t Footprint() const;  ///< In bytes.

    const WalkGrid& grid_;
    float costX_, costY_, costDiagonal_;

    std::vector<Node> nodes_;
    std::vector<Slot> slots_;            ///< A power of two of them, never more than half full.
    int shift_ = 0;                      ///< Takes a hash down to an index of the slots.
    std::vector<Candidate> candidates_;  ///< A heap, in which a node may be more than once.
    std::vector<Cell> path_;
    std::size_t mostKeptBytes_;
    std::uint32_t search_ = 0;
    Cell goal_;
    int current_;  ///< The node that is being expanded.
    Cell currentCell_;
};

}  // namespace Telvar::native
