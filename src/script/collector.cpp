#include "script/collector.h"

#include "script/call.h"

namespace Telvar::script {
namespace {

/// Leaves an object that nothing refers to, with the metatable on top of the stack.
void DropSentinel(lua_State* lua) {
    lua_newuserdata(lua, 0);
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);
}

/// A sentinel's finaliser, which leaves the next one.
int Reclaim(lua_State* lua) {
    if (!State::Of(lua).IsAlive() || !lua_getmetatable(lua, 1)) return 0;
    ++*static_cast<int*>(lua_touserdata(lua, lua_upvalueindex(1)));
    DropSentinel(lua);
    return 0;
}

}  // namespace

void CountCollections(State& state, int& counter) {
    const Call balanced(state);
    lua_State* lua = balanced.Lua();
    lua_createtable(lua, 0, 1);
    lua_pushlightuserdata(lua, &counter);
    lua_pushcclosure(lua, Reclaim, 1);
    lua_setfield(lua, -2, "__gc");
    DropSentinel(lua);
}

double BytesInUse(const State& state) {
    return lua_gc(state.Lua(), LUA_GCCOUNT, 0) * 1024.0 + lua_gc(state.Lua(), LUA_GCCOUNTB, 0);
}

CollectorPause::CollectorPause(State& state) : lua_(state.Lua()) {
    lua_gc(lua_, LUA_GCSTOP, 0);
}

CollectorPause::~CollectorPause() {
    lua_gc(lua_, LUA_GCRESTART, 0);
}

}  // namespace Telvar::script
