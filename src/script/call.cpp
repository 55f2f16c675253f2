#include "script/call.h"

#include <cstdint>

#include "base/scope.h"

namespace Telvar::script {
namespace {

// Lua limits the nesting of native calls per coroutine, and each coroutine may call back into the program.
// This limits all of them together, to a share of the usual 8 MiB.
constexpr std::intptr_t kMostStackBytes = 3 << 20;

void RequireNativeStack() {
    const auto here = reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
    static const std::intptr_t first = here;
    if (first - here > kMostStackBytes)
        throw ScriptError("stack overflow: scripts and callbacks nest too deeply");
}

State& OwnerOf(const Function& function) {
    if (!function.Owner()) throw ScriptError("the script function has been disposed");
    return *function.Owner();
}

}  // namespace

Call::Call(State& state, int arguments) : lua_(state.Lua()) {
    if (!state.IsAlive()) throw ScriptError("the script state has been disposed");
    RequireNativeStack();
    if (!lua_checkstack(lua_, arguments + LUA_MINSTACK)) throw ScriptError("stack overflow");
    state_ = &state;
    ++state.callDepth_;
    bottom_ = lua_gettop(lua_);
    lua_rawgeti(lua_, LUA_REGISTRYINDEX, state.tracebackHandler_);
}

Call::Call(const Function& function, int arguments) : Call(OwnerOf(function), arguments) {
    lua_rawgeti(lua_, LUA_REGISTRYINDEX, function.Number());
}

Call::~Call() {
    lua_settop(lua_, bottom_);
    State& state = *state_.Get();
    if (--state.callDepth_ == 0 && !state.IsAlive()) state.FreeInterpreter();
}

int Call::Run() {
    const int handler = bottom_ + 1;
    int status = 0;
    {
        const ScopedValue running(state_->running_, lua_);
        status = lua_pcall(lua_, lua_gettop(lua_) - handler - 1, LUA_MULTRET, handler);
    }
    state_->AfterProtectedCall(lua_, status);
    if (status != 0) throw ScriptError(ErrorText(lua_, -1));
    const int results = lua_gettop(lua_) - handler;
    // Reading a result takes some room of its own.
    if (results > 1 && !lua_checkstack(lua_, LUA_MINSTACK)) throw ScriptError("stack overflow");
    return results;
}

}  // namespace Telvar::script
