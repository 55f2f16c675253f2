/*
 * Checks small visual effects by stepping frames and reading what they leave in materials,
 * objects, transforms and particle systems. One group works on a root object from C++ and sets the
 * time step where a sequence has to fall on exact frames; the other boots the game and acts
 * through scripts. Effects on the root find their renderers below it, which is why Part() and
 * Child() put things there. Several tests turn on whether an effect writes to a shared material or
 * to a copy, and tell the two apart by comparing SharedMaterial() with the material they made.
 */
#include <cmath>

#include "engine/device/input.h"
#include "engine/render/lighting.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "host/presentation/effects/auto_play_sequence.h"
#include "host/presentation/effects/grass_system.h"
#include "host/presentation/effects/lightning.h"
#include "host/presentation/effects/material_effects.h"
#include "host/presentation/effects/motion_effects.h"
#include "host/presentation/effects/partical_support.h"
#include "support/game_test.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

class EffectHelpers : public PixelTest {
protected:
    /// A mesh below `root`.
    Ref<MeshRenderer> Part(const Ref<Material>& material, const Vector3& position = {}) const {
        const Ref<MeshRenderer> part = Place(Primitive::Quad, material, position);
        part->Owner().SetParent(root.Get());
        return part;
    }

    Ref<SceneObject> Child() const { return SceneObject::Create("child", root.Get()); }

    /// One character for each frame: '#' while there is a flash.
    static std::string Flashes(const LightEffectPost& flash, int frames) {
        std::string seen;
        for (; frames > 0; --frames) {
            RunFrames();
            seen += flash.is_Effect ? '#' : '.';
        }
        return seen;
    }

    Ref<SceneObject> root = SceneObject::Create("root");
};

TEST_F(EffectHelpers, LightningComesInSeriesOrFollowsItsCurve) {
    // An eighth of a second makes the times below whole numbers of frames: 0.5 is four and 0.25 is
    // two.
    Time::SetStep(0.125);
    const auto flash = root->AddComponent<LightEffectPost>();
    const auto weather = root->AddComponent<LightWeatherEffect>();
    weather->interval_time = {0.5f, 0};
    weather->lightEffectIntevalPower = 0.25f;
    // After the wait come three flashes of two frames each, with lightEffectIntevalPower, two
    // frames, between them.
    EXPECT_EQ(Flashes(*flash, 18), ".....##..##..##...");
    weather->lightEffectCount = 0;
    // A count of 0 gives single flashes. The three dark frames from above and these five make
    // eight, as many as between the two flashes here.
    EXPECT_EQ(Flashes(*flash, 20), ".....##........##...");

    weather->is_Curve = true;
    // The keys fall on the next three frames. A value of 0.1 is still dark and 0.11 is a flash, so
    // the limit lies between them; 3 is cut to an alpha of 1.
    weather->lightCurve = MakeRef<Curve>(std::vector<CurveKey>{{0.125f, 0.1f}, {0.25f, 3}, {0.375f, 0.11f}});
    EXPECT_EQ(Flashes(*flash, 2), ".#");
    EXPECT_EQ(flash->lightColor.a, 1);
    EXPECT_EQ(Flashes(*flash, 1), "#");
    EXPECT_FLOAT_EQ(flash->lightColor.a, 0.11f);
}

