#pragma once

#include <string_view>

namespace Telvar::engine {

/// Plays lines of `FRAME EVENT` (docs/device.md), each when its frame begins. Call it before the first frame.
/// A bad line is a FormatError that names `file` and the line, and then nothing is played.
void ReplayInput(std::string_view lines, std::string_view file);

}  // namespace Telvar::engine
