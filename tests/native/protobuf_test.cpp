/*
 * Checks the Lua protobuf module against protoc, which serves as the independent reference. The
 * fixture writes two schemas to a temporary folder, has protoc compile them into one descriptor
 * set and registers that set in Lua. The tests then encode and decode game.Hero through Run, which
 * gives back the chunk's result, or the error's text if it fails.
 */
#include "base/child_process.h"
#include "base/files.h"
#include "lua_test.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

constexpr char kGameProto[] = R"(
    syntax = "proto3";
    package game;
    import "old.proto";
    enum Job { NONE = 0; MAGE = 2; }
    message Hero {
      int32 level = 1;  uint64 id = 2;  sint64 gold = 3;  string name = 4;  bytes blob = 5;  Job job = 6;
      repeated float path = 7;  repeated Hero pets = 8;  map<string, int32> bag = 9;  bool online = 10;
      oneof target { uint32 monster = 11; string place = 12; }
      Old old = 13;  Hero friend = 14;
    })";

class Protobuf : public NativeLuaTest {
protected:
    Protobuf() {
        folder.Write("game.proto", kGameProto);
        folder.Write("old.proto",
                     "syntax = 'proto2'; message Old { required int32 a = 1; optional int32 b = 2; }");
        // Hero uses Old from the imported file, so the set has to carry old.proto as well.
        Protoc("--include_imports -o set.pb");
        SetGlobal("set", files::ReadText(folder / "set.pb"));
        // Registering the same set a second time has to succeed.
        EXPECT_EQ(Run("pb = require 'protobuf' pb.register(set) pb.register(set)"), "");
    }

    // Goes through a shell for the input redirection, and runs in the folder so that the schemas
    // and set.pb are found by bare name. A failing protoc is reported, but its output is still
    // returned.
    std::string Protoc(const std::string& options, std::string_view input = "") const {
        folder.Write("input", input);
        const CommandResult result =
            RunCommand({"sh", {"-c", "protoc game.proto " + options + " <input"}, folder.Path()});
        EXPECT_EQ(result.status, 0) << result.errors;
        return result.output;
    }

    TempFolder folder;
};

TEST_F(Protobuf, AgreesWithProtocInBothDirections) {
    // One bag entry keeps the bytes comparable, as the order of map entries isn't fixed. monster
    // is 0 yet still written, because a oneof records which member is set.
    const std::string bytes = Protoc("--encode game.Hero", R"(
        level: -7  id: 18446744073709551615  gold: -9007199254740991  name: "安" blob: "\0\377"  job: MAGE
        path: [1.5, -2]  pets { name: "cat" }  pets { id: 9007199254740993 }  bag { key: "axe" value: 2 }
        online: true  monster: 0  old { a: 1 })");
    // Whole numbers beyond 2^53 are given as strings, since a Lua number is a double and can't
    // hold 9007199254740993. The blob's '\255' is decimal in Lua and equals protoc's octal \377.
    EXPECT_EQ(Run(R"(return pb.encode('game.Hero', {
        level = -7, id = '18446744073709551615', gold = -9007199254740991, name = '安', blob = '\0\255', job = 'MAGE',
        path = {1.5, -2}, pets = {{name = 'cat'}, {id = '9007199254740993'}}, bag = {axe = 2},
        online = true, monster = 0, old = {a = 1}}))"),
              bytes);

    SetGlobal("bytes", bytes);
    // Absent scalars of a pet decode to their defaults, while absent messages, oneof members and
    // proto2 optionals stay nil. Encoding the result again must not write those defaults, or the
    // bytes would differ.
    EXPECT_EQ(Run(R"(
        local hero = assert(pb.decode('game.Hero', bytes))
        assert(hero.level == -7 and hero.id == '18446744073709551615' and hero.gold == -9007199254740991)
        assert(hero.blob == '\0\255' and hero.job == 'MAGE' and hero.path[2] == -2 and hero.bag.axe == 2)
        assert(hero.monster == 0 and hero.place == nil and hero.friend == nil and hero.old.b == nil)
        local pet = hero.pets[2]
        assert(pet.id == '9007199254740993' and pet.level == 0 and pet.job == 'NONE' and #pet.path == 0)
        return pb.encode('game.Hero', hero))"),
              bytes);
}

