#pragma once

#include <span>

#include "native/walk_grid.h"

namespace Telvar::native {

/// Finds shortest paths of eight directions that cut no corner, by jump point search: an A* that visits only
/// the cells at which a path can have a reason to turn. It keeps its memory from one search to the next.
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
        std::uint32_t search = 0;  ///< The rest holds only during that search.
        float cost = 0;
        int parent = 0;
        std::int8_t stepX = 0, stepY = 0;  ///< The last step of that way.
        bool closed = false;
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
    void Expand(int index);
    void JumpStraight(Cell from, Cell step);
    void JumpDiagonally(Cell step);
    void Reach(Cell cell, Cell step);
    void TraceBack(Cell start);

    const WalkGrid& grid_;
    float costX_, costY_, costDiagonal_;

    std::vector<Node> nodes_;
    std::vector<Candidate> candidates_;  ///< A heap, in which a node may be more than once.
    std::vector<Cell> path_;
    std::uint32_t search_ = 0;
    Cell goal_;
    Cell current_;  ///< The node that is being expanded.
};

}  // namespace Telvar::native
