/*
 * Turns the text of an area file into a flag and a list of rectangles.
 */
#include "host/world/pk_area_info.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"

namespace Telvar {

Ref<PKAreaInfo> PKAreaInfo::Read(std::string_view file) {
    constexpr std::size_t kMarkSize = 3;
    // The first three bytes are dropped unread; the minimum keeps substr from throwing on a
    // shorter file.
    std::vector<std::string> lines = Split(file.substr(std::min(file.size(), kMarkSize)), "\r\n");
    std::erase(lines, "");
    if (lines.empty()) throw FormatError("a PK area file needs a line with its flag");

    const auto info = MakeRef<PKAreaInfo>();
    info->eAreasFlag = Parse<int>(lines.front());
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> sides = Split(line, ',');
        // A line with another number of values is logged and skipped, and the rest still count.
        // The line "0,10,5,20" covers x from 0 to 10 and z from 5 to 20.
        if (sides.size() != 4) {
            Log::Error("error pk info.");
            continue;
        }
        const auto area = MakeRef<PKAreaUnit>();
        area->left = Parse<float>(sides[0]);
        area->right = Parse<float>(sides[1]);
        area->bottom = Parse<float>(sides[2]);
        area->top = Parse<float>(sides[3]);
        info->_lstAreas->items.push_back(area);
    }
    return info;
}

}  // namespace Telvar
