#include "engine/scene/application.h"
#include "support/game_test.h"

namespace Telvar::test {
namespace {

/// A script that tries to break the process, and what it must get instead.
struct Hostile {
    const char* name;
    const char* script;
    const char* error;  ///< Part of the script error that the script's run gives; null when it gives none.
    const char* logged = nullptr;  ///< Part of an error that the frames after it log.
};

void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.name;
}

// Compiled code that the loader's own checks let through: it skips the loop's preparation, so that any
// value passes for a number, its address included.
constexpr const char* kForgedChunk = R"(
    forged = (string.dump(function(x) for i = x, 0 do return i end end):gsub('\96%z%z\128', '\22\0\0\128'))
    written = Telvar.GameWorld.PACTH_DIRECTORY .. 'lua/arm64/'
    Runtime.Files.Directory.Create(written)
    local file = io.open(written .. 'forged.luac', 'wb')
    file:write(forged)
    file:close()
)";

const Hostile kRows[] = {
    {"LoadstringOfCompiledCode", "assert(loadstring(forged))", "compiled code is refused"},
    {"LoadOfCompiledCode",
     "local rest = forged assert(load(function() local piece = rest:sub(1, 5) rest = rest:sub(6) return "
     "piece end))",
     "compiled code is refused"},
    {"LoadfileOfCompiledCode",
     "local file = io.open(written .. 'x', 'wb') file:write('#!\\n', forged) file:close() "
     "assert(loadfile(written .. 'x'))",
     "compiled code is refused"},
    {"LoadfileOfAnEndlessFile", "assert(loadfile('/dev/zero'))", "unexpected symbol"},
    {"DofileOfCompiledCode", "dofile(written .. 'forged.luac')", "compiled code is refused"},
    {"RequireOfCompiledCodeAScriptWrote", "Telvar.FileUtils.Instance.gmSkipZtp = true require 'forged'",
     "compiled code is refused here"},
    {"MetatableOfAHandle",
     "local o = Engine.SceneObject.New('x') debug.setmetatable(o, debug.getmetatable(io.stdout)) "
     "o:write('x')",
     "belongs to the native side"},
    {"EnvironmentOfAFile", "debug.setfenv(io.stdout, {}) io.stdout:close()", "belongs to the native side"},
    {"EnvironmentOfANativeFunction",
     "debug.getfenv(io.open).__close = 42 io.open(written .. 'forged.luac'):close()",
     "belongs to the native side"},
    {"LocalOfANativeFrame", "table.sort({3, 2, 1}, function(a, b) debug.setlocal(2, 1, 42) return a < b end)",
     "only named local variables"},
    {"InfoOfAStackLevelAsAFunction", "debug.getinfo(1, '>S')", "invalid option"},
    {"RegistryRewritten",
     "local registry = debug.getregistry() for key in pairs(registry) do if type(key) == 'number' then "
     "registry[key] = 42 end end Engine.SceneObject.New('x').name = 'y'",
     "getregistry"},
    {"HookThatAlwaysFails", "debug.sethook(function() error('hooked') end, 'l')", nullptr, "hooked"},
    {"YieldAcrossTheHost",
     "coroutine.wrap(function() Telvar.LuaHelper.OnCallLuaFunc('x', coroutine.yield) end)()", "yield"},
    {"FinaliserThatFails",
     "getmetatable(newproxy(true)).__gc = function() error('finalised') end collectgarbage()", "finalised"},
    {"StringToExhaustion", "local s = ('x'):rep(2^20) while true do s = s .. s end", "not enough memory"},
    {"TableToExhaustion", "local t = {} for i = 1, 2^26 do t[i] = {} end", "not enough memory"},
    {"TableToExhaustionInABeat",
     "UpdateBeat:Add(function() if not filled then filled = true local t = {} for i = 1, 2^26 do t[i] = {} "
     "end end end)",
     nullptr, "not enough memory"},
    // What ran out is collected at once, also while the coroutine that ran out is still held.
    {"TableToExhaustionCaught",
     "local function Fill() local t = {} for i = 1, 2^26 do t[i] = {} end end assert(not pcall(Fill)) "
     "local co = coroutine.create(Fill) assert(not coroutine.resume(co)) "
     "local u = {} for i = 1, 2^16 do u[i] = {} end",
     nullptr},
    {"TableToExhaustionInAWrap",
     "coroutine.wrap(function() local t = {} for i = 1, 2^26 do t[i] = {} end end)()", "not enough memory"},
    {"TableToExhaustionInARoutine",
     "coroutine.start(function() coroutine.step() local t = {} for i = 1, 2^26 do t[i] = {} end end)",
     nullptr, "not enough memory\nstack traceback:"},
    {"DeepPattern", "string.find(('a'):rep(1e6), ('a?'):rep(1e6))", "pattern too complex"},
    {"UnpackOfEveryIndex", "unpack({}, -2^31, 2^31 - 1)", "too many results to unpack"},
    {"RecursionThroughTheHost", "local function f(d) Telvar.LuaHelper.OnCallLuaFunc(d, f) end f('x')",
     "stack overflow"},
    {"ErrorWhoseTextFails", "error(setmetatable({}, {__tostring = function() error('again') end}))", "again"},
    {"ErrorWithNil", "error(nil)", "(the error value is a nil)"},
    {"ErrorWithATableInABeat",
     "UpdateBeat:Add(function() if not failed then failed = true error({}) end end)", nullptr,
     "(the error value is a table)\nstack traceback:"},
    {"ErrorWhoseTextFailsInARoutine",
     "coroutine.start(function() coroutine.step() error(setmetatable({}, {__tostring = function() "
     "error('again') end})) end)",
     nullptr, "again"},
};

