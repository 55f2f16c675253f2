#pragma once

#include "base/stock.h"
#include "engine/scene/scene_object.h"
#include "script/file_loader.h"
#include "script/looper.h"
#include "script/routine_support.h"
#include "script/stack.h"
#include "support/engine_test.h"

namespace Telvar::test {

/// A started script state whose beats run with the frames. Its modules are the files of `folder`.
class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        loader_.searchPaths = {folder / "?.lua"};
        folder.Write(script::kBaseScriptName, ReadStockFile("lua/" + std::string(script::kBaseScriptName)));
        looper = engine::SceneObject::Create("scripts")->AddComponent<script::Looper>();
        looper->Owner().KeepAcrossLoads();
        looper->Attach(state);
        script::RegisterRoutineSupport(*state, *looper);
        state->Start();
    }

    void TearDown() override {
        EXPECT_TRUE(state->CheckTop());
        EngineTest::TearDown();
        state->Dispose();
    }

    /// A script error, a failed `assert` included, fails the test.
    void Run(std::string_view chunk) { EXPECT_EQ(ErrorOf(chunk), "nothing thrown"); }

    std::string ErrorOf(std::string_view chunk) {
        return MessageOf<ScriptError>([&] { state->DoString(chunk, "=test"); });
    }

    template <class T = std::string>
    T Evaluate(const std::string& expression) {
        state->DoString("function evaluated() return " + expression + " end", "=test");
        const Variant function = state->GetTable("_G")->Get("evaluated");
        return function.Object<script::Function>()->Call().As<T>();
    }

    template <class T>
    void SetGlobal(const char* name, const T& value) {
        script::Push(state->Lua(), value);
        lua_setglobal(state->Lua(), name);
    }

    Ref<script::State> state = MakeRef<script::State>();
    Ref<script::Looper> looper;

private:
    script::FileLoader loader_;
};

}  // namespace Telvar::test
