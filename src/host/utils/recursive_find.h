#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace Telvar {

/// The transform at that name or path from `root`, or else from one of its descendants, depth first.
/// Empty for a missing root, an empty name, or no hit.
Ref<engine::Transform> RecursiveFind(const Ref<engine::Transform>& root, std::string_view name);

}  // namespace Telvar
