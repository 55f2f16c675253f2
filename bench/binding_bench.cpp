/*
 * Times calls between Lua and C++ through the script binding against the same calls through
 * hand-written Lua C API functions. Bind registers one small class hierarchy twice in the same
 * state, as Hero through the binding and as HandHero by hand. CompareStatement runs an identical
 * Lua loop on either name, with the same Hero object behind both, so that only the path to it
 * differs. CompareCallback goes the other way, from C++ into a Lua function.
 */
#include <cstring>

#include "bench.h"
#include "host/bindings/delegate_factory.h"
#include "script/binding.h"

namespace Telvar::bench {
namespace {

constexpr int kCalls = 200'000;

struct Creature : RefCounted {
    int Heal(int amount) { return health = amount; }
    int health = 0;
};
struct Person : Creature {};
struct Hero : Person {
    static int Add(int a, int b) { return a + b; }
    static Hero& Current() { return Immortal<Hero>(); }
    int Train(int amount) { return level = amount; }
    int level = 0;
};

/// The same class as a careful programmer would bind it by hand, with every argument checked.
namespace by_hand {

// Registry reference to the table that maps an object's address to its userdata; Register sets it,
// so it must run before Current is called.
int objects = LUA_NOREF;

// The userdata holds a pointer, not the object itself, hence the two dereferences. A value of
// another type raises a Lua error in the check.
Hero& Self(lua_State* lua) {
    return **static_cast<Hero**>(luaL_checkudata(lua, 1, "HandHero"));
}

int CheckInt(lua_State* lua, int index) {
    return static_cast<int>(luaL_checkinteger(lua, index));
}

int Add(lua_State* lua) {
    if (lua_gettop(lua) != 2) return luaL_error(lua, "wrong count");
    lua_pushinteger(lua, Hero::Add(CheckInt(lua, 1), CheckInt(lua, 2)));
    return 1;
}

// The method is a template argument, so each one gets a plain lua_CFunction of its own, with no
// member pointer to fetch during the call.
template <auto kMethod>
int Method(lua_State* lua) {
    if (lua_gettop(lua) != 2) return luaL_error(lua, "wrong count");
    lua_pushinteger(lua, (Self(lua).*kMethod)(CheckInt(lua, 2)));
    return 1;
}

/// Its upvalue holds the methods, the inherited ones among them.
int Index(lua_State* lua) {
    // Methods are tried first. On a miss for level the number is pushed on top of the nil; for
    // another unknown name that nil is the result.
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    if (lua_isnil(lua, -1) && std::strcmp(luaL_checkstring(lua, 2), "level") == 0)
        lua_pushinteger(lua, Self(lua).level);
    return 1;
}

int NewIndex(lua_State* lua) {
    if (std::strcmp(luaL_checkstring(lua, 2), "level") != 0) return luaL_error(lua, "no such variable");
    Self(lua).level = CheckInt(lua, 3);
    return 0;
}

// Finds the existing userdata by the object's address instead of making a new one, so repeated
// calls return the same Lua object.
int Current(lua_State* lua) {
    if (lua_gettop(lua) != 0) return luaL_error(lua, "wrong count");
    lua_rawgeti(lua, LUA_REGISTRYINDEX, objects);
    lua_pushlightuserdata(lua, &Hero::Current());
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
    return lua_isnil(lua, -1) ? luaL_error(lua, "unknown object") : 1;
}

void Register(lua_State* lua) {
    constexpr luaL_Reg kMembers[] = {{"Add", Add},
                                     {"Current", Current},
                                     {"Train", Method<&Hero::Train>},
                                     {"Heal", Method<&Hero::Heal>},
                                     {}};
    // The stack comes to hold the table of objects, the address as key, the userdata and its
    // metatable; lua_setmetatable, lua_rawset and luaL_ref then take them off again, so it ends as
    // it began.
    lua_newtable(lua);
    lua_pushlightuserdata(lua, &Hero::Current());
    *static_cast<Hero**>(lua_newuserdata(lua, sizeof(Hero*))) = &Hero::Current();
    luaL_newmetatable(lua, "HandHero");
    // Also sets the global HandHero and leaves that table on top, where the closure takes it as
    // its upvalue. Statics and methods share this one table, and Heal sits in it as directly as
    // Train.
    luaL_register(lua, "HandHero", kMembers);
    lua_pushcclosure(lua, Index, 1);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, NewIndex);
    lua_setfield(lua, -2, "__newindex");
    lua_setmetatable(lua, -2);
    lua_rawset(lua, -3);
    objects = luaL_ref(lua, LUA_REGISTRYINDEX);
}

int CallBack(lua_State* lua, int handler, int function, int argument) {
    const int top = lua_gettop(lua);
    if (!lua_checkstack(lua, 3)) throw ScriptError("stack overflow");
    lua_rawgeti(lua, LUA_REGISTRYINDEX, handler);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, function);
    lua_pushinteger(lua, argument);
    // The handler lies at top + 1, below the function and its argument. lua_pcall replaces those
    // two by the result, or by the error message.
    if (lua_pcall(lua, 1, 1, top + 1) != 0 || !lua_isnumber(lua, -1))
        throw ScriptError("the callback failed");
    const auto result = static_cast<int>(lua_tointeger(lua, -1));
    lua_settop(lua, top);
    return result;
}

}  // namespace by_hand

