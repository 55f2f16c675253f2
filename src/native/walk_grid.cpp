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
    using Word = BitLines::Word;
    const int words = open.WordsPerLine();
    for (int line = 1; line + 1 < open.Lines(); ++line) {
        for (int i = 0; i < words; ++i) {
            Word up = ~open.Line(line)[i], down = up;
            for (const Word* side : {open.Line(line - 1), open.Line(line + 1)}) {
                const Word openBelow = side[i] << 1 | (i > 0 ? side[i - 1] >> 63 : 0);
                const Word openAbove = side[i] >> 1 | (i + 1 < words ? side[i + 1] << 63 : 0);
                up |= side[i] & ~openBelow;
                down |= side[i] & ~openAbove;
            }
            stopsUp.Line(line)[i] = up;
            stopsDown.Line(line)[i] = down;
        }
    }
}

}  // namespace Telvar::native
