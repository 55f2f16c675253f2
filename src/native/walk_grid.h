#pragma once

#include <algorithm>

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
/// asked about too, so no walk needs to look out for the edge. It keeps two bits a cell, a bit for every 64
/// cells of a line, and the last walk along each line either way. Main thread only.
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

    /// The next cell along an axis that is blocked, or at whose side a wall has just ended. Only at the
    /// latter can a shortest path have a reason to turn.
    struct Stop {
        int steps;  ///< Of this kind, to get there.
        bool open;
    };
    Stop StopAhead(Cell from, Cell step) const {
        return step.y == 0 ? rows_.StopAhead(from.y + 1, from.x + 1, step.x)
                           : columns_.StopAhead(from.x + 1, from.y + 1, step.y);
    }

private:
    /// The grid as lines along one axis. The stops of a word are worked out from its line and the two beside
    /// it when they are needed; only which words have any is kept.
    struct Lanes {
        using Word = BitLines::Word;

        /// Cells of a line from which a walk one way has the same stop, at one end of them.
        struct Run {
            int lowest = 1, highest = 0, stop = 0;
            bool open = false;  ///< The stop.
            bool Holds(int at) const { return at >= lowest && at <= highest; }
        };

        Lanes(int lines, int length)
            : open(lines, length), withStops(lines, open.WordsPerLine()), lastUp(lines), lastDown(lines) {}

        void FindStops();
        Stop StopAhead(int line, int at, int step) const {
            const Run& run = RunFrom(line, at + step, step);
            return {(run.stop - at) * step, run.open};
        }

        /// The cells of a word of a line that a walk upward, or downward, stops at.
        Word StopsUp(int line, int index) const;
        Word StopsDown(int line, int index) const;
        const Run& RunFrom(int line, int at, int step) const;
        int ScanUp(int line, int at) const;
        int ScanDown(int line, int at) const;

        BitLines open;
        BitLines withStops;  ///< A bit for each word of `open`: whether a walk either way stops in it.
        /// A search walks along the same lines many times, and mostly within a run it has walked before.
        mutable std::vector<Run> lastUp, lastDown;
    };

    int width_, height_;
    Lanes rows_, columns_;
};

// A side's wall ends where the side is open and the cell before it, in the walk's direction, is not.
inline BitLines::Word WalkGrid::Lanes::StopsUp(int line, int index) const {
    const Word *here = open.Line(line), *below = here - open.WordsPerLine(),
               *above = here + open.WordsPerLine();
    const Word carry = index > 0 ? (below[index - 1] >> 63 | (above[index - 1] >> 63) << 1) : 0;
    const Word belowBefore = below[index] << 1 | (carry & 1), aboveBefore = above[index] << 1 | carry >> 1;
    return ~here[index] | (below[index] & ~belowBefore) | (above[index] & ~aboveBefore);
}

inline BitLines::Word WalkGrid::Lanes::StopsDown(int line, int index) const {
    const Word *here = open.Line(line), *below = here - open.WordsPerLine(),
               *above = here + open.WordsPerLine();
    const bool last = index + 1 == open.WordsPerLine();
    const Word belowBefore = below[index] >> 1 | (last ? 0 : below[index + 1] << 63);
    const Word aboveBefore = above[index] >> 1 | (last ? 0 : above[index + 1] << 63);
    return ~here[index] | (below[index] & ~belowBefore) | (above[index] & ~aboveBefore);
}

inline const WalkGrid::Lanes::Run& WalkGrid::Lanes::RunFrom(int line, int at, int step) const {
    Run& last = (step > 0 ? lastUp : lastDown)[line];
    if (!last.Holds(at)) {
        const int stop = step > 0 ? ScanUp(line, at) : ScanDown(line, at);
        last = {std::min(at, stop), std::max(at, stop), stop, open.Get(line, stop)};
    }
    return last;
}

// The blocked border ends every line, so there is always a stop to find.
inline int WalkGrid::Lanes::ScanUp(int line, int at) const {
    int index = at >> 6;
    Word stops = StopsUp(line, index) & ~Word{0} << (at & 63);
    while (stops == 0) {
        index = withStops.FirstFrom(line, index + 1);
        stops = StopsUp(line, index);
    }
    return index * 64 + std::countr_zero(stops);
}

inline int WalkGrid::Lanes::ScanDown(int line, int at) const {
    int index = at >> 6;
    Word stops = StopsDown(line, index) & ~Word{0} >> (63 - (at & 63));
    while (stops == 0) {
        index = withStops.LastUpTo(line, index - 1);
        stops = StopsDown(line, index);
    }
    return index * 64 + 63 - std::countl_zero(stops);
}

}  // namespace Telvar::native
