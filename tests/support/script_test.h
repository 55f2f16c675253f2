/*
 * Sets up a fixture whose script state is driven by a Looper in the scene. The constructor
 * prepares files, looper and routine support before it starts the state, which CurrentState then
 * hands to the helpers of ScriptRunner.
 */
#pragma once

#include "base/stock.h"
#include "engine/scene/scene_object.h"
#include "script/file_loader.h"
#include "script/looper.h"
#include "script/routine_support.h"
#include "support/engine_test.h"
#include "support/script_runner.h"

namespace Telvar::test {

/// A started script state whose beats run with the frames. Its modules are the files of `folder`.
class ScriptTest : public EngineTest, public ScriptRunner {
protected:
    using ScriptRunner::Run;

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
        // The check needs a live state, so it comes first, and Dispose comes last, after the
        // engine's own teardown.
        EXPECT_TRUE(state->CheckTop());
        EngineTest::TearDown();
        state->Dispose();
    }

    Ref<script::State> CurrentState() const override { return state; }

    Ref<script::State> state = MakeRef<script::State>();
    Ref<script::Looper> looper;

private:
    script::FileLoader loader_;
};

}  // namespace Telvar::test
