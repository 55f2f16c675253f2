/*
 * Drives physics, audio, input and application bindings from Lua and compares the results with the
 * engine. Objects and callbacks are made in a script, frames are run where the engine has to act,
 * and the outcome is read from Lua or directly from the engine.
 */
#include "engine/audio/mixer.h"
#include "engine/device/input.h"
#include "support/bound_test.h"

namespace Telvar {
namespace {

using MotionWrapsTest = test::BoundTest;

TEST_F(MotionWrapsTest, ScriptsCastRaysAtFirstUseColliders) {
    // The ball has radius 2 at the origin, so a ray from height 9 meets it after 7 units, although
    // its direction has length 3. A limit of 6 therefore misses. The odd values include NaN and
    // infinity; Move may raise an error for them, but the setters and RaycastAll run outside pcall
    // and must not.
    Run(R"(
        assert(rawget(Engine, "SphereCollider") == nil)
        local ball = Engine.SceneObject.New("ball")
        ball:AddComponent(require "Engine.SphereCollider").radius = 2
        local above, down = Vector3.New(0, 9, 0), Vector3.New(0, -3, 0)
        local hit = Engine.Physics.Raycast(above, down)
        assert(hit.transform.name == "ball" and hit.collider.radius == 2 and math.abs(hit.distance - 7) < 1e-4)
        assert(Engine.Physics.Raycast(above, down, 6) == nil)
        assert(Engine.Physics.RaycastAll(above, down, 10, 1).Count == 1)
        local ray = Engine.Ray.New(above, down)
        assert(Engine.Physics.Raycast(ray).transform.name == "ball" and Engine.Physics.Raycast(ray, 6) == nil)
        assert(Engine.Physics.RaycastAll(ray, 10, 2).Count == 0 and Engine.Physics.RaycastAll(ray).Count == 1)

        local walker = Engine.SceneObject.New("walker"):AddComponent(require "Engine.CharacterController")
        for _, odd in ipairs{0, -1, 0/0, 1/0, 1e30} do
          walker.radius, walker.height, walker.stepOffset = odd, odd, odd
          pcall(walker.Move, walker, down)
          pcall(walker.Move, walker, Vector3.New(odd, 1, 0))
          Engine.Physics.RaycastAll(above, Vector3.New(odd, -1, 0), odd)
        end)");
    EXPECT_EQ(log.Warnings(), "");
}

TEST_F(MotionWrapsTest, ScriptsMakeSoundsAndReadInput) {
    // Filling the whole buffer with 0.5 makes the mixer check independent of which part of the
    // clip is playing. The variable answer is global so that the later script can read it.
    Run(R"(
        local clip = Engine.AudioClip.Create("hum", 9000, 1, 44100, false, function(samples)
          for i = 0, samples.Count - 1 do samples[i] = 0.5 end
        end)
        Engine.SceneObject.New("speaker"):AddComponent(Engine.AudioSource):PlayOnce(clip)
        Engine.Application.RequestAdvertisingIdentifier(function(id, tracking, problem) answer = problem end))");
    // Injected before the frames run, so that they take in the key press.
    engine::Input::InjectKey(engine::KeyOf('w'), true);
    RunFrames();
    EXPECT_THAT(engine::Mixer::LatestBlock()[0], 0.5f);
    Run("assert(Engine.Input.WasKeyPressed(Engine.Key.W) and answer:find('no advertising'))");
}

}  // namespace
}  // namespace Telvar
