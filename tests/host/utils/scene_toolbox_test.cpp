#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "host/presentation/camera_shake_v2.h"
#include "host/presentation/weapon_anim_manager.h"
#include "support/game_test.h"
#include "support/test_clips.h"

namespace Telvar::test {
namespace {

using namespace engine;

constexpr Color kRose{1, 0.5f, 0.5f, 1};

class SceneToolbox : public GameTest {
protected:
    SceneToolbox() {
        Write("assets/prefab/effect/character/spark.prefab", R"({"name": "spark"})");
        Boot();
        hero = SceneObject::Create("hero");
        SetGlobal("hero", hero);
    }

    static std::size_t ShakeObjects() {
        return std::ranges::count_if(SceneObject::FindComponents<CameraShakeV2>(), [](const auto& shake) {
            return shake->Owner().Name() == "CameraShake";
        });
    }

    static Ref<Material> MaterialOf(std::string_view shader) {
        return MakeRef<Material>(Shader::Find(shader));
    }

    Ref<MeshRenderer> AddRenderer(const char* name, std::string_view shader, bool active = true) const {
        const Ref<SceneObject> part = SceneObject::Create(name, hero.Get());
        part->SetActive(active);
        const auto renderer = part->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(MaterialOf(shader));
        return renderer;
    }

