#pragma once

#include "native/bit_lines.h"

namespace Telvar::native {

/// A place in a grid, or a step between two.
struct Cell {
    int x = 0, y = 0;

    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    Cell operator*(int times) const { return {x * times, y * times}; }
    bool operator==(const Cell&) const = default;
};

/// Which cells can be walked on; none at first. A blocked border, one cell wide, lies around them and may be
/// asked about too, so no walk needs to look out for the edge. It keeps two bits a cell, and a bit for every
/// 64 cells of a line.
class WalkGrid {
public:
    WalkGrid(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Holds(Cell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }

    bool IsOpen(Cell cell) const { return rows_.open.Get(cell.y + 1, cell.x + 1); }
    void SetOpen(Cell cell, bool open);

    /// Prepares StepsToStop, after cells have changed.
    void FindStops();

    /// How many of these steps along an axis lead to the next cell that is blocked, or at whose side a wall
    /// has just ended. Only at the latter can a shortest path have a reason to turn.
    int StepsToStop(Cell from, Cell step) const {
        return step.y == 0 ? rows_.StepsToStop(from.y + 1, from.x + 1, step.x)
                           : columns_.StepsToStop(from.x + 1, from.y + 1, step.y);
    }

private:
    /// The grid as lines along one axis. The stops of a word are worked out from its line and the two beside
    /// it when they are needed; only which words have any is kept.
    struct Lanes {
        using Word = BitLines::Word;

        Lanes(int lines, int length) : open(lines, length), withStops(lines, open.WordsPerLine()) {}

        void FindStops();
        int StepsToStop(int line, int at, int step) const {
            return step > 0 ? FirstStopFrom(line, at + 1) - at : at - LastStopUpTo(line, at - 1);
        }

        /// The cells of a word of a line that a walk upward, or downward, stops at.
        Word StopsUp(int line, int index) const;
        Word StopsDown(int line, int index) const;
        int FirstStopFrom(int line, int at) const;
        int LastStopUpTo(int line, int at) const;

        BitLines open;
        BitLines withStops;  ///< A bit for each word of `open`: whether a walk either way stops in it.
    };

    int width_, height_;
    Lanes rows_, columns_;
};

}  // namespace Telvar::native
