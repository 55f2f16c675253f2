#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text as files hold it.

namespace Telvar {

std::string_view WithoutByteOrderMark(std::string_view text);

/// The lines of a file, which end in LF, CR LF or CR. The last one need not end.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace Telvar
