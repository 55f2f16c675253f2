#pragma once

#include "base/log.h"

namespace Telvar {

/// An information line that log viewers show in red.
inline void LogInRed(std::string_view text) {
    Log::Info("<color=#ff0000>\t{}\t</color>", text);
}

}  // namespace Telvar
