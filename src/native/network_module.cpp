/*
 * Lets Lua scripts open network connections and drive them by methods on a boxed Connection. The
 * connect function checks its arguments, makes the box and also enters it in a weak set in the
 * registry. Through that set CloseConnections later finds the connections a state still has and
 * closes them, without the set itself having kept them from being collected.
 */
#include "base/numbers.h"
#include "native/connection.h"
#include "native/script_box.h"
#include "native/script_modules.h"

namespace Telvar::native {
namespace {

using Box = ScriptBox<Connection>;

constexpr double kDefaultTimeout = 10;
constexpr int kDefaultReceiveSize = 64 << 10;

/// The registry's set of the state's connections, which does not keep them alive.
void PushConnectionSet(lua_State* lua) {
    // When the name is already registered, luaL_newmetatable pushes the existing table and returns
    // 0, so the set is on top of the stack either way.
    if (!luaL_newmetatable(lua, "netio.connections")) return;
    lua_createtable(lua, 0, 1);
    // Weak keys: the boxes are the keys, so an entry goes once the script has dropped its
    // connection.
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
}

int Status(lua_State* lua) {
    static constexpr const char* kNames[] = {"connecting", "open", "closed"};
    const auto connection = Box::Check(lua, 1);
    // The state is used as an index, so the names must stand in the order of its enumerators.
    lua_pushstring(lua, kNames[static_cast<int>(connection->Advance())]);
    // A null reason becomes nil in Lua, so a script can test the second result directly.
    lua_pushstring(lua, connection->Reason());
    return 2;
}

int Send(lua_State* lua) {
    const auto connection = Box::Check(lua, 1);
    std::size_t size = 0;
    const char* data = luaL_checklstring(lua, 2, &size);
    // Data can be refused while the connection has no reason to report; the script then gets
    // "full" instead.
    if (!connection->Send({data, size}))
        return PushFailure(lua, connection->Reason() ? connection->Reason() : "full");
    lua_pushboolean(lua, true);
    return 1;
}

int Receive(lua_State* lua) {
    const auto connection = Box::Check(lua, 1);
    const int most = Truncate(luaL_optnumber(lua, 2, kDefaultReceiveSize));
    luaL_argcheck(lua, most > 0, 2, "a count above 0 expected");
    const std::string data = connection->Receive(most);
    if (connection->Reason()) return PushFailure(lua, connection->Reason());
    lua_pushlstring(lua, data.data(), data.size());
    return 1;
}

int Unsent(lua_State* lua) {
    const auto connection = Box::Check(lua, 1);
    connection->Advance();
    lua_pushinteger(lua, static_cast<lua_Integer>(connection->Unsent()));
    return 1;
}

int Close(lua_State* lua) {
    Box::Check(lua, 1)->Close();
    // Closing returns what Unsent does, so the script learns at once how many bytes are still
    // waiting.
    return Unsent(lua);
}

int Connect(lua_State* lua) {
    static constexpr luaL_Reg kMethods[] = {{"status", Raising<Status>},   {"send", Raising<Send>},
                                            {"receive", Raising<Receive>}, {"unsent", Raising<Unsent>},
                                            {"close", Raising<Close>},     {}};
    const std::string host = luaL_checkstring(lua, 1);
    const int port = Truncate(luaL_checknumber(lua, 2));
    const std::chrono::duration<double> timeout(luaL_optnumber(lua, 3, kDefaultTimeout));
    luaL_argcheck(lua, port >= 1 && port <= 65535, 2, "a port from 1 to 65535 expected");
    luaL_argcheck(lua, timeout.count() > 0, 3, "a time above 0 expected");

    PushConnectionSet(lua);
    Box::Push(lua, std::make_shared<Connection>(host, port, timeout), kMethods);
    lua_pushvalue(lua, -1);
    lua_pushboolean(lua, true);
    // From the bottom the stack holds the set, the box, its copy as key, and true. The set is
    // therefore at -4, and rawset pops the top two, which leaves the box on top as the result.
    lua_rawset(lua, -4);
    return 1;
}

}  // namespace

int OpenNetworkModule(lua_State* lua) {
    static constexpr luaL_Reg kFunctions[] = {{"connect", Raising<Connect>}, {}};
    lua_newtable(lua);
    luaL_register(lua, nullptr, kFunctions);
    return 1;
}

void CloseConnections(lua_State* lua) {
    PushConnectionSet(lua);
    // Each round pops the value and leaves the key, which lua_next needs to go on. Inside the loop
    // the box is the key, at -2.
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        if (const auto& connection = Box::At(lua, -2)) connection->Close();
    }
    lua_pop(lua, 1);
}

}  // namespace Telvar::native
