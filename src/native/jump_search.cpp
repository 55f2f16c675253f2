#include "native/jump_search.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Telvar::native {
namespace {

constexpr int kNoNode = -1;

/// What a search starts with, and keeps after any search: enough for a path across a few hundred cells.
constexpr std::size_t kFewNodes = 1 << 12;
/// A search that leaves more than this, or more than this for each cell of the grid, gives its memory back
/// when it ends.
constexpr std::size_t kMostKeptBytes = std::size_t{8} << 20;
constexpr double kMostKeptBytesACell = 0.5;

/// Where a way that goes diagonally first turns straight.
Cell BendBetween(Cell from, Cell to) {
    const Cell offset = to - from;
    const int diagonal = std::min(std::abs(offset.x), std::abs(offset.y));
    return from + Cell{offset.x < 0 ? -1 : 1, offset.y < 0 ? -1 : 1} * diagonal;
}

}  // namespace

JumpSearch::JumpSearch(const WalkGrid& grid, float cellWidth, float cellHeight)
    : grid_(grid), costX_(cellWidth), costY_(cellHeight), costDiagonal_(std::hypot(cellWidth, cellHeight)) {
    GiveBack();
    path_.reserve(kFewNodes);
    const auto forTheGrid = static_cast<std::size_t>(kMostKeptBytesACell * grid.Width() * grid.Height());
    mostKeptBytes_ = std::max(Footprint(), std::min(kMostKeptBytes, forTheGrid));
}

// The nodes go, and the path stays.
void JumpSearch::GiveBack() {
    nodes_ = {};
    nodes_.reserve(kFewNodes);
    candidates_ = {};
    candidates_.reserve(kFewNodes);
    MakeSlots(2 * kFewNodes);
}

void JumpSearch::MakeSlots(std::size_t count) {
    slots_ = {};
    slots_.resize(count);
    shift_ = 64 - std::countr_zero(count);
    for (int i = 0; i < std::ssize(nodes_); ++i)
        SlotOf(nodes_[i].cell) = {nodes_[i].cell, search_, nodes_[i].cost, i};
}

std::size_t JumpSearch::Footprint() const {
    return nodes_.capacity() * sizeof(Node) + slots_.capacity() * sizeof(Slot) +
           candidates_.capacity() * sizeof(Candidate) + path_.capacity() * sizeof(Cell);
}

std::span<const Cell> JumpSearch::Find(Cell start, Cell goal) {
    Begin(start, goal);
    for (int best = 0; best != kNoNode; best = TakeBest()) {
        if (nodes_[best].cell == IndexOf(goal)) {
            TraceBack(best);
            break;
        }
        Expand(best);
    }
    if (Footprint() > mostKeptBytes_) GiveBack();
    return path_;
}

float JumpSearch::Distance(Cell from, Cell to) const {
    const int x = std::abs(to.x - from.x), y = std::abs(to.y - from.y), both = std::min(x, y);
    return float(both) * costDiagonal_ + float(x - both) * costX_ + float(y - both) * costY_;
}

void JumpSearch::Begin(Cell start, Cell goal) {
    if (++search_ == 0) {
        std::ranges::fill(slots_, Slot());
        search_ = 1;
    }
    nodes_.clear();
    candidates_.clear();
    path_.clear();
    goal_ = goal;
    nodes_.push_back({.cell = IndexOf(start), .cost = 0, .parent = kNoNode});
    SlotOf(IndexOf(start)) = {IndexOf(start), search_, 0, 0};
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
    current_ = index;
    currentCell_ = CellAt(node.cell);
    if (node.parent == kNoNode) {
        for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) JumpStraight(currentCell_, step);
        for (const Cell step : {Cell{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) JumpDiagonally(step);
        return;
    }

    // Every node but the goal is reached by a straight step. From there a path goes on, or around the end of
    // a wall; all other neighbours are as near by some other way.
    const Cell ahead{node.stepX, node.stepY};
    JumpStraight(currentCell_, ahead);
    for (const Cell side : {Cell{ahead.y, ahead.x}, Cell{-ahead.y, -ahead.x}}) {
        if (!grid_.IsOpen(currentCell_ + side) || grid_.IsOpen(currentCell_ + side - ahead)) continue;
        JumpStraight(currentCell_, side);
        JumpDiagonally(ahead + side);
    }
}

inline void JumpSearch::JumpStraight(Cell from, Cell step) {
    const WalkGrid::Stop stop = grid_.StopAhead(from, step);
    const Cell toGoal = goal_ - from;
    const int goalSteps = toGoal.x * step.x + toGoal.y * step.y;
    if (toGoal == step * goalSteps && goalSteps > 0 && goalSteps <= stop.steps) return Reach(goal_, step);
    if (stop.open) Reach(from + step * stop.steps, step);
}

// The cells of a diagonal need not become nodes: what they lead to is reached from the current one.
void JumpSearch::JumpDiagonally(Cell step) {
    const Cell alongX{step.x, 0}, alongY{0, step.y};
    for (Cell at = currentCell_; grid_.IsOpen(at + alongX) && grid_.IsOpen(at + alongY);) {
        at = at + step;
        if (!grid_.IsOpen(at)) return;
        if (at == goal_) return Reach(at, step);
        JumpStraight(at, alongX);
        JumpStraight(at, alongY);
    }
}

void JumpSearch::Reach(Cell cell, Cell step) {
    const float cost = nodes_[current_].cost + Distance(currentCell_, cell);
    const int index = IndexOf(cell);
    Slot& slot = SlotOf(index);
    if (slot.search != search_) {
        slot = {index, search_, cost, static_cast<int>(nodes_.size())};
        nodes_.push_back({});
    } else if (slot.cost <= cost || nodes_[slot.node].closed) {
        return;
    }
    slot.cost = cost;
    const int reached = slot.node;
    nodes_[reached] = {index, cost, current_, std::int8_t(step.x), std::int8_t(step.y)};
    candidates_.push_back({cost + Distance(cell, goal_), reached});
    std::push_heap(candidates_.begin(), candidates_.end());
    if (2 * nodes_.size() > slots_.size()) MakeSlots(2 * slots_.size());
}

// Neighbouring cells are spread over the table by the high bits of a product.
JumpSearch::Slot& JumpSearch::SlotOf(int cell) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = std::uint64_t(cell) * 0x9E3779B97F4A7C15u >> shift_;; at = (at + 1) & mask) {
        if (slots_[at].search != search_ || slots_[at].cell == cell) return slots_[at];
    }
}

void JumpSearch::TraceBack(int node) {
    for (; nodes_[node].parent != kNoNode; node = nodes_[node].parent) {
        const Cell cell = CellAt(nodes_[node].cell), parent = CellAt(nodes_[nodes_[node].parent].cell);
        const Cell bend = BendBetween(parent, cell);
        path_.push_back(cell);
        if (bend != cell && bend != parent) path_.push_back(bend);
    }
    path_.push_back(CellAt(nodes_[node].cell));
    std::ranges::reverse(path_);
}

}  // namespace Telvar::native
