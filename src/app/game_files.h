#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/json.h"

// What is read from a game folder (docs/game-folder.md). Whatever is wrong with one is a FormatError that
// names the file.

namespace Telvar::app {

/// Contents by relative path.
using Files = std::map<std::string, Bytes>;

inline constexpr char kConfigFile[] = "game.json";

/// Throws ArgumentError for what is not a game folder.
void RequireGame(const std::string& game);

/// Every file below the folder; none when there is no such folder.
Files ReadFolder(const std::string& folder);

/// Of a game folder or an installation.
std::optional<JsonNode> ReadConfig(const std::string& folder);

/// What res.ztp holds, under lower-case names: the compiled scripts, the base script, and data/.
Files PackageContent(const std::string& game);

}  // namespace Telvar::app
