#pragma once

#include <string_view>

namespace Telvar {

/// The first three lines of a map file, which the program and the path finder both read: see docs/world.md.
struct MapHeader {
    /// Takes the header off the front of the file, which leaves the body. Throws FormatError.
    static MapHeader Take(std::string_view& file);

    float ox = 0, oy = 0, oz = 0;  ///< The corner of the first cell.
    int gx = 0, gy = 0;            ///< A cell's size along x and z, in centimetres.
    int height = 0, width = 0;     ///< Lines and columns.
};

}  // namespace Telvar
