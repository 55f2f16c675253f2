/*
 * Covers the life of a Lua state: finding files, reporting errors, counting references from C++,
 * running beats and coroutines frame by frame, and closing. Scripts get two functions, CallBack
 * and Dispose, that lead back into C++, so that a test can nest calls across the border or end the
 * state from within. RunFrames advances the looper, and results are read back from globals, the
 * log or caught exceptions.
 */
#include "script/binding.h"
#include "support/script_test.h"

namespace Telvar::test {
namespace {

using script::Function;

class States : public ScriptTest {
protected:
    States() {
        // Dispose is registered as a lambda without captures, so it reaches the state of the
        // current test through this static pointer. It has to be set again for each fixture.
        current = state.Get();
        state->OpenNamespace("");
        script::RegisterFunction(*state, "CallBack",
                                 [](const Ref<Function>& function) { return function->Call(); });
        script::RegisterFunction(*state, "Dispose", [] { current->Dispose(); });
        state->CloseNamespace();
    }

    static inline script::State* current = nullptr;
};

TEST_F(States, FilesAndModulesComeFromTheLoader) {
    folder.Write("Main.lua", "print(require 'ui.login', nil, 2)");
    folder.Write("ui/login.lua", "return 'hello'");
    folder.Write("broken.lua", "\nx = = 1");
    state->DoFile("Main.lua");
    EXPECT_EQ(log.All(), "hello\tnil\t2\n");
    // '/' binds tighter than '+', so the closing quote is part of the file name handed to folder.
    EXPECT_THAT(MessageOf([&] { state->DoFile("Gone.lua"); }),
                testing::EndsWith("no file '" + folder / "Gone.lua'"));
    EXPECT_THAT(ErrorOf("require 'a.b'"), HasSubstr("no file '" + folder / "a/b.lua'"));
    EXPECT_THAT(ErrorOf("require 'broken'"), HasSubstr("broken.lua:2:"));
}

TEST_F(States, EveryKindOfErrorIsReported) {
    // The cases share one state, so debug stays nil for those after it; the traceback can't depend
    // on that global. Recursion through CallBack uses native stack as well and still has to end in
    // a Lua error, not a crash.
    const std::pair<const char*, const char*> cases[] = {
        {"local function f() error('oh') end\nf()", "test:1: oh\nstack traceback:"},
        {"error({})", "(the error value is a table)\nstack traceback:"},
        {"error()", "(the error value is a nil)"},
        {"error(setmetatable({}, { __tostring = function() return 'mine' end }))", "mine\nstack traceback:"},
        {"local function f() return 1 + f() end f()", "stack overflow"},
        {"local function f() CallBack(f) end f()", "stack overflow"},
        {"debug = nil error('no debug')", "no debug\nstack traceback:"},
        // Each coroutine has a nesting limit of its own, and gsub has a large native frame.
        {R"(local function dive(n)
                if n > 0 then ('x'):gsub('x', function() dive(n - 1) end) return end
                CallBack(function() coroutine.wrap(dive)(50) end)
            end
            dive(0))",
         "stack overflow"},
    };
    for (const auto& [chunk, message] : cases) {
        EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
        // An error must leave the Lua stack balanced, or leftovers would pile up from case to
        // case.
        EXPECT_TRUE(state->CheckTop());
    }
}

TEST_F(States, ReferencesCountTheirUses) {
    Run("game = { ui = { Add = function(a, b) return a + b end, size = 1 } }");
    const Ref<Function> add = state->GetFunction("game.ui.Add");
    const Ref<script::Table> ui = state->GetTable("game.ui");
    // The second lookup returns the same object and counts as a second use, which the two releases
    // below have to match.
    EXPECT_EQ(ui->GetFunction("Add"), add);
    // From the state, a path that leads to a number or to nothing gives null; asking a table for a
    // value that isn't a function throws.
    EXPECT_FALSE(ui->GetFunction("none") || state->GetFunction("game.ui.size") ||
                 state->GetFunction("no.such"));
    EXPECT_EQ(log.Count("no.such"), 1);
    EXPECT_THROW(ui->GetFunction("size"), ScriptError);

    add->Release();
    add->ReleaseLater();
    // Release took one use and ReleaseLater waits for the next frame, so the function still works
    // here and is disposed of by RunFrames.
    EXPECT_EQ(add->Call({1, 2}).As<int>(), 3);
    RunFrames();
    EXPECT_FALSE(add);
    EXPECT_THAT(MessageOf<ScriptError>([&] { add->Call(); }), HasSubstr("disposed"));
    EXPECT_TRUE(state->GetFunction("game.ui.Add"));
}

TEST_F(States, AScriptMayEndItsOwnState) {
    // The listener goes on after Dispose returns and still reads a global, so the state can't be
    // torn down under the running call. The coroutine is still waiting for its second frame at
    // that point.
    Run("function f() end UpdateBeat:Add(function() Dispose() survived = CallBack end) "
        "coroutine.start(coroutine.step, 2)");
    const Ref<Function> function = state->GetFunction("f");
    RunFrames(3);
    EXPECT_FALSE(state || function);
    EXPECT_EQ(state->Lua(), nullptr);
    EXPECT_THROW(state->DoString("", ""), ScriptError);
}

TEST_F(States, BeatsSurviveTheirListeners) {
    Run(R"(
        heard = {}
        local function Hear(what) return function(dt) heard[#heard + 1] = what .. (dt and ("%.2f"):format(dt) or "") end end
        local removed = Hear("removed")
        UpdateBeat:Add(function() UpdateBeat:Remove(removed) error("listener fails") end)
        UpdateBeat:Add(removed)
        UpdateBeat:Add(Hear("update"))
        LateUpdateBeat:Add(Hear("late"))
        FixedUpdateBeat:Add(function(self, dt) Hear(self.name)(dt) end, { name = "fixed" })
    )");
    RunFrames();
    // The first listener removes the second during the beat and then fails. The removed one is
    // skipped at once, the third still runs, and the late beat passes no time.
    EXPECT_EQ(Evaluate("table.concat(heard, ' ')"), "fixed0.02 update0.02 late");
    EXPECT_THAT(TakeErrors(), HasSubstr("test:5: listener fails\nstack traceback:"));
}

TEST_F(States, ALooperWithoutBeatsDestroysItself) {
    Run("LateUpdateBeat = nil");
    RunFrames();
    EXPECT_FALSE(looper);
    EXPECT_THAT(TakeErrors(), HasSubstr("LateUpdateBeat"));
}

TEST_F(States, CoroutinesWaitForFramesAndSeconds) {
    Run(R"(
        frame, woke = 0, {}
        UpdateBeat:Add(function() frame = frame + 1 end)
        coroutine.start(function(first)
            coroutine.step(first) woke[1] = frame
            coroutine.wait(0.1) woke[2] = frame
            error("late failure")
        end, 2)
        coroutine.stop(coroutine.start(function() coroutine.step() woke[3] = frame end))
    )");
    RunFrames(10);
    // The coroutine wakes after 2 frames; 0.1 seconds at 0.02 a frame are 5 more, which makes 7.
    // The stopped coroutine never sets woke[3], so nothing follows.
    EXPECT_EQ(Evaluate("table.concat(woke, ' ')"), "2 7");
    EXPECT_THAT(TakeErrors(), HasSubstr("test:7: late failure\nstack traceback:"));
}

TEST_F(States, ValueTypesAgreeWithTheEngine) {
    const Quaternion turn = FromEuler({10, 20, 30}) * FromEuler({0, 90, 0});
    EXPECT_THAT(
        Evaluate<Vector3>("Quaternion.Euler(10, 20, 30) * Quaternion.Euler(0, 90, 0) * Vector3.New(1, 2, 3)"),
        IsNear(turn * Vector3(1, 2, 3)));
    // The raw string needs the lua delimiter because the chunk itself contains a parenthesis
    // followed by a quote. Writing to Vector3.zero mustn't change what the next reader gets, and
    // normalizing a zero vector gives zero, not NaN.
    Run(R"lua(
        assert(2 * Vector3(1, 2, 2) - Vector3.one == Vector3(1, 3, 3) and Vector3(1, 2, 2).magnitude == 3)
        assert(Vector3.Cross(Vector3.right, Vector3.up) == Vector3.forward and Vector2.zero.normalized == Vector2.zero)
        assert(tostring(Color.Lerp(Color.black, Color.red, 0.5)) == "(0.5, 0, 0, 1)")
        assert(Quaternion.identity.eulerAngles == Vector3.zero)
        Vector3.zero.x = 1
        assert(Vector3.zero.x == 0)
    )lua");
}

}  // namespace
}  // namespace Telvar::test
