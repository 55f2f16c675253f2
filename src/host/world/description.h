#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"

// What the descriptions of a scene's models and lightmaps have in common: see docs/world.md.

namespace Telvar {

/// The parsed text asset. None, after the warning, when it cannot be loaded; a FormatError when it is no
/// JSON.
std::optional<JsonNode> LoadDescription(std::string_view archive, std::string_view assetName,
                                        std::string_view warning);

/// From a text of numbers between commas. Any beyond those needed are ignored; too few are a FormatError.
Vector3 ReadVector3(const JsonNode& text);
Vector4 ReadVector4(const JsonNode& text);

}  // namespace Telvar
