#pragma once

#include <climits>
#include <optional>
#include <string_view>

#include "base/map_header.h"
#include "native/entry_points.h"
#include "native/jump_search.h"

namespace Telvar::native {

/// A point of the ground.
struct Spot {
    float x = 0, z = 0;
};

/// One map's walkable ground and doors, in the units of the world. docs/world.md describes its files. Any
/// coordinates will do. Until it is given heights it keeps less than a byte a cell, and a query allocates
/// only when it searches further than the ones before it.
class WalkMap {
public:
    /// Cells outside this range of heights are blocked, on a map that has heights.
    struct HeightRange {
        std::int64_t lowest = INT_MIN, highest = INT_MAX;
        bool operator==(const HeightRange&) const = default;
    };

    /// Throws FormatError.
    WalkMap(const MapHeader& header, std::string_view body, std::string_view doorFile);
    WalkMap(const WalkMap&) = delete;
    WalkMap& operator=(const WalkMap&) = delete;

    /// Sets what the following queries see.
    void Prepare(std::span<const int> openDoors, HeightRange range);

    /// False for a door that the map does not have.
    bool HoldOpen(int door, bool held);

    /// One for each cell, line by line; false for any other number.
    bool SetHeights(std::span<const int> heights);

    bool IsWalkable(Spot spot) const;

    /// None when the straight line is walkable to its end; otherwise its last walkable point, or its start.
    std::optional<Spot> FindStop(Spot from, Spot to) const;

    /// Fills Path, which stays empty after an error.
    zt_PathError FindPath(Spot start, Spot end);
    std::span<const Spot> Path() const { return path_; }

private:
    struct Door {
        int id;
        Cell corner, size;
        bool open = false;
        bool held = false;
    };

    /// One axis of the world, measured in cells.
    struct Scale {
        double origin, cellSize;

        double ToCells(float world) const { return (world - origin) / cellSize; }
        float ToWorld(double cells) const { return static_cast<float>(origin + cells * cellSize); }
        int CellOf(float world) const;
        float Inside(int cell, double cells) const;
        void RequireFit(int cells) const;
    };

    static WalkGrid ReadGround(const MapHeader& header, std::string_view body);
    void ReadDoors(std::string_view doorFile);
    void Rebuild();

    Cell CellOf(Spot spot) const { return {x_.CellOf(spot.x), z_.CellOf(spot.z)}; }
    Spot CenterOf(Cell cell) const { return {x_.ToWorld(cell.x + 0.5), z_.ToWorld(cell.y + 0.5)}; }
    void Straighten(Spot start, std::span<const Cell> bends, Spot end);

    Scale x_, z_;
    WalkGrid grid_;                   ///< With doors and heights.
    std::optional<WalkGrid> ground_;  ///< As the file has it; only once doors or heights can close cells.
    JumpSearch search_;
    std::vector<Door> doors_;
    std::vector<int> heights_;
    HeightRange range_;
    bool stale_ = true;
    std::vector<Spot> path_;
};

}  // namespace Telvar::native
