#pragma once

#include <string>
#include <vector>

namespace Telvar::app {

/// The reference of what scripts see, as Lua definitions for editors: from a state filled exactly as a
/// game's is, with the base script run, and from the declarations under `sourceFolder`/src of what the
/// registrations name. docs/telvar.d.lua holds it.
/// `undescribed`, when given, gets one line for each member whose declaration says nothing of what it
/// does: where the declaration is, and the member's name.
std::string WriteReference(const std::string& sourceFolder, std::vector<std::string>* undescribed = nullptr);

}  // namespace Telvar::app