TEST_F(Protobuf, ATableThatDoesNotFitIsAnErrorThatNamesTheField) {
    // loop contains itself. wide is 60 levels that each list the level below twice, so few tables
    // stand for 2^60 messages; it has to be stopped by a count, not by its depth or a cycle check.
    // Both are globals because the cases run as separate chunks.
    Run(R"(loop = {} loop.friend = loop
           wide = {} for i = 1, 60 do wide = {pets = {wide, wide}} end)");
    const std::pair<std::string, std::string> cases[] = {
        {"{level = true}", "game.Hero.level: number expected, got boolean"},
        {"{level = 1.5}", "game.Hero.level: not a whole number"},
        {"{level = 2^31}", "not a whole number"},
        {"{gold = 2^63}", "not a whole number"},
        {"{id = -1}", "not a whole number"},
        {"{id = 0/0}", "not a whole number"},
        {"{id = io.stdout}", "not a whole number"},
        {"{name = '\\255'}", "game.Hero.name: not UTF-8"},
        {"{job = 'COOK'}", "not a value of game.Job"},
        {"{lvl = 1}", "game.Hero has no field \"lvl\""},
        {"{1}", "a field's name expected"},
        {"{path = {1, nil, 3}}", "without gaps"},
        {"{pets = {name = 'cat'}}", "without gaps"},
        {"{bag = {5}}", "key: string expected"},
        {"{monster = 1, place = ''}", "game.Hero.target: more than one"},
        {"{old = {}}", "missing: old.a"},
        {"loop", "holds itself"},
        {"wide", "too many values"},
    };
    for (const auto& [table, problem] : cases) {
        EXPECT_THAT(Run("pb.encode('game.Hero', " + table + ")"), HasSubstr(problem)) << table;
    }
    EXPECT_THAT(Run("pb.encode('Hero', {})"), HasSubstr("no message type \"Hero\""));
    EXPECT_THAT(Run("pb.register('junk')"), HasSubstr("error: "));
    // 'lever' is as long as 'level', so the set's length prefixes still fit and the refusal comes
    // from the changed content. The extra parentheses drop gsub's second result.
    EXPECT_THAT(Run("pb.register((set:gsub('level', 'lever')))"), HasSubstr("game.proto: "));
}

TEST_F(Protobuf, BadBytesDecodeToNilAndAReason) {
    // A tag is the field number * 8 + 2 for these fields: 106 is old without its required a, 66 an
    // empty pet, 34 a name that isn't UTF-8, 114 friend. whole is a single pets field, so a cut
    // anywhere breaks its length. deep nests 1000 friends with two-byte lengths: 300 becomes 172,
    // 2. The random changes may still decode, so those results are ignored; they just mustn't
    // raise an error.
    EXPECT_EQ(Run(R"(
        local function refused(bytes)
          local hero, reason = pb.decode('game.Hero', bytes)
          assert(hero == nil and #reason > 0)
        end
        local whole = pb.encode('game.Hero', {pets = {{name = 'a long name', bag = {axe = 1}, path = {1}}}})
        for cut = 1, #whole - 1 do refused(whole:sub(1, cut)) end
        refused('\106\0')
        refused(('\66\0'):rep(100000))
        refused('\34\1\255')

        local deep = ''
        for i = 1, 1000 do deep = '\114' .. string.char(#deep % 128 + 128, math.floor(#deep / 128)) .. deep end
        refused(deep)

        for i = 1, 2000 do
          local at = math.random(#whole)
          pb.decode('game.Hero', whole:sub(1, at - 1) .. string.char(math.random(0, 255)) .. whole:sub(at + 1))
        end)"),
              "");
}

}  // namespace
}  // namespace Telvar::test
