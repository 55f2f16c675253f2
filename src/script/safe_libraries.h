#pragma once

#include <lua.hpp>
#include <string_view>

namespace Telvar::script {

/// Takes from Lua's own libraries what would let a script break the interpreter underneath it:
/// - `loadstring`, `load`, `loadfile` and `dofile` take source text only, since compiled code is not checked
///   well enough to be safe. The game's compiled scripts come through the file loader instead.
/// - `debug` keeps what finds out and traces, but cannot reach the registry, give a userdata another
///   metatable or environment, change a native function's environment or a value that is no named local
///   variable, take a stack value for a function, or wait for the console.
/// - `unpack` counts its values without an overflow, and the string library refuses a pattern that would
///   nest deeper than the native stack allows.
/// - `os.exit` asks the application to quit at the end of the frame, as Engine.Application.Quit does.
void RestrictLibraries(lua_State* lua);

/// Whether a chunk is compiled code rather than source text.
inline bool IsCompiled(std::string_view chunk) {
    return !chunk.empty() && chunk.front() == LUA_SIGNATURE[0];
}

}  // namespace Telvar::script