    Ref<SceneObject> hero;
};

TEST_F(SceneToolbox, ScriptsSearchLayAndClearTrees) {
    Run(R"(
        local function Add(name, parent)
            local object = Engine.SceneObject.New(name)
            object.transform.parent = parent and parent.transform
            return object
        end
        local a = Add("a", hero)
        local b, c = Add("b", a), Add("c", Add("x", a))
        assert(Common.RecursiveFind(hero.transform, "a/b") == b.transform)
        assert(Common.RecursiveFind(hero.transform, "c") == c.transform, "a grandchild by its name")
        assert(not Common.RecursiveFind(nil, "c") and not Common.RecursiveFind(hero.transform, ""))
        assert(Common.IsAncestor(hero.transform, c.transform) and not Common.IsAncestor(c.transform, a.transform))
        assert(not Common.IsAncestor(a.transform, a.transform))
        Common.RecursiveSetLayer(a.transform, 5)
        assert(c.layer == 5 and b.layer == 5 and hero.layer == 0)
        Common.ClearChild(nil)
        Common.ClearChild(hero.transform))");
    RunFrames();
    EXPECT_THAT(hero->Children(), IsEmpty());
}

TEST_F(SceneToolbox, TweensByNameTurnTheShortWayAndRewind) {
    Run(R"(box, wheel = Engine.SceneObject.New("box"), Engine.SceneObject.New("wheel")
           Common.UITween(box, "ScaleTo", 0, 0.2, "3,3,3")
           Common.UITween(box, "RotationFrom", 0, 0.2, "0,0,90")
           Common.UITween(wheel, "RotationTo", 0, 0.2, "0,0,350"))");
    RunFrames(5);  // Half the time, and by the default ease three quarters of the way.
    EXPECT_NEAR(Evaluate<float>("box.transform.localScale.x"), 2.5f, 0.01f);
    EXPECT_NEAR(Evaluate<float>("box.transform.localEulerAngles.z"), 22.5f, 0.1f);
    EXPECT_NEAR(Evaluate<float>("wheel.transform.localEulerAngles.z"), 352.5f, 0.1f);
    Run("Common.DoRewind(box)  Common.DoRewind(nil)");
    RunFrames(3);
    EXPECT_THAT(Evaluate<Vector3>("box.transform.localScale"), IsNear(Vector3(1)));
    EXPECT_NEAR(Evaluate<float>("box.transform.localEulerAngles.z"), 90, 0.1f);
    EXPECT_NEAR(Evaluate<float>("wheel.transform.localEulerAngles.z"), 350.4f, 0.1f) << "another object's";
}

TEST_F(SceneToolbox, TheShakeTakesEveryArgumentAndHasOneObjectInEachScene) {
    const Ref<GameWorld> world = GameWorld::Instance();
    // 400 ms to the right, one-sided, at level 1, in 2 cycles with a peak of 0.5: rising for 100 ms.
    Run("Common.InitCameraShake(400, 1, false, 1, 2, 5)");
    RunFrames(3);
    EXPECT_TRUE(world->mShaking);
    EXPECT_NEAR(world->mShakeOffset.x, 0.3f, 0.02f);
    EXPECT_EQ(world->mShakeOffset.y + world->mShakeOffset.z, 0);

    Run("Common.InitCameraShake(400, 2, true, 1, 2, 5)");  // No higher: refused.
    RunFrames();
    EXPECT_GT(world->mShakeOffset.x, 0.3f);
    // Both ways in depth: phases of 50 ms, so that 60 ms in it falls back from its peak.
    Run("Common.InitCameraShake(400, 2, true, 2, 2, 5)");
    RunFrames(3);
    EXPECT_EQ(world->mShakeOffset.x, 0);
    EXPECT_NEAR(world->mShakeOffset.z, 0.415f, 0.02f);
    EXPECT_EQ(ShakeObjects(), 1u);
    RunFrames(20);
    EXPECT_FALSE(world->mShaking);

    SceneManager::LoadNow("empty", {JsonNode::Parse(R"({"objects": []})", "empty.scene")});
    EXPECT_EQ(ShakeObjects(), 0u);
    Run("Common.InitCameraShake(200, 0, false, 1, 1, 5)");
    RunFrames();
    EXPECT_EQ(ShakeObjects(), 1u);
    EXPECT_GT(world->mShakeOffset.y, 0);
}

TEST_F(SceneToolbox, TrailCallsReachTheTrailService) {
    TrailTrack track{"blade"};
    for (int i = 0; i < 3; ++i) track.samples.push_back({{i, 0, 0}, kUp, i * 0.1f});
    folder.Write("cut.dat", WriteTrailTracks({&track, 1}, "\n"));
    SetGlobal("path", folder / "cut.dat");
    SceneObject::Create("blade", SceneObject::Create("hand", hero.Get()).Get())->AddComponent<WeaponParam>();
    WeaponAnimManager& trails = WeaponAnimManager::GetInstance();

    Run("Common.LoadWeaponAnimData(path, 'cut')");
    ASSERT_TRUE(trails.HasKey("cut"));
    Run("Common.PlayAnim(hero, 'cut')  Common.SetAnimScale(hero, 2)");
    ASSERT_EQ(trails.Trails().size(), 1u);
    EXPECT_EQ(trails.Trails()[0]->GetTransform().LocalScale(), Vector3(2));
    EXPECT_TRUE(trails.IsRun());
    RunFrames(100);
    EXPECT_FALSE(trails.IsRun()) << "it plays at its own speed";

    Run("Common.ClearAnimControl(hero)");
    EXPECT_THAT(trails.Trails(), IsEmpty());
    Run("Common.ClearAnimData('cut')");
    EXPECT_FALSE(trails.HasKey("cut"));
}

TEST_F(SceneToolbox, EffectsComeFromThePoolWithTheirArgument) {
    Run(R"(made = {}
           Common.create_cb = function(instance, argument) made[#made + 1] = {instance, argument} end
           Common.CreateEffObj("prefab/effect/character/spark", 42))");
    RunFramesUntil([&] { return Evaluate<int>("#made") == 1; });
    Run(R"(local spark, argument = made[1][1], made[1][2]
           assert(argument == 42 and spark.active)
           Common.DestroyEffObj("prefab/effect/character/spark", spark)
           assert(not spark.active)
           Common.CreateEffObj("prefab/effect/character/spark", "again")
           assert(#made == 2 and made[2][1] == spark and made[2][2] == "again" and spark.active))");
}

TEST_F(SceneToolbox, AnOverrideReplacesAClipForOneAnimatorAlone) {
    const auto machine =
        StateMachine{.parameters = {{"pace"}}, .states = {{"stand", SlideClip("idle", "", {}, {})}}};
    SetGlobal("controller", MakeRef<AnimatorController>(machine));
    SetGlobal("swing", SlideClip("swing", "", {}, {0, 10, 0}));
    Run(R"(
        local shared = Engine.OverrideController.New(controller)
        shared:SetClip("base_attack", swing)
        assert(not Common.AsOverrideController(controller) and Common.AsOverrideController(shared) == shared)
        assert(Common.OverrideControllerGetClip(shared, "base_attack") == swing)
        assert(not Common.OverrideControllerGetClip(controller, "base_attack"))

        animator = hero:AddComponent(Engine.Animator)
        animator.controller = controller
        assert(not Common.OvervideAnimation(animator, "idle", "attack"))
        animator.controller = shared
        assert(not Common.OvervideAnimation(animator, "", "attack"))
        assert(not Common.OvervideAnimation(animator, "idle", "missing"))
        assert(Common.OvervideAnimation(animator, "idle", "attack"))
        assert(animator.controller ~= shared and Common.OverrideControllerGetClip(animator.controller, "idle") == swing)
        assert(Common.OverrideControllerGetClip(shared, "idle") ~= swing)

        assert(Common.IsExistParameter(animator, "pace") and not Common.IsExistParameter(animator, "stand"))
        assert(Common.IsExistState(animator, "stand") and not Common.IsExistState(animator, "idle")))");
    RunFrames(25);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().y, 5, 0.5f);
}

TEST_F(SceneToolbox, MaterialHelpersTouchOnlyWhatTheyAreFor) {
    const auto hidden = AddRenderer("hidden", "Custom/Charater/Liuguang", false);
    const auto body = AddRenderer("body", "Custom/Charater/Liuguang");
    const Ref<Material> bodyMaterial = body->SharedMaterial();
    SetGlobal("body", body);
    SetGlobal("extra", MaterialOf("Diffuse"));
    Run(R"(
        local more = Common.AddMaterial(body.sharedMaterials, extra)
        assert(more.Count == 2 and more[1] == extra and body.sharedMaterials.Count == 1)
        local fewer = Common.RemoveMaterial(more)
        assert(fewer.Count == 1 and fewer[0] == body.sharedMaterial and more.Count == 2)
        assert(Common.RemoveMaterial(Common.RemoveMaterial(fewer)).Count == 0)
        Common.ApplyAmbientLight(hero.transform, 3))");
    EXPECT_EQ(body->SharedMaterial()->GetFloat("_isAmbientLight"), 3);
    EXPECT_EQ(body->SharedMaterial()->GetColor("_AmbientLightColor"), (Color{1, 1, 1, 0.173f}));
    EXPECT_EQ(bodyMaterial->GetFloat("_isAmbientLight"), 0) << "the renderer gets its own copy";
    EXPECT_EQ(hidden->SharedMaterial()->GetFloat("_isAmbientLight"), 0);

    const Ref<SceneObject> other = SceneObject::Create("other");
    const auto plain = other->AddComponent<MeshRenderer>();
    plain->SetSharedMaterial(MaterialOf("Custom/Charater/Chr_Rim"));
    const Ref<Material> plainMaterial = plain->SharedMaterial();
    SetGlobal("other", other);
    Run("Common.ApplyAmbientLight(other.transform, 1)");
    EXPECT_EQ(plain->SharedMaterial(), plainMaterial);
}

TEST_F(SceneToolbox, TheFirstOfTwoFlashesToEndPutsItOut) {
    const auto skin = SceneObject::Create("skin", hero.Get())->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMaterial(MaterialOf("Custom/Charater/Chr_Rim"));
    GameWorld::Instance()->hitColor = kRose;
    Run("Common.HitSupport(hero, true)");
    RunFrames(5);
    Run("Common.HitSupport(hero, true)");
    EXPECT_EQ(skin->SharedMaterial()->GetColor("_RimColor"), kRose);
    RunFrames(4);
    EXPECT_EQ(skin->SharedMaterial()->GetFloat("_isRim"), 1);
    RunFrames(2);
    EXPECT_EQ(skin->SharedMaterial()->GetFloat("_isRim"), 0);
    Run("Common.HitSupport(hero, true)  Common.HitSupport(hero, false)");
    EXPECT_EQ(skin->SharedMaterial()->GetFloat("_isRim"), 0);
}

}  // namespace
}  // namespace Telvar::test