class HostileScriptTest : public GameTest, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileScriptTest, FailsTheScriptAndTheFramesGoOn) {
    Write("game.json", R"({"scriptMemoryMiB": 64})");
    Boot();
    Run(kForgedChunk);
    const Hostile& row = GetParam();
    const std::string error = ErrorOf(row.script);
    if (row.error) {
        EXPECT_THAT(error, HasSubstr(row.error));
    } else {
        EXPECT_EQ(error, "nothing thrown");
    }
    RunFrames(3);
    const std::string logged = TakeErrors();
    if (row.logged) {
        EXPECT_THAT(logged, HasSubstr(row.logged));
    }
    lua_sethook(CurrentState()->Lua(), nullptr, 0, 0);
    Run("assert(Engine.SceneObject.New('after').name == 'after')");
    RunFrames();
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileScriptTest, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

using ScriptLibraryTest = GameTest;

TEST_F(ScriptLibraryTest, UnpacksAndLoadsTextAsBefore) {
    Boot();
    Run(R"(assert(select('#', unpack({1, nil, 3}, 1, 3)) == 3 and select(2, unpack({4, 5})) == 5)
           assert(select('#', unpack({}, 2, 1)) == 0 and unpack({7}, 1) == 7)
           assert(loadstring('return 1 + ...', '=sum')(2) == 3 and select(2, loadstring('(', '=bad')):find('bad:1'))
           local pieces = {'return ', '4', ''}
           assert(load(function() return table.remove(pieces, 1) end)() == 4))");
}

using ScriptPatternTest = GameTest;

TEST_F(ScriptPatternTest, CountsOnlyWhatNests) {
    Boot();
    Run(R"(local dashes = ('-'):rep(300)
           assert(dashes:find(('%-'):rep(300)) == 1 and dashes:match(('[-]'):rep(300)) == dashes)
           assert(dashes:find(('-'):rep(300), 1, true) == 1)
           assert(('x]y'):match('[]x]+') == 'x]' and ('(a)'):match('%b()') == '(a)')
           assert(('a'):rep(200):find(('a?'):rep(200)) == 1)
           assert(select(2, pcall(string.gsub, 'a', ('a?'):rep(201), '')):find('pattern too complex')))");
}

using ScriptDebugTest = GameTest;

TEST_F(ScriptDebugTest, KeepsWhatFindsOutAndTraces) {
    Boot();
    Run(R"(local function here() return debug.getinfo(2, 'Sl') end
           local function caller()
             local info = here()
             local level = debug.getinfo(1, 'n')
             local value = 1
             debug.setlocal(1, 3, 2)
             return info, level, value
           end
           local info, level, value = caller()
           assert(info.short_src == 'test' and info.currentline == 3 and level.name == 'caller' and value == 2)
           assert(debug.traceback('x'):find('test:11: in main chunk') and select(2, debug.getlocal(1, 1)) == here))");
}

using ScriptLoaderTest = GameTest;

TEST_F(ScriptLoaderTest, RunsCompiledScriptsFromTheInstalledFolders) {
    options.platform = "mac";
    Boot();
    Run(R"(local folder = Engine.Application.streamingPath .. '/lua/arm64/'
           Runtime.Files.Directory.Create(folder)
           local file = io.open(folder .. 'Installed.luac', 'wb')
           file:write(string.dump(function() return 'compiled' end))
           file:close()
           assert(require 'Installed' == 'compiled'))");
}

using ScriptCloseTest = GameTest;

// Closing finalises what the state held when it began; a handle made by a finaliser then would never be.
TEST_F(ScriptCloseTest, FinalisersGetNoHandlesOnceTheStateCloses) {
    Boot(R"(kept = newproxy(true)
            getmetatable(kept).__gc = function()
              print('made late: ' .. tostring(Engine.SceneObject.New('late')))
              print('delegate late: ' .. tostring(Runtime.Action_int(print)))
            end)");
    ScriptHost()->Close();
    EXPECT_EQ(log.Count("made late: nil"), 1);
    EXPECT_EQ(log.Count("delegate late: nil"), 1);
}

TEST_F(ScriptCloseTest, AFinaliserThatFailsAsTheStateClosesLeavesTheRestartWhole) {
    Boot("kept = newproxy(true) getmetatable(kept).__gc = function() error('finalised') end");
    Restart();
    Run("assert(Engine.SceneObject.New('again'))");
}

using ScriptExitTest = GameTest;

TEST_F(ScriptExitTest, AsksTheApplicationToQuitInsteadOfEndingTheProcess) {
    Boot();
    Run("os.exit(3) done = Engine.SceneObject.New('after')");
    RunFrames();
    EXPECT_EQ(engine::Application::ExitCode(), 3);
}

}  // namespace
}  // namespace Telvar::test
