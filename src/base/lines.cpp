/*
 * Turns file text into lines by reducing CR LF to LF before lone CR, so that one ending does not
 * count twice.
 */
#include "base/lines.h"

#include "base/text.h"

namespace Telvar {

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines =
        Split(Replace(Replace(WithoutByteOrderMark(text), "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line end leaves an empty piece behind it.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace Telvar
