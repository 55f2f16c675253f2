/*
 * Checks what scripts and components do to a character's body and view: camera shakes, stretched
 * bones, the actor mirror, animators, skinned meshes and attached parts. The tests share a booted
 * game and a hero with the chain hero/arm/hand. The hero is also a script global, so a test can
 * act from Lua and look at the result from C++. Many expectations depend on the number of frames,
 * as durations in milliseconds are met by frames of 20 ms.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/particles/particle_system.h"
#include "host/presentation/actor_attribute.h"
#include "host/presentation/animation_hooks.h"
#include "host/presentation/avater_system.h"
#include "host/presentation/camera_shake_v2.h"
#include "host/presentation/skinned_mesh_helper.h"
#include "support/game_test.h"
#include "support/test_clips.h"

namespace Telvar::test {
namespace {

using namespace engine;

class Characters : public GameTest {
protected:
    Characters() {
        Boot();
        // Clips and bone lists find these objects by name or by the path "arm/hand", so a new name
        // or parent here breaks them.
        hero = SceneObject::Create("hero");
        arm = SceneObject::Create("arm", hero.Get());
        hand = SceneObject::Create("hand", arm.Get());
        SetGlobal("hero", hero);
    }

    Ref<SceneObject> hero, arm, hand;
};

using CameraShake = Characters;

TEST_F(CameraShake, PublishesATriangleWave) {
    const GameWorld& world = *GameWorld::Instance();
    const auto shake = hero->AddComponent<CameraShakeV2>();
    // A rate of 5 in 1000 ms gives waves of 200 ms, and a size of 3 a height of 0.3. The single
    // wave peaks at 100, so 250, which is 50 into the second wave, reads 0.15. The double one
    // swings to both sides, 0.3 at 50 and -0.3 at 150, so 375, which is 175 into its wave, is
    // halfway back at -0.15.
    const std::tuple<bool, int, float> cases[] = {{false, 100, 0.3f}, {false, 250, 0.15f},
                                                  {false, 400, 0},    {true, 50, 0.3f},
                                                  {true, 150, -0.3f}, {true, 375, -0.15f}};
    int level = 0;
    for (const auto& [isDouble, elapsed, offset] : cases) {
        // The level rises each time, because a request of the same level does not replace a
        // running shake.
        shake->Init({isDouble, CameraShakeV2::eForWard::Right, 5, 1000, 3, ++level});
        shake->_DoShake(elapsed);
        EXPECT_THAT(world.mShakeOffset, IsNear(Vector3(offset, 0, 0))) << elapsed;
    }
    // A direction outside the enumeration still counts as a shake, but its offset is zero and the
    // last one, -0.15, is cleared.
    shake->Init({false, CameraShakeV2::eForWard(7), 5, 1000, 3, ++level});
    RunFrames(3);
    EXPECT_TRUE(world.mShaking);
    EXPECT_EQ(world.mShakeOffset, Vector3());
}

TEST_F(CameraShake, RefusesWhatCannotOrMayNotRunAndEndsByItself) {
    GameWorld& world = *GameWorld::Instance();
    const auto shake = hero->AddComponent<CameraShakeV2>();
    for (const CameraShakeV2::Args& bad : {CameraShakeV2::Args{.rate = 0, .duration = 100, .size = 1},
                                           {.rate = 51, .duration = 100, .size = 1},
                                           {.rate = 1, .duration = 100, .size = NAN}}) {
        shake->Init(bad);
        RunFrames();
        EXPECT_FALSE(world.mShaking || shake->IsEnabled());
    }

    shake->Init({.rate = 1, .duration = 210, .size = 1, .level = 2});
    // Ignored, since its level is no higher. Had it won, the shake would go on for 900 ms and in
    // another direction.
    shake->Init(
        {.forward = CameraShakeV2::eForWard::Depth, .rate = 1, .duration = 900, .size = 1, .level = 2});
    // If the first frame counts as 0, the eleventh is at 200 ms and the twelfth, at 220, is the
    // first beyond 210.
    RunFrames(11);
    const Vector3 last = world.mShakeOffset;
    EXPECT_TRUE(world.mShaking && last.y > 0);
    RunFrames();
    EXPECT_FALSE(world.mShaking || shake->IsEnabled());
    // The end leaves the last offset in place, so a reader has to look at mShaking first.
    EXPECT_EQ(world.mShakeOffset, last);

    // With nothing running, even a negative level is accepted.
    shake->Init({.rate = 1, .duration = 20, .level = -5});
    EXPECT_TRUE(shake->IsEnabled());
    RunFrames(2);
    world.mainCamera = nullptr;
    shake->Init({.rate = 1, .duration = 20});
    EXPECT_FALSE(shake->IsEnabled());
}

TEST_F(CameraShake, StopsWithItsObjectWhichTheNextRequestMakesAgain) {
    const GameWorld& world = *GameWorld::Instance();
    Run("Common.InitCameraShake(1000, 0, false, 1, 5, 3)");
    RunFrames(2);
    EXPECT_TRUE(world.mShaking);
    Run("Engine.Object.Destroy(Engine.SceneObject.Find('CameraShake'))");
    RunFrames();
    // Losing the object has to clear the flag, as nothing else is left to end the shake.
    EXPECT_FALSE(world.mShaking);

    Run("Common.InitCameraShake(1000, 0, false, 0, 5, 3)");
    RunFrames(6);
    EXPECT_TRUE(world.mShaking);
    EXPECT_GT(world.mShakeOffset.y, 0);
}

TEST_F(Characters, BonesStretchAfterTheAnimationUntilTheirTimeIsUp) {
    const auto player = hero->AddComponent<ClipAnimation>();
    // The clip holds the hand at (1, 0, 1) and writes it anew every frame, so the stretch starts
    // from 1 each time and does not build up.
    player->SetDefaultClip(SlideClip("reach", "arm/hand", {1, 0, 1}, {1, 0, 1}, 100));
    player->Play();
    // The target is 10 away and the offset is 5, so the depth is scaled by 10 / 5 = 2 and x stays
    // as it is. "nothing" matches no bone and is passed over. The arm turns towards the target,
    // which lies on +x.
    Run(R"(
        target = Engine.SceneObject.New("target")
        target.transform.position = Vector3.New(10, 0, 0)
        param = ScaleManager.AnimScaleParam.New()
        param.lastTime, param.scaleTrans, param.rotateTran, param.animOriginOffset = 110, "nothing;hand", "arm", 5
        assert(ScaleManager.AddItem(hero.transform, target.transform, param) == 1))");
    const Transform &bone = hand->GetTransform(), &pointer = arm->GetTransform();
    RunFrames(3);
    EXPECT_THAT(bone.LocalPosition(), IsNear(Vector3(1, 0, 2)));
    // Without its target the stretch keeps its last values until lastTime is up: five frames make
    // 100 ms, and the sixth passes 110.
    Run("Engine.Object.DestroyNow(target)");
    RunFrames(2);
    EXPECT_THAT(bone.LocalPosition(), IsNear(Vector3(1, 0, 2)));
    EXPECT_THAT(pointer.Forward(), IsNear(kRight));
    RunFrames();
    EXPECT_THAT(bone.LocalPosition(), IsNear(Vector3(1, 0, 1)));
    EXPECT_THAT(pointer.Forward(), IsNear(kForward));

    Run("id = ScaleManager.AddItem(hero.transform, Vector3.New(0, 0.1, 0), param)");
    RunFrames();
    // 0.1 / 5 would be 0.02, but the expected depth is 0.2: a very near target does not shrink the
    // bone by the plain quotient.
    EXPECT_NEAR(bone.LocalPosition().z, 0.2f, 1e-5f);
    // An unknown id, absent transforms and places that are not finite must do no harm. 1e38 is
    // finite, but its square overflows a float.
    Run(R"(ScaleManager.RemoveItem(id) ScaleManager.RemoveItem(99)
           ScaleManager.AddItem(nil, nil, param)
           ScaleManager.AddItem(hero.transform, Vector3.New(0 / 0, 1 / 0, 0), param)
           ScaleManager.AddItem(hero.transform, Vector3.New(1e38, 1e38, 0), param))");
    RunFrames(2);
    EXPECT_TRUE(IsFinite(bone.Position()));
    DestroyNow(hero);
    RunFrames(9);
}

TEST_F(Characters, TheMirrorIsEmptiedAndRefilledEveryFrame) {
    const auto mirror = hero->AddComponent<ActorAttribute>();
    Run(R"(ActorAttribute.getLuaActorData = function(actor)
               actor.dictValue:Add("who", actor.oid)
               actor:AddSelfDamages("orc", 4, 5)
               actor:AddDelayMsg(6)
           end)");
    RunFrames(3);
    EXPECT_EQ(mirror->dictValue->Get("who"), Variant("hero"));
    // One damage record and one message; without the emptying, three frames would have left six.
    ASSERT_EQ(mirror->DamageRecords().size() + mirror->DelayedMessages().size(), 2u);
    EXPECT_EQ(mirror->DamageRecords()[0].eventID, 5);
    // The emptying does not depend on the callback: with none set, the old entries still go.
    Run("ActorAttribute.getLuaActorData = nil");
    RunFrames();
    EXPECT_EQ(mirror->dictValue->Count(), 0);
}

TEST_F(Characters, ScriptsDriveAnimatorsAndHearTheirEvents) {
    const Ref<AnimationClip> idle = SlideClip("idle", "arm", {}, {});
    SetGlobal("controller", MakeRef<AnimatorController>(StateMachine{.states = {{"stand", idle}}}));
    SetGlobal("wave", SlideClip("wave", "arm", {}, {0, 10, 0}));
    hero->AddComponent<AnimationEventBehaviour>();
    // The override goes by the name of the replaced clip, "idle", not by the state "stand". The
    // event calls the hero's AnimationEventBehaviour, which hands the text and the transform to
    // GlobalFunc.CallBackEntry.
    Run(R"(
        GlobalFunc = {CallBackEntry = function(text, transform) heard = text .. " " .. transform.name end}
        wave:AddEvent(Engine.AnimationEvent.New(0.1, "CallBack", "hit"))
        local override = Engine.OverrideController.New(controller)
        override:SetClip("idle", wave)
        animator = hero:AddComponent(Engine.Animator)
        animator.controller = override
        sparks = Engine.SceneObject.New("sparks")
        sparks.transform.parent = hero.transform
        sparks:AddComponent(Engine.ParticleSystem)
        sparks.active = false)");
    const auto pace = hero->AddComponent<AnimationSpeed>();
    pace->speed = 0.5f;
    // At half speed 20 frames advance the one-second clip by 0.2, past the event at 0.1. The
    // sparks are inactive and still get the speed.
    RunFrames(20);
    EXPECT_EQ(Evaluate("heard"), "hit hero");
    EXPECT_NEAR(Evaluate<float>("animator.currentState.normalizedTime"), 0.2f, 1e-4f);
    EXPECT_EQ(hero->GetComponentInChildren<ParticleSystem>(true)->simulationSpeed, 0.5f);
    // AnimationSpeed does not write its value again each frame, so the script's 3 stays.
    Run(R"(animator.speed = 3
           local player = hero:AddComponent(require "Engine.ClipAnimation")
           player:AddClip(wave, "hello")
           assert(player:Play("hello") and player:GetState("hello").length == 1))");
    RunFrames();
    EXPECT_EQ(Evaluate<float>("animator.speed"), 3);
}

TEST_F(Characters, APartIsBoundToTheModelsBonesByName) {
    // A second "hand", higher up in the tree; the one below the arm has to be taken.
    SceneObject::Create("hand", hero.Get());
    const auto target = hero->AddComponent<SkinnedMeshRenderer>();
    const Ref<SceneObject> part = SceneObject::Create("arm");
    const auto glove = part->AddComponent<SkinnedMeshRenderer>();
    glove->sharedMesh = MakeRef<Mesh>();
    glove->SetSharedMaterial(MakeRef<Material>(Shader::Find("Diffuse")));
    glove->rootBone = &part->GetTransform();
    glove->bones = {&SceneObject::Create("hand", part.Get())->GetTransform()};
    SetGlobal("target", target);
    SetGlobal("glove", glove);
    // The first name is the root bone and the others are the bones in order.
    part->AddComponent<SkinnedMeshBone>()->bones->items = {"hero", "arm", "tail", "hand"};

    // Here "tail" is the root, for which nothing can stand in, so the change is refused before the
    // target is touched.
    EXPECT_THAT(ErrorOf("SkinnedMeshHelper.ChangeMesh(target, glove, {'tail', 'arm'}, hero.transform)"),
                HasSubstr("tail"));
    EXPECT_FALSE(target->sharedMesh);
    // Done twice to show that the missing bone is reported once and not at each change.
    for (int i = 0; i < 2; ++i) {
        Run("assert(SkinnedMeshHelper.ChangeMesh(target, glove, glove:GetComponent(SkinnedMeshBone).bones, "
            "hero.transform))");
    }
    EXPECT_THAT(target->bones,
                ElementsAre(&arm->GetTransform(), &hero->GetTransform(), &hand->GetTransform()))
        << "the root bone stands in for the missing one, and the bones after it keep their places";
    EXPECT_EQ(log.Count("\"arm\" has a bone \"tail\""), 1);
    EXPECT_EQ(target->sharedMesh, glove->sharedMesh);
    EXPECT_EQ(target->SharedMaterial(), glove->SharedMaterial());
    // Without a list of names the glove's own bones are looked up by name. Its root is called
    // "arm", so the hero's arm fills the empty first place.
    glove->bones.insert(glove->bones.begin(), nullptr);
    Run("SkinnedMeshHelper.ChangeMesh(target, glove, hero.transform)");
    EXPECT_THAT(target->bones, ElementsAre(&arm->GetTransform(), &hand->GetTransform()));
    EXPECT_EQ(target->rootBone.Get(), &arm->GetTransform());
    EXPECT_EQ(log.Count("\"arm\" has a bone number 0"), 1);
    glove->rootBone = nullptr;
    EXPECT_THAT(ErrorOf("SkinnedMeshHelper.ChangeMesh(target, glove, hero.transform)"),
                HasSubstr("no root bone"));
}

TEST_F(Characters, PartsHangOnBonesAsAListSays) {
    hero->AddComponent<SkinnedMeshRenderer>()->bones = {nullptr, &hand->GetTransform()};
    hand->GetTransform().SetPosition({10, 0, 0});
    const Ref<SceneObject> sword = SceneObject::Create("sword"), hat = SceneObject::Create("hat");
    const AvaterSystem::Parts parts = {{"sword", sword}, {"hat", hat}, {"gone", nullptr}};
    AvaterSystem avatar(hero);
    const auto addList = [&](const char* list) {
        avatar.AddPartFromFile(folder.Write("parts", list), parts);
    };
    // An entry is bone|part|position|rotation with w last, so 0,1,0,0 is a half turn about y. A
    // part given as null is skipped without reading its numbers, which is why "?" passes.
    addList("hand|sword|1,2,3|0,1,0,0\r\nhand|gone|?|?\nhead|hat|0,0,0|0,0,0,1\nhand|hat|0,0,0|0,0,0,1");
    EXPECT_EQ(sword->Parent(), hand.Get());
    EXPECT_THAT(sword->GetTransform().Forward(), IsNear(-kForward));
    // "cape" is not among the parts at all, which is an error, unlike the null "gone".
    for (const char* bad : {"hand|cape|0,0,0|0,0,0,1\n", "hand|hat|0,NaN,0|0,0,0,1\n",
                            "hand|hat|0,0|0,0,0,1\n", "hand|hat\n"}) {
        EXPECT_THAT(MessageOf<FormatError>([&] { addList(bad); }), HasSubstr("parts:1"));
    }
    // The first list has not attached the hat either; its last entry has no line break behind it.
    EXPECT_EQ(hat->Parent(), nullptr);

    // Removal keeps the place in the world, (10, 0, 0) + (1, 2, 3). The hand is a bone and no
    // added part, so it stays under the arm.
    avatar.RemovePart(sword);
    avatar.RemovePart(hand);
    EXPECT_EQ(sword->Parent(), nullptr);
    EXPECT_EQ(hand->Parent(), arm.Get());
    EXPECT_THAT(sword->GetTransform().Position(), IsNear(Vector3(11, 2, 3)));
}

}  // namespace
}  // namespace Telvar::test
