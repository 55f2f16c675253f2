#include "native/jump_search.h"

#include <algorithm>
#include <cmath>

namespace Telvar::native {
namespace {

constexpr int kNoNode = -1;

/// Where a way that goes diagonally first turns straight.
Cell BendBetween(Cell from, Cell to) {
    const Cell offset = to - from;
    const int diagonal = std::min(std::abs(offset.x), std::abs(offset.y));
    return from + Cell{offset.x < 0 ? -1 : 1, offset.y < 0 ? -1 : 1} * diagonal;
}

}  // namespace

JumpSearch::JumpSearch(const WalkGrid& grid, float cellWidth, float cellHeight)
    : grid_(grid),
      costX_(cellWidth),
      costY_(cellHeight),
      costDiagonal_(std::hypot(cellWidth, cellHeight)),
      nodes_(std::size_t(grid.Width()) * grid.Height()) {
    // Address space only: a search touches little of it.
    candidates_.reserve(nodes_.size());
    path_.reserve(nodes_.size());
}

std::span<const Cell> JumpSearch::Find(Cell start, Cell goal) {
    Begin(start, goal);
    for (int best = IndexOf(start); best != kNoNode; best = TakeBest()) {
        if (best == IndexOf(goal)) {
            TraceBack(start);
            break;
        }
        Expand(best);
    }
    return path_;
}

float JumpSearch::Distance(Cell from, Cell to) const {
    const int x = std::abs(to.x - from.x), y = std::abs(to.y - from.y), both = std::min(x, y);
    return float(both) * costDiagonal_ + float(x - both) * costX_ + float(y - both) * costY_;
}

void JumpSearch::Begin(Cell start, Cell goal) {
    if (++search_ == 0) {
        std::ranges::fill(nodes_, Node());
        search_ = 1;
    }
    candidates_.clear();
    path_.clear();
    goal_ = goal;
    nodes_[IndexOf(start)] = {.search = search_, .parent = kNoNode};
}

int JumpSearch::TakeBest() {
    while (!candidates_.empty()) {
        std::pop_heap(candidates_.begin(), candidates_.end());
        const int best = candidates_.back().node;
        candidates_.pop_back();
        if (!nodes_[best].closed) return best;
    }
    return kNoNode;
}

void JumpSearch::Expand(int index) {
    Node& node = nodes_[index];
    node.closed = true;
    current_ = CellAt(index);
    if (node.parent == kNoNode) {
        for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) JumpStraight(current_, step);
        for (const Cell step : {Cell{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) JumpDiagonally(step);
        return;
    }

    // Every node but the goal is reached by a straight step. From there a path goes on, or around the end of
    // a wall; all other neighbours are as near by some other way.
    const Cell ahead{node.stepX, node.stepY};
    JumpStraight(current_, ahead);
    for (const Cell side : {Cell{ahead.y, ahead.x}, Cell{-ahead.y, -ahead.x}}) {
        if (!grid_.IsOpen(current_ + side) || grid_.IsOpen(current_ + side - ahead)) continue;
        JumpStraight(current_, side);
        JumpDiagonally(ahead + side);
    }
}

inline void JumpSearch::JumpStraight(Cell from, Cell step) {
    const int steps = grid_.StepsToStop(from, step);
    const Cell toGoal = goal_ - from;
    const int goalSteps = toGoal.x * step.x + toGoal.y * step.y;
    if (toGoal == step * goalSteps && goalSteps > 0 && goalSteps <= steps) return Reach(goal_, step);
    if (const Cell stop = from + step * steps; grid_.IsOpen(stop)) Reach(stop, step);
}

// The cells of a diagonal need not become nodes: what they lead to is reached from the current one.
void JumpSearch::JumpDiagonally(Cell step) {
    const Cell alongX{step.x, 0}, alongY{0, step.y};
    for (Cell at = current_; grid_.IsOpen(at + alongX) && grid_.IsOpen(at + alongY);) {
        at = at + step;
        if (!grid_.IsOpen(at)) return;
        if (at == goal_) return Reach(at, step);
        JumpStraight(at, alongX);
        JumpStraight(at, alongY);
    }
}

void JumpSearch::Reach(Cell cell, Cell step) {
    const int parent = IndexOf(current_), index = IndexOf(cell);
    const float cost = nodes_[parent].cost + Distance(current_, cell);
    Node& node = nodes_[index];
    if (node.search == search_ && (node.closed || node.cost <= cost)) return;
    node = {search_, cost, parent, std::int8_t(step.x), std::int8_t(step.y)};
    candidates_.push_back({cost + Distance(cell, goal_), index});
    std::push_heap(candidates_.begin(), candidates_.end());
}

void JumpSearch::TraceBack(Cell start) {
    for (Cell cell = goal_; cell != start;) {
        const Cell parent = CellAt(nodes_[IndexOf(cell)].parent), bend = BendBetween(parent, cell);
        path_.push_back(cell);
        if (bend != cell && bend != parent) path_.push_back(bend);
        cell = parent;
    }
    path_.push_back(start);
    std::ranges::reverse(path_);
}

}  // namespace Telvar::native
