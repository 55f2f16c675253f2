#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/text.h"

namespace Telvar {

/// The running game's game.json. Keys live here, under "settings", and never in the source or in a log.
class GameConfig {
public:
    /// Before anything else runs. Until then the file counts as empty.
    static void Set(JsonNode file);

    /// A member of the top level.
    static std::optional<JsonNode> Section(std::string_view name);

    static OptionalText Setting(std::string_view name);

    /// Throws a StateError that names the setting when it is missing.
    static std::string RequiredSetting(std::string_view name);
};

}  // namespace Telvar
