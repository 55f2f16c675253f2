// A message from the server, and after it, optionally, the descriptor set to read it with.

#include <lua.hpp>

#include "base/child_process.h"
#include "base/files.h"
#include "fuzzer.h"
#include "native/entry_points.h"

namespace Telvar::fuzz {
namespace {

constexpr char kProto[] = R"(
    syntax = "proto2";
    enum Job { NONE = 0; MAGE = 2; }
    message Pet { required string name = 1; optional sint32 age = 2 [default = 3]; }
    message Hero {
      optional int32 level = 1;  optional uint64 id = 2;  optional sint64 gold = 3;  optional string name = 4;
      optional bytes blob = 5;  optional Job job = 6;  repeated float path = 7 [packed = true];
      repeated Pet pets = 8;  map<string, int32> bag = 9;  map<int64, Hero> friends = 10;
      oneof target { fixed32 monster = 11; double distance = 12; }
      optional group Flags = 13 { repeated bool set = 1; }
    })";

// The numbers sit at awkward places: id is the largest uint64, and gold is -(2^53 + 1), which a
// double cannot hold exactly. The pet has no age, which leaves the default of 3 to the decoder.
constexpr char kHero[] = R"(
    level: -7  id: 18446744073709551615  gold: -9007199254740993  name: "安"  blob: "\0\377"  job: MAGE
    path: [1.5, -2]  pets { name: "cat" }  bag { key: "axe" value: 2 }  monster: 4  Flags { set: true }
    friends { key: 5 value { distance: 0.5 } })";

// A refused set or message ends the script quietly. Once a hero has been encoded under pcall, the
// last line encodes and decodes it without one, so a failure there reaches lua_pcall as an error.
constexpr char kScript[] = R"(
    local message, set = ...
    local protobuf = package.preload.protobuf()
    if not pcall(protobuf.register, set) then return end
    local known, hero = pcall(protobuf.decode, "Hero", message)
    if known and hero and pcall(protobuf.encode, "Hero", hero) then
        assert(protobuf.decode("Hero", protobuf.encode("Hero", hero)))
    end)";

std::string Protoc(const std::string& options) {
    WriteScratch("hero.proto", kProto);
    WriteScratch("hero.txt", kHero);
    // The command runs in the scratch folder, so the bare file names work, and it goes through a
    // shell so that options can hold a redirection such as "<hero.txt".
    const CommandResult made =
        RunCommand({"sh", {"-c", "protoc hero.proto " + options + " >out"}, Scratch("")});
    Require(made.status == 0, "protoc is installed");
    return files::ReadText(Scratch("out"));
}

// protoc runs on the first use and not for later inputs. The string is static, so the view that
// Try takes of it stays valid.
const std::string& OwnSet() {
    static const std::string set = Protoc("-o /dev/stdout");
    return set;
}

// A new state for each input keeps registered message types from reaching the next one.
lua_State* NewState() {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    luaopen_protobuf_c(lua);
    return lua;
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string hero = Protoc("--encode Hero <hero.txt");
    return {hero, hero + kDivider + OwnSet()};
}

void Try(std::string_view input) {
    const std::string_view message = TakePart(input);
    // An input without a second part is read with the set made from kProto.
    const std::string_view set = input.empty() ? OwnSet() : input;
    lua_State* lua = NewState();
    luaL_loadstring(lua, kScript);
    // The order must be that of the script's "message, set". Lengths are passed because both may
    // contain zero bytes.
    for (const std::string_view argument : {message, set})
        lua_pushlstring(lua, argument.data(), argument.size());
    Require(lua_pcall(lua, 2, 0, 0) == 0, "what is encoded can be decoded");
    lua_close(lua);
}

}  // namespace Telvar::fuzz
