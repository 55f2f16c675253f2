/*
 * Builds random maps of open '.' and blocked '#' cells, writes them as the text of a map file, and
 * finds shortest lengths on them by A*. The generators start from open ground and draw with Fill,
 * where later calls overwrite earlier ones, so walls come first and doorways after. Every random
 * number comes from the caller's generator, so a seed decides the map.
 */
#include "support/grid_map.h"

#include <fmt/core.h>

#include <cmath>
#include <queue>

namespace Telvar::test {
namespace {

// From 0 to limit - 1; the limit must be above zero. No call's arguments hold more than one draw,
// because their order of evaluation is not fixed and a seed could then give different maps.
int Below(int limit, std::mt19937& random) {
    return static_cast<int>(random() % limit);
}

}  // namespace

GridMap GridMap::Ground(int width, int height, int rocks, int rockSize, std::mt19937& random) {
    GridMap map(width, height);
    while (rocks-- > 0) {
        const int x = Below(width, random), y = Below(height, random), columns = 1 + Below(rockSize, random);
        map.Fill(x, y, columns, 1 + Below(rockSize, random), '#');
    }
    return map;
}

GridMap GridMap::Rooms(int side, int roomSide, std::mt19937& random) {
    GridMap map(side, side);
    // A room draws just its top and left walls, the others being its neighbours'.
    for (int y = 0; y < side; y += roomSide) {
        for (int x = 0; x < side; x += roomSide) {
            map.Fill(x, y, roomSide, 1, '#');
            map.Fill(x, y, 1, roomSide, '#');
            // Four walls in five get a doorway two cells wide. With rooms of 10 it starts 1 to 8
            // cells along and ends at 9 at most, clear of both corners.
            if (Below(5, random) > 0) map.Fill(x + 1 + Below(roomSide - 2, random), y, 2, 1, '.');
            if (Below(5, random) > 0) map.Fill(x, y + 1 + Below(roomSide - 2, random), 1, 2, '.');
        }
    }
    return map;
}

GridMap GridMap::Halls(int side, int spacing, std::mt19937& random) {
    constexpr int kGaps = 4, kPillarRows = 2, kPillarSpacing = 16;
    GridMap map(side, side);
    for (int y = spacing; y < side; y += spacing) {
        map.Fill(0, y, side, 1, '#');
        // Gaps may overlap, so a wall has one to four openings. The last possible start, side - 3,
        // still fits all three cells.
        for (int gap = 0; gap < kGaps; ++gap) map.Fill(Below(side - 2, random), y, 3, 1, '.');
        for (int row = 1; row < kPillarRows; ++row) {
            const int line = y - spacing + row * spacing / kPillarRows, shift = Below(kPillarSpacing, random);
            for (int x = shift; x < side; x += kPillarSpacing) map.Fill(x, line, 2, 2, '#');
        }
    }
    return map;
}

// Cuts the rectangle at the right and bottom edges alone: x and y must already lie on the map. At
// x 8 of 10 columns, a width of 5 fills 2.
void GridMap::Fill(int x, int y, int columns, int lines, char cell) {
    for (int line = y; line < std::min(y + lines, height_); ++line) {
        std::fill_n(lines_[line].begin() + x, std::min(columns, width_ - x), cell);
    }
}

// Cells off the map count as blocked, which spares the search its own bounds checks.
bool GridMap::IsOpen(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && lines_[y][x] == '.';
}

std::string GridMap::File() const {
    // A byte order mark, then the origin, the cell size in hundredths as whole numbers (0.5
    // becomes 50), and the height before the width.
    std::string file = fmt::format("\xEF\xBB\xBF{},0,{}\r\n{:.0f},{:.0f}\r\n{},{}\r\n", origin.x, origin.y,
                                   cellSize.x * 100, cellSize.y * 100, height_, width_);
    for (const std::string& line : lines_) file += line + "\r\n";
    return file;
}

// Draws until it hits an open cell, so the map must have one.
Vector2 GridMap::AnyOpenPoint(std::mt19937& random) const {
    for (;;) {
        const int x = Below(width_, random), y = Below(height_, random);
        if (IsOpen(x, y)) return origin + (Vector2(x, y) + 0.5f) * cellSize;
    }
}

float GridMap::ShortestLength(Vector2 from, Vector2 to) {
    const Vector2 start = glm::floor((from - origin) / cellSize), goal = glm::floor((to - origin) / cellSize);
    const float diagonal = glm::length(cellSize);
    // Diagonal steps as far as possible, then straight ones: an offset of (3, 1) with unit cells
    // costs 1.41 + 2 = 3.41. Walls can only lengthen this, so it never overestimates and the first
    // arrival at the goal is the shortest.
    const auto distance = [&](Vector2 offset) {
        const float x = std::abs(offset.x), y = std::abs(offset.y), both = std::min(x, y);
        return both * diagonal + (x - both) * cellSize.x + (y - both) * cellSize.y;
    };
    struct Entry {
        float estimate, cost;
        int x, y;
        // Reversed, because priority_queue hands out its largest element first.
        bool operator<(const Entry& other) const { return estimate > other.estimate; }
    };
    std::priority_queue<Entry> heap;
    costs_.assign(std::size_t(width_) * height_, INFINITY);
    const auto reach = [&](int x, int y, float cost) {
        float& best = costs_[y * width_ + x];
        if (cost > best - 1e-3f) return;  // Rounding alone must not open a cell again.
        best = cost;
        heap.push({cost + distance(goal - Vector2(x, y)), cost, x, y});
    };

    // `from` must lie on the map, since reach indexes the costs unchecked. A blocked goal
    // elsewhere is never reached and gives -1.
    reach(static_cast<int>(start.x), static_cast<int>(start.y), 0);
    while (!heap.empty()) {
        const auto [estimate, cost, x, y] = heap.top();
        heap.pop();
        if (Vector2(x, y) == goal) return cost;
        // A cheaper way to this cell was found after the entry was pushed, and has an entry of its
        // own.
        if (cost > costs_[y * width_ + x]) continue;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // A diagonal step needs both cells beside it open, so that no corner is cut. The
                // cell itself is offered too, and reach turns it down as no cheaper.
                if (!IsOpen(x + dx, y + dy) || !IsOpen(x + dx, y) || !IsOpen(x, y + dy)) continue;
                reach(x + dx, y + dy, cost + distance(Vector2(dx, dy)));
            }
        }
    }
    return -1;
}

}  // namespace Telvar::test