TEST_F(EffectHelpers, ASecondHitExtendsTheFlashOfRimShadersOnly) {
    const Ref<Material> shared = Paint(kWhite, "Custom/Charater/Chr_Rim"), plain = Paint(kWhite);
    const auto body = Child()->AddComponent<SkinnedMeshRenderer>();
    body->SetSharedMaterial(shared);
    const auto sword = Part(Paint(kWhite, "XNV/ColorGradation_HSV")), cloak = Part(plain);
    const auto hit = root->AddComponent<HitShaderSupport>();
    shared->SetColor("_RimColor", kBlue);
    // Remembers blue as the colour to return to. The call with the plain material must not
    // overwrite it.
    hit->_BackUpColor(*shared);
    hit->_BackUpColor(*plain);
    const auto expectRim = [&](float isRim, const Color& color) {
        for (const Ref<Material>& material : {body->SharedMaterial(), sword->SharedMaterial()}) {
            EXPECT_EQ(material->GetFloat("_isRim"), isRim);
            EXPECT_EQ(material->GetColor("_RimColor"), color);
        }
    };

    hit->ChangeRim(kRed, 0.21f, true);
    RunFrames(5);
    // Comes 100 ms after the first hit and lasts 210 ms from here, so ten frames later the rim is
    // still lit, although the first flash alone would be over. Its green is not taken up: the
    // running flash stays red.
    hit->ChangeRim(kGreen, 0.21f, true);
    RunFrames(10);
    expectRim(1, kRed);
    // The flash works on copies, so the material the body came with is unchanged, and the cloak
    // does not even get a copy.
    EXPECT_EQ(shared->GetFloat("_isRim"), 0);
    EXPECT_EQ(cloak->SharedMaterial(), plain);
    // The eleventh frame is at 220 ms and ends the flash. The sword turns blue as well, because
    // one remembered colour serves all the parts.
    RunFrames();
    expectRim(0, kBlue);
}

TEST_F(EffectHelpers, HighlightAndFlowChangeOwnMaterialsAndTheTintASharedOne) {
    const Ref<Material> additive = Paint({}, "Particles/Additive"), stone = Paint(kRed),
                        flowing = Paint({}, "Custom/Charater/Liuguang");
    Part(additive);
    const auto wall = Part(stone), blade = Part(flowing);

    const auto highlight = wall->Owner().AddComponent<AlphaCubeSupport>();
    // The highlight takes on the additive shader with its own colour; switching it off brings the
    // old shader back.
    highlight->NotifyChange(true);
    EXPECT_EQ(wall->SharedMaterial()->GetShader(), additive->GetShader());
    EXPECT_EQ(wall->SharedMaterial()->GetColor("_TintColor"), highlight->changeColor);
    highlight->NotifyChange(false);
    EXPECT_EQ(wall->SharedMaterial()->GetShader()->Name(), "Unlit/Texture");

    flowing->SetVector("_effColorPower", {1, 2, 3, 4});
    // The setting replaces the first number and keeps the other three. GetFloat reads that first
    // number, so the 1 below shows that the shared material was left alone.
    root->AddComponent<LiuGuangSupport>()->SetEffectCfg(9);
    EXPECT_EQ(blade->SharedMaterial()->GetVector("_effColorPower"), Vector4(9, 2, 3, 4));
    EXPECT_EQ(flowing->GetFloat("_effColorPower"), 1);

    const auto tint = root->AddComponent<UIEffectSupport>();
    // The tint does write to the shared material, and again as frames pass, so a colour changed in
    // play is taken up by the next one.
    for (const Color& color : {kGreen, kBlue}) {
        tint->mColor = color;
        RunFrames();
        EXPECT_EQ(additive->GetColor("_TintColor"), color);
    }
}

TEST_F(EffectHelpers, AProjectorPulsesBackAndForthAfterItsDelay) {
    Time::SetStep(0.25);
    // The projector and the test hold the same material, so the fade can be read here.
    const Ref<Material> material = root->AddComponent<Projector>()->material = Paint({}, "Projector/Decal");
    const auto pulse = root->AddComponent<ProjectorAlphaChange>();
    pulse->delay = 0.25f;
    pulse->start = 0.5f;
    pulse->duration = 0.5f;
    // The first frame is the delay. Then alpha climbs from 0.5 to 1 in half a second, 0.25 a
    // frame, turns there, comes back to 0.5 and climbs again.
    for (const float alpha : {0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.75f}) {
        RunFrames();
        EXPECT_FLOAT_EQ(material->GetFloat("_alpha"), alpha);
    }
}

