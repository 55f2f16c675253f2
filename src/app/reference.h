#pragma once

#include <string>

namespace Telvar::app {

/// The reference of what scripts see, as Lua definitions for editors: from a state filled exactly as a
/// game's is, with the base script run, and from the declarations under `sourceFolder`/src of what the
/// registrations name. docs/telvar.d.lua holds it.
std::string WriteReference(const std::string& sourceFolder);

}  // namespace Telvar::app
