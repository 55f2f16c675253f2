#pragma once

#include <random>
#include <string>
#include <vector>

#include "base/maths.h"

namespace Telvar::test {

/// A map for the path finder, with a plain A* to hold its answers against.
class GridMap {
public:
    /// Open ground with that many rocks on it, each up to `rockSize` cells a side.
    static GridMap Ground(int width, int height, int rocks, int rockSize, std::mt19937& random);

    /// Square rooms, with a doorway in most walls.
    static GridMap Rooms(int side, int roomSide, std::mt19937& random);

    /// A wall across every `spacing` lines with a few gaps in each, and rows of pillars between them.
    static GridMap Halls(int side, int spacing, std::mt19937& random);

    std::string File() const;

    /// The centre of some walkable cell.
    Vector2 AnyOpenPoint(std::mt19937& random) const;

    /// Of the best path of eight directions that cuts no corner, between two cells' centres; -1 without one.
    float ShortestLength(Vector2 from, Vector2 to);

    Vector2 origin;
    Vector2 cellSize{1};

private:
    GridMap(int width, int height)
        : lines_(height, std::string(width, '.')), width_(width), height_(height) {}

    void Fill(int x, int y, int columns, int lines, char cell);
    bool IsOpen(int x, int y) const;

    std::vector<std::string> lines_;
    int width_, height_;
    std::vector<float> costs_;
};

}  // namespace Telvar::test