TEST_F(EffectHelpers, TheGraphicsLevelSwitchesObjectsAndEmission) {
    const Ref<SceneObject> glow = Child(), smoke = Child(), gone = Child();
    const auto sparks = Child()->AddComponent<ParticleSystem>();
    const auto support = root->AddComponent<ParticalSupport>();
    // A destroyed object and a null stand before the live ones, so a change of level has to step
    // over them to reach the rest.
    support->lv0 = {gone, nullptr, glow, &sparks->Owner()};
    support->lv1 = {smoke};
    DestroyNow(gone);
    RunFrames();
    // Switching the component off does not stop it from following the level; destroying it, as
    // below, does.
    support->SetEnabled(false);
    // Level 1 turns off the lv0 list, level 2 the lv1 list and level 4 neither. An object with
    // particles stays active and stops playing instead.
    for (const int level : {1, 2, 4, 1}) {
        GameWorld::SetGraphLevel(level);
        EXPECT_EQ(glow->IsActive(), level != 1);
        EXPECT_EQ(sparks->IsPlaying(), level != 1);
        EXPECT_EQ(smoke->IsActive(), level != 2);
        EXPECT_TRUE(sparks->Owner().IsActive());
    }
    DestroyNow(support);
    GameWorld::SetGraphLevel(4);
    EXPECT_FALSE(glow->IsActive());
}

TEST_F(EffectHelpers, ParticlesPauseOutOfSightAndGoOnWhenSeen) {
    const auto particles = root->AddComponent<ParticleSystem>(),
               below = Child()->AddComponent<ParticleSystem>();
    root->AddComponent<ParticleCull>();
    // At x = 500 the root is far out of view. The component on it governs the particles below it
    // too.
    for (const float x : {0, 500, 0}) {
        camera->GetTransform().SetPosition({x, 0, -10});
        RunFrames(10);
        EXPECT_EQ(particles->IsPaused(), x != 0);
        EXPECT_EQ(below->IsPlaying(), x == 0);
    }
}

TEST_F(EffectHelpers, TiltMovesWithinTheRectangleAndFadesTheTint) {
    const auto tilt = root->AddComponent<GravityAnimation>();
    tilt->minX = tilt->minY = -3;
    tilt->maxX = tilt->maxY = 3;
    tilt->isReverseX = true;
    tilt->startX = 1;
    tilt->mat = Paint({}, "Particles/Additive");
    const auto expectAt = [&](float x, float y, const Vector3& position, float alpha) {
        // The attitude has to be a unit quaternion, so w is worked out from x and y.
        Gyroscope::SetAttitude(Quaternion(std::sqrt(1 - x * x - y * y), x, y, 0));
        RunFrames();
        EXPECT_THAT(root->GetTransform().LocalPosition(), IsNear(position));
        EXPECT_NEAR(tilt->mat->GetColor("_TintColor").a, alpha, 0.01f);
    };
    // Two turns of 0.009 are too small to move anything. The third is measured from the last
    // attitude: x turns by 0.118 - 0.018 = 0.1 and moves by 2, and y turns by 0.05 and moves by 1,
    // downwards.
    expectAt(0.009f, 0, {}, 0);
    expectAt(0.018f, 0, {}, 0);
    expectAt(0.118f, 0.05f, {2, -1, 0}, 127.5f);
    // A large turn stops at the edges. The tint runs from 0 at startX to 255 at maxX, so x = 2,
    // halfway from 1 to 3, gave 127.5.
    expectAt(0.5f, 0.5f, {3, -3, 0}, 255);
    // With startX equal to maxX there is no span to divide by, and the tint is 0.
    tilt->startX = 3;
    expectAt(0.5f, 0.5f, {3, -3, 0}, 0);
}

