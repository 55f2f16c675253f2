/*
 * Compares filling a script state through LuaBinder and DelegateFactory with building as many
 * members by hand through the Lua C API. A bound state is read once into a Shape, which tells the
 * baseline what to make. Both ways are timed warm, as the best of many new states in this process,
 * and cold, in fresh processes. The binder's cold run must come first, before this process binds
 * anything itself.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "host/bindings/delegate_factory.h"
#include "host/bindings/lua_binder.h"
#include "script/binding.h"

namespace Telvar::bench {
namespace {

constexpr int kRuns = 40;

/// What a bound state holds, by name, so that the baseline builds as many tables, functions and
/// variables with the bare C API.
struct Shape {
    struct Table {
        std::string name;
        std::vector<std::string> functions, variables;
    };
    std::vector<Table> tables;
    std::vector<std::string> functions;  ///< Of namespaces.
};

// The state must be bound already, as its class registry is the source. An entry may bring a
// function, a record, both or neither.
Shape ShapeOf(script::State& state) {
    Shape shape;
    for (const script::ClassRegistry::Entry& entry : state.Classes().Entries()) {
        if (entry.function) shape.functions.push_back(entry.function->name);
        if (!entry.record) continue;
        Shape::Table& table = shape.tables.emplace_back();
        table.name = entry.record->fullName;
        for (const auto& [name, method] : entry.record->methods) table.functions.emplace_back(name);
        for (const auto& [name, variable] : entry.record->variables) table.variables.emplace_back(name);
    }
    return shape;
}

// Returns its one upvalue, whatever it is called with. It serves as each function and as each
// __index, where the upvalue is the table of variables.
int Member(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    return 1;
}

/// A class table as a careful hand would make it: a metatable with its accessors, a function for each
/// method and a lookup entry for each variable.
void FillByHand(lua_State* lua, const Shape& shape) {
    // The light userdata made below hold the addresses of names inside the shape, which must stay
    // in place for as long as those are used.
    lua_newtable(lua);
    for (const Shape::Table& table : shape.tables) {
        // Sized in advance so that the table need not grow while it is filled, with room for a few
        // fields besides the functions, such as __index.
        lua_createtable(lua, 0, static_cast<int>(table.functions.size()) + 4);
        lua_createtable(lua, 0, static_cast<int>(table.variables.size()));
        for (const std::string& name : table.variables) {
            lua_pushlightuserdata(lua, const_cast<std::string*>(&name));
            lua_setfield(lua, -2, name.c_str());
        }
        lua_pushcclosure(lua, Member, 1);
        lua_setfield(lua, -2, "__index");
        for (const std::string& name : table.functions) {
            lua_pushlightuserdata(lua, const_cast<std::string*>(&name));
            lua_pushcclosure(lua, Member, 1);
            lua_setfield(lua, -2, name.c_str());
        }
        // The class table becomes its own metatable: lua_setmetatable pops the copy made here, and
        // the original is left for lua_setfield to store in the outer table.
        lua_pushvalue(lua, -1);
        lua_setmetatable(lua, -2);
        lua_setfield(lua, -2, table.name.c_str());
    }
    for (const std::string& name : shape.functions) {
        lua_pushlightuserdata(lua, const_cast<std::string*>(&name));
        lua_pushcclosure(lua, Member, 1);
        lua_setfield(lua, -2, name.c_str());
    }
    lua_setglobal(lua, "Everything");
}

template <class Fresh, class Fill>
double BestFilling(Fresh fresh, Fill fill) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        auto state = fresh();
        // Making the state and closing it lie outside the timed part. The best run counts, as
        // disturbances only add time.
        best = std::min(best, SecondsOf([&] { fill(state); }));
    }
    return best;
}

constexpr int kFreshProcesses = 15;

const Group kFilling("Filling a script state, beside the bare C API for as many members", [] {
    // Before anything here binds: each child meets the registrations as a new player does.
    const double first = BestInFreshProcesses(
        [] {
            const auto bound = MakeRef<script::State>();
            return SecondsOf([&] {
                LuaBinder::Bind(*bound);
                DelegateFactory::Init();
            });
        },
        kFreshProcesses);

    // From here on this process is warm, which the later runs of BestFilling rely on.
    const auto bound = MakeRef<script::State>();
    LuaBinder::Bind(*bound);
    DelegateFactory::Init();
    const Shape shape = ShapeOf(*bound);
    const auto freshLua = [] {
        lua_State* lua = luaL_newstate();
        luaL_openlibs(lua);
        return std::unique_ptr<lua_State, void (*)(lua_State*)>(lua, lua_close);
    };
    const double firstByHand = BestInFreshProcesses(
        [&] {
            // The state is made before the clock starts, as on the binder's side.
            const auto lua = freshLua();
            return SecondsOf([&] { FillByHand(lua.get(), shape); });
        },
        kFreshProcesses);

    const double binding = BestFilling([] { return MakeRef<script::State>(); },
                                       [](const Ref<script::State>& state) {
                                           LuaBinder::Bind(*state);
                                           DelegateFactory::Init();
                                       });
    const double byHand = BestFilling(freshLua, [&shape](const auto& lua) { FillByHand(lua.get(), shape); });
    ReportTimeBeside("filling a new state", binding, byHand, 3e-3);
    ReportTimeBeside("the first filling in a process, cold", first, firstByHand, 3e-3);
});

}  // namespace
}  // namespace Telvar::bench
