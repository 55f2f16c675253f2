/*
 * Drives the engine's script bindings with Lua chunks and checks them partly with asserts inside
 * the chunk, partly from C++ through Evaluate and ErrorOf. Globals such as hero, heard and source
 * carry state from one chunk to the next, while locals end with their chunk. Frames run between
 * chunks where a check counts on work done in a frame, such as destruction, scene loading or
 * mixing.
 */
#include "engine/scene/scene_manager.h"
#include "support/bound_test.h"

namespace Telvar::test {
namespace {

using SceneBindings = BoundTest;

TEST_F(SceneBindings, ScriptsBuildMoveCloneAndDestroy) {
    // Setting the parent keeps the world position, so hand stays 1 along x from hero at the
    // origin. Moving hero to z = 5 and turning it 90 degrees about y swings that offset to (0, 0,
    // -1), hence (0, 0, 4). The component array counts from 0 and starts with hero's own
    // transform, so hand's is at 1. Destroy leaves hero alive until frames run.
    Run(R"lua(
        hero = Engine.SceneObject.New("hero")
        local hand = Engine.SceneObject.New("hand")
        hand.transform.position = Vector3.New(1, 0, 0)
        hand.transform.parent = hero.transform
        hero.transform.position = Vector3.New(0, 0, 5)
        hero.transform.eulerAngles = Vector3.New(0, 90, 0)
        assert(hand.transform.position == Vector3.New(0, 0, 4), tostring(hand.transform.position))
        assert(rawequal(Engine.SceneObject.Find("hero/hand"), hand))
        assert(hero:GetComponentsInChildren(Engine.Transform)[1] == hand.transform)
        assert(tostring(hero) == "hero (Engine.SceneObject)")

        local copy = Engine.Object.Clone(hero, hand.transform)
        assert(copy.name == "hero(Clone)" and copy.transform.root == hero.transform)
        Engine.Object.Destroy(hero)
        assert(Engine.Object.IsAlive(hero))
    )lua");
    // Carries out the pending Destroy, which takes hand along as a child of hero.
    RunFrames();
    Run("assert(not Engine.Object.IsAlive(hero) and not Engine.SceneObject.Find('hand'))");
    // Calling __gc by hand ends the object at once, with no frame in between.
    Run("local shed = Engine.SceneObject.New('shed') getmetatable(shed).__gc(shed) "
        "assert(not Engine.Object.IsAlive(shed))");
    EXPECT_THAT(ErrorOf("local shed = Engine.SceneObject.New('shed') getmetatable(shed).__gc(shed) "
                        "shed:SetActive(true)"),
                HasSubstr("Engine.SceneObject expected, got a destroyed object"));
    // A property read on the destroyed hero fails with a nil index message, while the method call
    // below names the expected class.
    EXPECT_THAT(ErrorOf("return hero.name"), HasSubstr("attempt to index name on a nil value"));
    EXPECT_THAT(ErrorOf("hero:SetActive(true)"),
                HasSubstr("Engine.SceneObject expected, got a destroyed object"));
    EXPECT_THAT(ErrorOf("Engine.SceneObject.New():AddComponent(Engine.Behaviour)"),
                HasSubstr("Behaviour is not a component that can be added"));
}

TEST_F(SceneBindings, EngineEventsReachScripts) {
    // Answers with the same one-object scene whatever name is asked for.
    engine::SceneManager::AddSource([](std::string_view) {
        return engine::SceneFile{JsonNode::Parse(R"({"objects": [{"name": "well"}]})", "town.scene")};
    });
    // Object returns false and so vetoes Quit(3). Subtracting the same function value takes the
    // handler off again, which lets Quit(4) set the exit code.
    Run(R"(
        local scenes, app = Engine.Scenes.SceneManager, Engine.Application
        scenes.sceneLoaded = scenes.sceneLoaded + function(scene, mode)
            assert(mode == scenes.additiveMode)
            heard = scene.name .. ":" .. scene.roots[0].name
        end
        local load = scenes.LoadAdditive("town")
        load.completed = load.completed + function(operation) done = operation == load and operation.isDone end

        local function Object() return false end
        app.wantsToQuit = app.wantsToQuit + Object
        app.Quit(3)
        app.wantsToQuit = app.wantsToQuit - Object
        app.Quit(4)
    )");
    RunFrames();
    EXPECT_EQ(Evaluate("heard"), "town:well");
    EXPECT_TRUE(Evaluate<bool>("done"));
    EXPECT_EQ(engine::Application::ExitCode(), 4);
}

TEST_F(SceneBindings, TheProfilerAddsUpNestedSamples) {
    // The first EndSample closes ai and leaves frame open, so openSamples is 1. The second ai,
    // begun outside frame, adds to the same name for a count of 2. A name never sampled reads as 0
    // seconds instead of raising an error.
    Run(R"(local P = Engine.Profiling.Profiler
           P.BeginSample("frame") P.BeginSample("ai") P.EndSample()
           assert(P.openSamples == 1) P.EndSample()
           P.BeginSample("ai") P.EndSample()
           assert(P.GetCount("ai") == 2 and P.GetCount("frame") == 1 and P.openSamples == 0)
           assert(P.GetSeconds("frame") > 0 and P.GetSeconds("never") == 0)
           P.Clear() assert(P.GetCount("ai") == 0))");
    EXPECT_THAT(ErrorOf("Engine.Profiling.Profiler.EndSample()"), HasSubstr("no profiler sample is open"));
}

TEST_F(SceneBindings, TheMixerTellsWhatPlays) {
    // 44100 samples on one channel at 44100 Hz make one second of sound. Its constant 0.5 keeps
    // the later check for a level above 0.1 independent of the position in the clip.
    Run(R"(local Mixer = Engine.AudioMixer
           assert(Mixer.rate == 44100 and Mixer.mostVoices > 0 and Mixer.playingCount == 0 and Mixer.level == 0)
           local clip = Engine.AudioClip.Create("hum", 44100, 1, 44100, false, function(samples)
             for i = 0, samples.Count - 1 do samples[i] = 0.5 end
           end)
           source = Engine.SceneObject.New("speaker"):AddComponent(Engine.AudioSource)
           source.clip = clip
           source:Play())");
    RunFrames(2);
    Run("assert(Engine.AudioMixer.playingCount == 1 and Engine.AudioMixer.level > 0.1, "
        "Engine.AudioMixer.level)");
    Run("source:Stop()");
    RunFrames(2);
    Run("assert(Engine.AudioMixer.playingCount == 0)");
}

}  // namespace
}  // namespace Telvar::test