TEST_F(EffectHelpers, GrassSwaysNearTheNodeAndThenSharesItsMaterialAgain) {
    GrassSystem& grass = GrassSystem::GetInstance();
    // As if its scene had been loaded before.
    const Ref<Material> earlier = Paint(kGreen, "Nature/Grass"), shared = earlier->Copy();
    const auto gone = Part(earlier);
    grass.SetLayer(*root);
    // The grass system outlives a scene, so it now holds a destroyed material and renderer, which
    // the next SetLayer has to get over.
    DestroyNow(earlier);
    DestroyNow(&gone->Owner());

    shared->SetFloat("_Intensity", 0);
    // The reach is 1, edge included: one tuft is just within it and the other, at 1.01, just
    // outside.
    const auto near = Part(shared, {1, 0, 0}), far = Part(shared, {-1.01f, 0, 0});
    grass.SetLayer(*root);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0.1f);
    grass.Update(0.5f);
    grass.SetMoveNode(&root->GetTransform());
    grass.Update(0.5f);
    // Neither the update without a node nor the one with it has given the tuft a material of its
    // own.
    EXPECT_EQ(near->SharedMaterial(), shared);

    grass.SetTargetMoveStatus(false);
    std::vector<float> bases;
    // The phase grows by 10 a second, which is 5 in each update. Taking 0.39 * |cos(phase)| away
    // leaves the tuft's base, which may lie anywhere from 0.08 to 0.2 but has to be the same in
    // all four updates.
    for (const float angle : {5, 10, 15, 20}) {
        grass.Update(0.5f);
        bases.push_back(near->SharedMaterial()->GetFloat("_Intensity") - 0.39f * std::abs(std::cos(angle)));
    }
    EXPECT_NEAR(bases[0], 0.14f, 0.0601f);
    EXPECT_THAT(bases, testing::Each(testing::FloatNear(bases[0], 1e-5f)));
    EXPECT_EQ(far->SharedMaterial(), shared);
    // Four updates make 2 seconds; the fifth is past the end of the sway and gives the shared
    // material back.
    grass.Update(0.5f);
    EXPECT_EQ(near->SharedMaterial(), shared);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0.1f);
}

using EffectScripts = GameTest;

TEST_F(EffectScripts, TheStartUpObjectStepsTheGrassUntilARestart) {
    Boot();
    // The tuft is its own move node, so it is within reach for as long as the system is stepped.
    Run(R"(
        tuft = Engine.SceneObject.CreatePrimitive("Quad")
        GrassSystem.GetInstance():SetLayer(tuft)
        GrassSystem.GetInstance():SetMoveNode(tuft.transform))");
    const auto sways = [tuft = SceneObject::Find("Quad")->GetComponent<Renderer>()] {
        const float before = tuft->SharedMaterial()->GetFloat("_Intensity");
        RunFrames(2);
        return tuft->SharedMaterial()->GetFloat("_Intensity") != before;
    };
    EXPECT_TRUE(sways());
    Run("Telvar.GameWorld.Instance.UseGrassEffect = false");
    EXPECT_FALSE(sways());
    // Switched on before the restart, so that the stillness after it is not owed to this switch.
    Run("Telvar.GameWorld.Instance.UseGrassEffect = true");
    Restart();
    EXPECT_FALSE(sways());
}

