/*
 * Reads the seven numbers at the front of a map file and moves the caller's view past them.
 */
#include "base/map_header.h"

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Telvar {

MapHeader MapHeader::Take(std::string_view& file) {
    constexpr std::size_t kMarkSize = 3;
    std::size_t end = kMarkSize;
    for (int line = 0; line < 3; ++line) {
        // The search starts behind the mark, whose bytes are skipped unchecked; a file shorter
        // than the mark finds no line end and throws.
        end = file.find('\n', end);
        if (end++ == std::string_view::npos) throw FormatError("a map's header needs three lines");
    }
    const std::string lines = Replace(file.substr(kMarkSize, end - 1 - kMarkSize), "\r", "");
    const std::vector<std::string> v = Split(Replace(lines, "\n", ","), ',');
    if (v.size() < 7) throw FormatError("a map's header needs seven values");
    // From here a value that fails to parse throws with the header already taken off `file`.
    file.remove_prefix(end);
    return {Parse<float>(v[0]), Parse<float>(v[1]), Parse<float>(v[2]), Parse<int>(v[3]),
            Parse<int>(v[4]),   Parse<int>(v[5]),   Parse<int>(v[6])};
}

}  // namespace Telvar
