/*
 * Tests what moves and marks actors on screen: plates that follow a target, camera flights along
 * paths, and the Lua toolbox for tweens, clips, flashes and ground probes. The scenes are built in
 * Lua and advanced frame by frame, and positions, visibility and callback notes are then read
 * back. The flights start from a text table, which FlyPathLogicEditor turns into a path object
 * that CameraPathCtrl plays for its target. Many cases destroy a camera, target or controller
 * midway to show what the rest then does.
 */
#include "engine/animation/clip_animation.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "host/presentation/fly_path.h"
#include "services/camera_path/camera_path_animator.h"
#include "support/command_test.h"
#include "support/test_clips.h"
#include "support/ui_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using Actors = UiTest;
using ActorsCommand = CommandTest;

/// A name plate, `plate` with its `image`, over `hero`, whose place the test then sets.
constexpr std::string_view kPlateOverHero = R"(
    World = Telvar.GameWorld
    World.ScreenTextureWidth, World.ScreenTextureHeight = 400, 300
    hero = Engine.SceneObject.New("hero").transform
    plate = Make(FollowModel, 0, 0, 20, 20, World.Instance.uiLayer)
    image = Make(UI.Image, 0, 0, 20, 20, plate)
    plate.target = hero
)";

TEST_F(Actors, FollowersStandOverTheirTargetAndHideOutOfSight) {
    Start(fmt::format("{}{}", kPlateOverHero, R"(
        hero.position = Vector3.New(3, 2, 0)
        image.color = Color.New(1, 0, 0, 1)
        faded = Make(UIFollowModel, 0, 0, 20, 20, World.Instance.uiLayer)
        faded.target = hero)"));
    RunFrames();
    const Vector3 pixel = Camera::Main()->WorldToScreenPoint({3, 2, 0});
    // The red image must cover the very pixel to which the main camera projects the target.
    EXPECT_THAT(Screenshot()->GetPixel(Truncate(pixel.x), Truncate(pixel.y)), LooksLike(kRed));

    // The limit in depth lies between 14.9 and 15.1. The last row comes back into view, so a
    // follower has to keep checking while it is hidden.
    for (const auto& [position, shown] : {std::pair{"0, 1, 14.9", true},
                                          {"0, 1, 15.1", false},
                                          {"0, 1, -11", false},
                                          {"50, 1, 0", false},
                                          {"0, 1, 0", true}}) {
        Play(fmt::format("hero.position = Vector3.New({})", position));
        // The two kinds hide in different ways: the plate switches its child off, while
        // UIFollowModel sets the alpha of a CanvasGroup.
        EXPECT_EQ(Evaluate<bool>("image.sceneObject.active"), shown) << position;
        EXPECT_EQ(Evaluate<bool>("faded:GetComponent(Engine.CanvasGroup).alpha == 1"), shown) << position;
    }
}

TEST_F(Actors, AFollowerOutlivesItsCameraAndItsTargetAndNeedsItsChild) {
    Start(fmt::format("{}{}", kPlateOverHero, R"(
        hero.position = Vector3.New(0, 1, 0)
        bare = Make(FollowModel, 0, 0, 20, 20, World.Instance.uiLayer)
        bare.target = hero)"));
    const auto placeOf = [&](const char* follower) {
        return Evaluate<Vector3>(fmt::format("{}.transform.localPosition", follower));
    };
    // `bare` has no child and must stay where it is; both places are kept for comparison after the
    // destructions below.
    const Vector3 over = placeOf("plate"), aside = placeOf("bare");

    // Seen from a camera 100 units away the target is out of range, so the plate hides.
    Play(R"(eye = Engine.SceneObject.New("eye")
            eye:AddComponent(Engine.Camera)
            eye.transform.position = Vector3.New(0, 1, -100)
            plate.mCacheCamera = eye:GetComponent(Engine.Camera))");
    EXPECT_FALSE(Evaluate<bool>("image.sceneObject.active"));
    Play("Engine.Object.DestroyNow(eye)");
    // With its own camera destroyed, the plate goes back to the main one and stands where it stood
    // before.
    EXPECT_TRUE(Evaluate<bool>("image.sceneObject.active"));
    EXPECT_THAT(placeOf("plate"), IsNear(over));

    Play("Engine.Object.DestroyNow(hero.sceneObject)");
    // Without its target the plate stays shown at its last place.
    RunFrames(2);
    EXPECT_TRUE(Evaluate<bool>("image.sceneObject.active"));
    EXPECT_THAT(placeOf("plate"), IsNear(over));
    EXPECT_THAT(placeOf("bare"), IsNear(aside));
}

TEST_F(Actors, AFlightFromATableKeepsItsTimesAndTellsOfEachEventOnce) {
    Start();
    const auto editor = SceneObject::Create("paths")->AddComponent<FlyPathLogicEditor>();
    // The first row names the path object, here "paths/7". The last three rows are points that
    // begin with x, y, z, and the empty row between is skipped.
    editor->data = MakeRef<TextAsset>(ToBytes("7\n5,2\n2.5,1,1\n\n0,0,0,0\n2,0,0,1\n2,0,9,2\n"));
    editor->ShowPath();
    // The five flags match the five functions in order. The fourth is switched on but has no
    // function, and "frame" has a function but is switched off, so neither leaves a note.
    Run(R"(
        eye = Engine.SceneObject.New("eye").transform
        flight = eye.sceneObject:AddComponent(CameraPathCtrl)
        flight:SetPathCam(Engine.SceneObject.Find("paths/7"), eye)
        flight:SetLuaFunc(Note("start"), function() Note("point")() end, Note("end"), nil, Note("frame"))
        flight:IsCallLuaFunc(true, true, true, true, false)
        flight:PlayAni()
        flight:PlayAni())");
    RunFrames(25);
    EXPECT_THAT(SceneObject::Find("eye")->GetTransform().Position(), IsNear(Vector3(2, 0, 0)));
    RunFrames(30);
    EXPECT_THAT(SceneObject::Find("eye")->GetTransform().Position(), IsNear(Vector3(2, 0, 9)));
    // Each PlayAni tells of a start, but the second call does not double the flight: three points
    // and one end follow.
    EXPECT_EQ(Notes(), "start start point point point end");
    EXPECT_FALSE(Evaluate<bool>("flight.isStartPlay"));

    // The controller sits on `eye` too, so both go at once. The path must still run out within 55
    // frames, the length of the flight above.
    Run("flight:PlayAni() Engine.Object.Destroy(eye.sceneObject)");
    RunFrames(55);
    EXPECT_FALSE(SceneObject::Find("paths/7")->GetComponent<services::CameraPathAnimator>()->IsPlaying());
}

TEST_F(Actors, AFlightGoesOnWhenItsTargetOrItsControllerIsGone) {
    Start();
    const auto editor = SceneObject::Create("paths")->AddComponent<FlyPathLogicEditor>();
    editor->data = MakeRef<TextAsset>(ToBytes("3\n9,4,2,0\n2,1,1\n0,0,0,0\n0,0,10,1\n"));
    editor->ShowPath();
    const auto animator = SceneObject::Find("paths/3")->GetComponent<services::CameraPathAnimator>();
    // The second row, 9,4,2,0, fills these four fields in order.
    EXPECT_EQ(std::tuple(animator->mountId, animator->mountLv, animator->walkType, animator->hideUI),
              std::tuple(9, 4, 2, 0));
    SceneObject::Find("paths/3")->GetComponent<services::CameraPath>()->viewMode =
        services::CameraPath::ViewMode::Target;
    // Here the controller has an object of its own, so that it can be destroyed while `eye` flies
    // on.
    Run(R"(
        goal = Engine.SceneObject.New("goal").transform
        goal.position = Vector3.New(10, 0, 5)
        eye = Engine.SceneObject.New("eye").transform
        flight = Engine.SceneObject.New("flight"):AddComponent(CameraPathCtrl)
        flight:SetPathCam(Engine.SceneObject.Find("paths/3"), eye)
        flight:SetLookTarget(goal)
        flight:SetLuaFunc(nil, function() Note("point")() end, Note("end"), nil, nil)
        flight:IsCallLuaFunc(false, true, true, false, false)
        flight:PlayAni())");
    RunFrames(25);
    const Transform& eye = SceneObject::Find("eye")->GetTransform();
    // Halfway along the path `eye` is at (0, 0, 5), and the goal at (10, 0, 5) lies exactly to its
    // right.
    EXPECT_THAT(eye.Forward(), IsNear(kRight));
    Run("Engine.Object.DestroyNow(goal.sceneObject)");
    RunFrames(5);
    // With the goal gone, the view turns to the direction of the path, and the position must not
    // become NaN.
    EXPECT_THAT(eye.Forward(), IsNear(kForward));
    EXPECT_TRUE(IsFinite(eye.Position()));

    Run("Engine.Object.DestroyNow(flight.sceneObject)");
    RunFrames(30);
    // The animator moves `eye` by itself, so the flight reaches its last point without the
    // controller.
    EXPECT_THAT(eye.Position(), IsNear(Vector3(0, 0, 10)));
    EXPECT_FALSE(animator->IsPlaying());
    // The callbacks belong to the controller: the first point was told before it went, the second
    // point and the end were not.
    EXPECT_EQ(Notes(), "point");
}

TEST(FlyPathData, RefusesDamagedTables) {
    // The tables have, in turn: nothing after the first row, one figure where two are needed, two
    // where three are needed, a figure of 1e30, and a point with three figures instead of four.
    // Each must throw rather than give a partial path.
    for (const char* table :
         {"1", "1\n5\n0,1,1", "1\n5,2\n1,1", "1\n5,2\n1e30,1,1\n0,0,0,0", "1\n5,2\n1,1,1\n0,0,0"})
        EXPECT_THROW(FlyPathData::GetData(ToBytes(table)), FormatError) << table;
}

TEST_F(Actors, TheToolboxTweensPlaysClipsAndFlashes) {
    Start();
    const Ref<SceneObject> hero = SceneObject::Create("hero"), arm = SceneObject::Create("arm", hero.Get());
    const auto clips = hero->AddComponent<ClipAnimation>();
    clips->AddClip(*SlideClip("wave", "arm", {1, 0, 0}, {4, 0, 0}, 3));
    const auto skin = arm->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMaterial(MakeRef<Material>(Shader::Find("Custom/Charater/Chr_Rim")));
    SetGlobal("clips", clips);
    // An unknown tween name is refused, and so is PositionTo on an object that is not part of the
    // UI. AlphaFrom sets its starting alpha at once, although the tween itself is delayed by 0.1.
    Play(R"(
        image = Make(UI.Image, 0, 0, 20, 20).sceneObject
        assert(not Common.UITween(image, "SpinTo", 0, 1, "1"))
        assert(not Common.UITween(clips.sceneObject, "PositionTo", 0, 1, "1"))
        Common.UITween(image, "ScaleTo", 0, 0.1, "1.2,1.2")
        Common.UITween(image, "AlphaFrom", 0.1, 0.1, "0")
        assert(image:GetComponent(Engine.CanvasGroup).alpha == 0)
        Common.PlayAnimationForward(clips, "wave", true)
        Common.HitSupport(clips.sceneObject, true))");
    // The clip slides the arm from x 1 to x 4, so the flag `true` has brought it to the end
    // already.
    EXPECT_THAT(arm->GetTransform().LocalPosition(), IsNear(Vector3(4, 0, 0)));
    EXPECT_EQ(skin->SharedMaterial()->GetFloat("_isRim"), 1);

    Run("Common.PlayAnimationRewind(clips, 'wave', true)");
    RunFrames(15);
    EXPECT_THAT(arm->GetTransform().LocalPosition(), IsNear(Vector3(1, 0, 0)));
    // The flash ends by itself; nothing here switches it off.
    EXPECT_EQ(skin->SharedMaterial()->GetFloat("_isRim"), 0);
    // The text "1.2,1.2" has no third figure, so z becomes 0.
    EXPECT_THAT(Evaluate<Vector3>("image.transform.localScale"), IsNear(Vector3(1.2f, 1.2f, 0)));
    EXPECT_EQ(Evaluate<float>("image:GetComponent(Engine.CanvasGroup).alpha"), 1);
}

TEST_F(ActorsCommand, ScriptsProbeTheGround) {
    // FastRaycast misses the box, with -10001, until it is on layer 11, and then gives the height
    // of its top: 12 + 0.5 = 12.5. A Raycast that misses still returns an object, whose `collider`
    // is nil. The extra parentheses around require keep just its first result.
    const CommandResult result = Play(R"(
        local ground = Engine.SceneObject.New("ground")
        ground.transform.position = Vector3.New(0, 12, 0)
        ground:AddComponent((require("Engine.BoxCollider")))
        assert(Common.FastRaycast(0, 0) == -10001)
        Common.RecursiveSetLayer(ground.transform, 11)
        assert(math.abs(Common.FastRaycast(0, 0) - 12.5) < 0.01)
        assert(Common.Raycast(Vector3.New(0, 0, 0), Vector3.New(0, 1, 0), 99, -1).collider)
        assert(not Common.Raycast(Vector3.New(0, 0, 0), Vector3.New(1, 0, 0), 99, -1).collider))");
    // The checks are asserts inside the script, so the exit status is what carries their outcome
    // here.
    EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace Telvar::test
