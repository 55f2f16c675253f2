#pragma once

struct lua_State;

// The modules that the library gives to every script state; script_states.cpp lists them. An opener leaves
// its module's table on the stack.

namespace Telvar::native {

/// "ztp": `exists(name)`, and `read(name)`, which gives a string, or nil and the reason.
int OpenPackageModule(lua_State* lua);

/// "netio": TCP connections that never block. See docs/networking.md.
int OpenNetworkModule(lua_State* lua);
void CloseConnections(lua_State* lua);

}  // namespace Telvar::native
