#pragma once

#include <string>

#include "app/installation.h"

// From a game folder to a platform's installed files. Equal sources give equal bytes. A folder that is no
// game is an ArgumentError, a bad source a FormatError, and neither leaves anything written.

namespace Telvar::app {

Installation Pack(const std::string& game, const PlatformLayout& layout, const std::string& out);

/// Packs into a folder below `cache`, and builds only the parts whose sources have changed since last time.
Installation PackCached(const std::string& game, const PlatformLayout& layout, const std::string& cache);

}  // namespace Telvar::app
