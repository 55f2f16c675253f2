/*
 * Keeps every cell twice, by rows and by columns, so a walk along either axis follows one line of
 * bits.
 */
#include "native/walk_grid.h"

#include <algorithm>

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
    // Runs remembered from before a change may be wrong; an empty one holds no cell, which forces
    // a new scan.
    std::ranges::fill(lastUp, Run());
    std::ranges::fill(lastDown, Run());
    // Leaves out the first and last line, since finding stops reads the lines on both sides.
    for (int line = 1; line + 1 < open.Lines(); ++line) {
        for (int i = 0; i < open.WordsPerLine(); ++i)
            withStops.Set(line, i, (StopsUp(line, i) | StopsDown(line, i)) != 0);
    }
}

}  // namespace Telvar::native