void Bind(script::State& state) {
    state.OpenNamespace("");
    state.Class<Creature>().Method("Heal", &Creature::Heal);
    state.Class<Person, Creature>();
    state.Class<Hero, Person>()
        .Static("Add", &Hero::Add)
        .Static("Current", &Hero::Current)
        .Method("Train", &Hero::Train)
        .Variable("level", &Hero::level);
    state.CloseNamespace();
    by_hand::Register(state.Lua());
}

// For a static call the chunk reads: local T = Hero local hero = T.Current() for i = 1, 200000 do
// T.Add(i, 1) end. It is formatted once, outside the timing; each run then pays for one DoString,
// spread over the 200,000 turns.
void CompareStatement(script::State& state, std::string_view figure, std::string_view statement,
                      double most) {
    const auto loop = [&](std::string_view type) -> Work {
        return [&state, chunk = fmt::format("local T = {} local hero = T.Current() for i = 1, {} do {} end",
                                            type, kCalls, statement)] { state.DoString(chunk, "=bench"); };
    };
    Compare(figure, loop("Hero"), loop("HandHero"), kCalls, most);
}

void CompareCallback(script::State& state) {
    DelegateFactory::Init();
    state.DoString("function Double(n) return n * 2 end", "=bench");
    const Ref<script::Function> function = state.GetFunction("Double"),
                                handler = state.GetFunction("debug.traceback");
    const auto callback = DelegateFactory::CreateDelegate<Func<int, int>>(function);
    Compare(
        "callback into Lua",
        [&] {
            for (int i = 0; i < kCalls; ++i) DoNotOptimize(callback(i));
        },
        [&, lua = state.Lua(), h = handler->Number(), f = function->Number()] {
            for (int i = 0; i < kCalls; ++i) DoNotOptimize(by_hand::CallBack(lua, h, f, i));
        },
        kCalls, 1.3);
}

const Group kBindings("Bindings, against hand-written checked Lua C API code", [] {
    const auto state = MakeRef<script::State>();
    Bind(*state);
    CompareStatement(*state, "static call", "T.Add(i, 1)", 1.3);
    CompareStatement(*state, "method call", "hero:Train(i)", 1.3);
    CompareStatement(*state, "variable get", "local level = hero.level", 1.3);
    CompareStatement(*state, "variable set", "hero.level = i", 1.3);
    CompareCallback(*state);
    CompareStatement(*state, "inherited method", "hero:Heal(i)", 1.6);
    CompareStatement(*state, "pushing a known object", "T.Current()", 1.6);
});

}  // namespace
}  // namespace Telvar::bench
