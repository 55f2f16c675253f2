#pragma once

#include <string>
#include <string_view>

namespace Telvar::app {

/// A configuration of the Lua checker, luacheck, that knows what scripts see: every global, class table,
/// namespace, field and function of the reference, nested as scripts reach them, read-only where scripts
/// cannot set them; and the functions that the host calls, which a game's scripts define.
/// docs/telvar.luacheckrc holds it, written from the same reference as docs/telvar.d.lua.
std::string WriteCheckerConfiguration(std::string_view reference);

}  // namespace Telvar::app
