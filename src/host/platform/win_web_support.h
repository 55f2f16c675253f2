#pragma once

#include "engine/scene/behaviour.h"

namespace Telvar {

/// Marks the place of the desktop's embedded browser in a scene. This player has none.
class WinWebSupport final : public engine::Behaviour {
public:
    enum class BrowserStates { OPEN, CLOSE };
    enum class BrowserShowType { FULL_SCREEN, WINDOW_NO_TOOL_BAR };
};

}  // namespace Telvar
