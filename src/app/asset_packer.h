#pragma once

#include <string>

#include "app/game_files.h"

namespace Telvar::app {

/// The archives of a game's assets/ and their manifest, by key (docs/assets.md). Two sources with one key, a
/// file that does not decode and a reference that leads nowhere are FormatErrors that name the file.
Files PackAssets(const std::string& game);

}  // namespace Telvar::app
