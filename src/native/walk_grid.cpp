#include "native/walk_grid.h"

namespace Telvar::native {

WalkGrid::WalkGrid(int width, int height)
    : width_(width), height_(height), rows_(height + 2, width + 2), columns_(width + 2, height + 2) {}

void WalkGrid::SetOpen(Cell cell, bool open) {
    rows_.open.Set(cell.y + 1, cell.x + 1, open);
    columns_.open.Set(cell.x + 1, cell.y + 1, open);
}

void WalkGrid::FindStops() {
    rows_.FindStops();
    columns_.FindStops();
}

void WalkGrid::Lanes::FindStops() {
    for (int line = 1; line + 1 < open.Lines(); ++line) {
        for (int i = 0; i < open.WordsPerLine(); ++i) withStops.Set(line, i, (StopsUp(line, i) | StopsDown(line, i)) != 0);
    }
}

// A side's wall ends where the side is open and the cell before it, in the walk's direction, is not.
inline BitLines::Word WalkGrid::Lanes::StopsUp(int line, int index) const {
    Word stops = ~open.Line(line)[index];
    for (const Word* side : {open.Line(line - 1), open.Line(line + 1)}) {
        const Word openBefore = side[index] << 1 | (index > 0 ? side[index - 1] >> 63 : 0);
        stops |= side[index] & ~openBefore;
    }
    return stops;
}

inline BitLines::Word WalkGrid::Lanes::StopsDown(int line, int index) const {
    Word stops = ~open.Line(line)[index];
    for (const Word* side : {open.Line(line - 1), open.Line(line + 1)}) {
        const Word openBefore = side[index] >> 1 | (index + 1 < open.WordsPerLine() ? side[index + 1] << 63 : 0);
        stops |= side[index] & ~openBefore;
    }
    return stops;
}

// The blocked border ends every line, so there is always a stop to find.
int WalkGrid::Lanes::FirstStopFrom(int line, int at) const {
    int index = at >> 6;
    Word stops = StopsUp(line, index) & ~Word{0} << (at & 63);
    while (stops == 0) {
        index = withStops.FirstFrom(line, index + 1);
        stops = StopsUp(line, index);
    }
    return index * 64 + std::countr_zero(stops);
}

int WalkGrid::Lanes::LastStopUpTo(int line, int at) const {
    int index = at >> 6;
    Word stops = StopsDown(line, index) & ~Word{0} >> (63 - (at & 63));
    while (stops == 0) {
        index = withStops.LastUpTo(line, index - 1);
        stops = StopsDown(line, index);
    }
    return index * 64 + 63 - std::countl_zero(stops);
}

}  // namespace Telvar::native