TEST_F(EffectScripts, ABeamFollowsItsEndsUntilOneIsGone) {
    // The beam hangs on an object turned by 45 degrees. Its front ends up on +x because
    // UpdateRotation sets the 90 degrees in the world and not on top of the parent's turn.
    Boot(R"(
        local New = Engine.SceneObject.New
        beam, from, to = New("beam"), New("from"), New("to")
        line = beam:AddComponent(Engine.LineRenderer)
        local link = beam:AddComponent(LinkedEffectControl)
        link.releaser, link.target = from.transform, to.transform
        to.transform.position = Vector3.New(1, 2, 3)

        beam.transform.parent = from.transform
        from.transform.eulerAngles = Vector3.New(0, 45, 0)
        beam:AddComponent(UpdateRotation).rotation = Vector3.New(0, 90, 0)

        local blur = beam:AddComponent(BlurPost)
        blur.BlurCount = 3
        assert(blur.BlurCount == 3 and blur.material == nil))");
    RunFrames(2);
    const Ref<SceneObject> beam = SceneObject::Find("beam");
    EXPECT_EQ(beam->GetComponent<LineRenderer>()->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_THAT(beam->GetTransform().Forward(), IsNear(kRight));
    // Losing one end is enough: the beam then switches its own object off.
    Run("Engine.Object.Destroy(to)");
    RunFrames(2);
    EXPECT_FALSE(beam->IsActive());
}

TEST_F(EffectScripts, AutoplayLoadsACutsceneAndPlaysItOnce) {
    Write("assets/notes.txt", "no cutscene");
    Write("assets/intro.prefab", R"({
        "name": "intro", "children": [{"name": "fire", "active": false}],
        "components": [{"type": "Sequencer", "duration": 0.1,
                        "events": [{"time": 0.03, "target": {"object": "intro/fire"}, "active": true}]}]})");
    Boot(R"(
        auto = Engine.SceneObject.New("auto"):AddComponent(Telvar.AutoPlaySequence)
        auto.enabled = false)");
    // One asset does not exist and the other holds no cutscene. Both have to fail and leave the
    // component disabled with its delay of 1.
    for (const std::string path : {"missing", "notes"}) {
        EXPECT_NE(ErrorOf("auto:CreateGameObject('" + path + "')"), "nothing thrown");
    }
    TakeErrors();
    // The sequence is there as soon as CreateGameObject returns, so the callbacks can be attached
    // before the first frame and miss nothing. The last one is added to playbackFinished, which
    // keeps a handler that is already there.
    Run(R"(
        assert(not auto.enabled and auto.delay == 1)
        auto:CreateGameObject("intro")
        heard = {}
        local cutscene = auto.sequence
        cutscene.playbackStarted = Cutscene.Sequencer.PlaybackCallback(function(sender)
            heard[#heard + 1] = sender.name
        end)
        cutscene.afterUpdate = Cutscene.Sequencer.UpdateCallback(function(_, time) reached = time end)
        cutscene:AddEvent(0.05, function() heard[#heard + 1] = "event" end)
        cutscene.playbackFinished = cutscene.playbackFinished + function() heard[#heard + 1] = "end" end)");
    RunFrames(10);
    EXPECT_TRUE(SceneObject::Find("intro(Clone)/fire"));
    // The last update reports the full length and not a time beyond it.
    EXPECT_FLOAT_EQ(Evaluate<float>("reached"), 0.1f);
    // A second call must not play the cutscene again, so each word is heard once.
    Run("auto:CreateGameObject('intro')");
    RunFrames(2);
    EXPECT_EQ(Evaluate("table.concat(heard, ' ')"), "intro(Clone) event end");
    EXPECT_FALSE(Evaluate<bool>("auto.sequence.isPlaying"));
}

TEST_F(EffectHelpers, AutoplayWaitsForItsDelayAndForASequence) {
    // The delay is 1 by default: two frames make 0.8, and the third, at 1.2, is beyond it.
    Time::SetStep(0.4);
    const auto placed = Child()->AddComponent<services::Sequencer>(),
               late = Child()->AddComponent<services::Sequencer>();
    for (const auto& cutscene : {placed, late}) cutscene->SetDuration(9);
    root->AddComponent<AutoPlaySequence>()->sequenceObj = &placed->Owner();
    const auto empty = Child()->AddComponent<AutoPlaySequence>();
    RunFrames(2);
    EXPECT_FALSE(placed->IsPlaying());
    RunFrames();
    EXPECT_TRUE(placed->IsPlaying());
    // Three frames without a sequence give a single report.
    EXPECT_EQ(
        TakeErrors(),
        "You have added an AutoPlaySequence, however you haven't assigned it a sequence (\"root/child\")\n");
    // The delay is already over, so a sequence that comes late starts in the next frame.
    empty->sequence = late;
    RunFrames();
    EXPECT_TRUE(late->IsPlaying());
}

}  // namespace
}  // namespace Telvar::test
