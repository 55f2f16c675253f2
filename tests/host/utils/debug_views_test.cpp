/*
 * Tests the shapes that scripts draw into the world for debugging: areas, markers, lines and plain
 * boxes. Script calls on uActor end up as scene objects under the owner of DebugViewMgr, or under
 * an actor for markers of index 0, and the tests look them up there by name, or by actor and
 * index. DebugViews boots a game with a floor, because heights come from it, while DebugShapes
 * calls the classes directly. Many checks rely on a Ref turning false once its object is
 * destroyed, and run a frame first where the removal is delayed.
 */
#include <chrono>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "host/utils/debug_object_system.h"
#include "host/utils/debug_view_mgr.h"
#include "host/utils/show_box_support.h"
#include "host/utils/u_actor.h"
#include "support/game_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

// Asks for the instance on every call, since some tests destroy the root and a later call brings a
// new one. A Ref kept from before would be dead.
Ref<SceneObject> Root() {
    return &DebugViewMgr::Instance().Owner();
}

/// The shapes under the debug view root by that name.
std::vector<Ref<SceneObject>> Shapes(std::string_view name) {
    std::vector<Ref<SceneObject>> shapes;
    for (const Ref<SceneObject>& child : Root()->Children()) {
        // The first check skips entries whose object is already gone, which have no name to ask
        // for.
        if (child && child->Name() == name) shapes.push_back(child);
    }
    return shapes;
}

// The shape must have a renderer with a material. The fan drawn without a booted game has none.
Color ColorOf(const Ref<SceneObject>& shape) {
    return shape->GetComponent<MeshRenderer>()->SharedMaterial()->GetColor(Material::kMainColor);
}

/// Of each triangle, as its corners wind.
std::vector<Vector3> FacingsOf(const Mesh& mesh) {
    std::vector<Vector3> facings;
    const std::vector<int>& corners = mesh.Triangles();
    // Takes the corners in threes, so their number must be a multiple of three.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 &a = mesh.Vertices()[corners[i]], &b = mesh.Vertices()[corners[i + 1]],
                      &c = mesh.Vertices()[corners[i + 2]];
        // For the corners (0,0,0), (0,1,0), (1,0,0) the product is (0,0,-1), so a triangle faces
        // the side from which its corners run clockwise in this left-handed space. A triangle
        // without area gives NaN, which fails the comparisons made with it.
        facings.push_back(glm::normalize(glm::cross(b - a, c - a)));
    }
    return facings;
}

/// A game whose walkable floor is at height 2.5.
class DebugViews : public GameTest {
protected:
    void Start(std::string_view script = "") {
        Boot();
        const Ref<SceneObject> floor = SceneObject::Create("floor");
        floor->SetLayer(11);
        // The centre is at 2 and the box one unit thick, so the top lies at 2 + 0.5 = 2.5.
        floor->GetTransform().SetPosition({0, 2, 0});
        floor->GetTransform().SetLocalScale({100, 1, 100});
        floor->AddComponent<BoxCollider>();
        RunFrames();
        // Comes last, because what the script draws takes its height from the floor.
        Run(script);
    }

    /// Runs frames for that many seconds of game time.
    static void Wait(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5)); }
};

// The arguments are the kind of shape, x, z, the direction, the duration and two sizes. A
// direction of 127 is half a turn and 63.5 a quarter. Kinds 1 and 3 last at least 1.5 s, so
// durations of 0.5, 0 and -1 all give 1.5, while kind 2 with a duration of 0 stays.
TEST_F(DebugViews, AreaShapesStandOnTheFloorFacingTheirWayForTheirTime) {
    Start();
    const struct {
        std::string call;
        std::string name;
        Vector3 forward, scale;
        double lifetime;  ///< 0: it stays.
    } cases[] = {
        {"ShowBox(1, 4, 5, 127, 0.5, 30, 2)", "FanDebugView", {0, 0, -1}, {1, 1, 1}, 1.5},
        {"ShowBox(1, 4, 5, 0, 0, 30, 2)", "FanDebugView", {0, 0, 1}, {1, 1, 1}, 1.5},
        {"ShowBox(3, 4, 5, 0, 3, 2, 1)", "DebugViewBoxLine(Clone)", {0, 0, 1}, {2, 1, 2}, 3},
        {"ShowBox(3, 4, 5, 63.5, -1, 2, 1)", "DebugViewBoxLine(Clone)", {1, 0, 0}, {2, 1, 2}, 1.5},
        {"ShowBox(2, 4, 5, 0, 0, 1.5, 0)", "DebugViewBox(Clone)", {0, 0, 1}, {3, 0.5f, 3}, 0},
    };
    for (const auto& [call, name, forward, scale, lifetime] : cases) {
        SCOPED_TRACE(call);
        Run("uActor." + call);
        ASSERT_EQ(Shapes(name).size(), 1u);
        const Ref<SceneObject> shape = Shapes(name).front();
        // Each axis is moved by 0.2: x from 4, z from 5, and the height from the floor's 2.5.
        EXPECT_THAT(shape->GetTransform().Position(), IsNear(Vector3(4.2f, 2.7f, 5.2f)));
        EXPECT_THAT(shape->GetTransform().Forward(), IsNear(forward));
        EXPECT_THAT(shape->GetTransform().LocalScale(), IsNear(scale));
        RunFrames();
        EXPECT_TRUE(Shapes("DebugBox").empty());

        // Looks shortly before and shortly after the end of the lifetime, with a margin of 0.1 s
        // for whole frames. A shape that stays is watched for 5 s instead.
        Wait((lifetime ? lifetime : 5) - 0.1);
        EXPECT_TRUE(shape);
        Wait(0.2);
        EXPECT_EQ(static_cast<bool>(shape), lifetime == 0);
        // The box that stays would otherwise be the first one found under its name after the loop.
        DestroyNow(shape);
    }
    Run("uActor.ShowBox(2, 0, 0, 0, 0, 1, 0)");
    EXPECT_EQ(ColorOf(Shapes("DebugViewBox(Clone)").front()), (Color{1, 1, 1, 1}));
}

// The arguments are the actor, a transform, the index, x, z, the colour and the size. Actor and
// index together name a marker, so "ann" and "bob" can both have an index 1.
TEST_F(DebugViews, MarkersAreKeptByActorAndIndex) {
    Start(R"(
        uActor.DebugMesh("ann", nil, 1, 2, 3, 0xFF8000, 0.5)
        uActor.DebugMesh("ann", nil, 2, 6, 6, 0x0000FF, 0.5)
        uActor.DebugMesh("bob", nil, 1, 0, 0, 0x00FF00, 0.5))");
    const Ref<SceneObject> marker = DebugViewMgr::Instance().Seek("ann", 1);
    ASSERT_TRUE(marker);
    // The colour 0xFF8000 splits into the bytes 255, 128 and 0. They are stored as they are, not
    // scaled to 1, and the alpha is 1.
    EXPECT_EQ(ColorOf(marker), (Color{255, 128, 0, 1}));
    EXPECT_THAT(marker->GetTransform().Position(), IsNear(Vector3(2, 2.5f, 3)));
    // A size of 0.5 reaches to both sides, so the width is 2 * 0.5 = 1.
    EXPECT_THAT(marker->GetTransform().LocalScale(), IsNear(Vector3(1, 0.5f, 1)));
    EXPECT_EQ(marker->Parent(), Root().Get());

    // A second call for a taken index moves and recolours the marker that is there, but leaves its
    // size: the 9 has no effect. A size of 0 on the free index 5 makes nothing.
    Run(R"(uActor.DebugMesh("ann", nil, 1, 7, 8, 0x102030, 9)
           uActor.DebugMesh("ann", nil, 5, 7, 8, 0x102030, 0))");
    RunFrames();
    EXPECT_EQ(DebugViewMgr::Instance().Seek("ann", 1), marker);
    EXPECT_THAT(marker->GetTransform().Position(), IsNear(Vector3(7, 2.5f, 8)));
    EXPECT_EQ(ColorOf(marker), (Color{16, 32, 48, 1}));
    EXPECT_THAT(marker->GetTransform().LocalScale(), IsNear(Vector3(1, 0.5f, 1)));
    // These are ann 1, ann 2 and bob 1.
    EXPECT_EQ(Shapes("DebugViewBox(Clone)").size(), 3u);

    // For a marker that exists, a size of 0 means removal.
    Run(R"(uActor.DebugMesh("ann", nil, 1, 0, 0, 0, 0))");
    RunFrames();
    EXPECT_FALSE(marker);
    EXPECT_TRUE(DebugViewMgr::Instance().Seek("ann", 2));

    const Ref<SceneObject> other = DebugViewMgr::Instance().Seek("ann", 2);
    // Takes the markers of that actor and no others. A name without markers is no error.
    Run(R"(uActor.DestroyActor("ann") uActor.DestroyActor("nobody"))");
    RunFrames();
    EXPECT_FALSE(other);
    EXPECT_TRUE(DebugViewMgr::Instance().Seek("bob", 1));
    // The index is free again after DestroyActor.
    Run(R"(uActor.DebugMesh("ann", nil, 2, 0, 0, 0xFFFFFF, 1))");
    EXPECT_TRUE(DebugViewMgr::Instance().Seek("ann", 2));
}

// Index 0 hangs the marker under the given transform, so x and z are offsets from it. With the
// hero moved from 10 to 20, the marker at offset 0, 1 stands at x = 20 and z = 1.
TEST_F(DebugViews, AMarkerOfIndexZeroFollowsItsOwnerAndOutlivesItAsARecord) {
    Start(R"(
        hero = Engine.SceneObject.New("hero")
        hero.transform.position = Vector3.New(10, 0, 0)
        uActor.DebugMesh("hero", hero.transform, 0, 0, 1, 0xFF0000, 1)
        hero.transform.position = Vector3.New(20, 0, 0)
        uActor.DebugMesh("hero", hero.transform, 0, 5, 5, 0x00FF00, 2))");
    const Ref<SceneObject> marker = DebugViewMgr::Instance().Seek("hero", 0);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Parent(), SceneObject::Find("hero").Get());
    // The second call asked for 5, 5, but a marker that follows its owner keeps its place and
    // takes just the new colour.
    EXPECT_THAT(marker->GetTransform().LocalPosition(), IsNear(Vector3(0, 2.5f, 1)));
    EXPECT_THAT(marker->GetTransform().Position(), IsNear(Vector3(20, 2.5f, 1)));
    EXPECT_EQ(ColorOf(marker), (Color{0, 255, 0, 1}));

    // Once its owner is gone, the index stays taken until the actor is destroyed.
    Run("Engine.Object.DestroyNow(hero) hero = Engine.SceneObject.New('hero')");
    EXPECT_FALSE(marker);
    // Finds the index taken by the dead marker, so nothing new appears, neither under the root nor
    // under the new hero.
    Run(R"(uActor.DebugMesh("hero", hero.transform, 0, 0, 0, 0xFF, 1))");
    RunFrames();
    EXPECT_FALSE(DebugViewMgr::Instance().Seek("hero", 0));
    EXPECT_TRUE(Shapes("DebugViewBox(Clone)").empty());
    EXPECT_TRUE(SceneObject::Find("hero")->Children().empty());

    // The call without a transform makes nothing for index 0 and must not take the index either,
    // or the last call would fail to make its marker.
    Run(R"(uActor.DestroyActor("hero")
           uActor.DebugMesh("hero", nil, 0, 0, 0, 0xFF, 1)
           uActor.DebugMesh("hero", hero.transform, 0, 0, 0, 0xFF, 1))");
    EXPECT_EQ(DebugViewMgr::Instance().Seek("hero", 0)->Parent(), SceneObject::Find("hero").Get());
}

TEST_F(DebugViews, LinesShowFromTheNextFrameStepForTheirTime) {
    Start(R"(uActor.DrawLine(Vector3.New(1, 2, 3), Vector3.New(4, 5, 6), Color.New(1, 0, 0, 1), 0.1)
             uActor.DrawLine(Vector3.New(0, 0, 0), Vector3.New(0, 1, 0), Color.New(0, 1, 0, 1), 1))");
    const Ref<LightningBolt> drawer = uActor::lineDraw();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(&drawer->Owner(), Shapes("LineDraw").front().Get());
    ASSERT_EQ(drawer->Lines().size(), 2u);
    // A copy, because the drawer removes the line from its list while the test still needs the
    // node and the renderer.
    const DrawLineStruct first = drawer->Lines().front();
    EXPECT_EQ(first.node->Name(), "node0");
    EXPECT_EQ(drawer->Lines().back().node->Name(), "node1");
    // The end points are not set yet; the drawer does that in its own frame step.
    EXPECT_EQ(first.lineRenderer->GetPosition(1), Vector3());
    EXPECT_EQ(first.lineRenderer->SharedMaterial()->GetShader()->Name(), "Particles/Additive");
    EXPECT_EQ(first.lineRenderer->startColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(first.lineRenderer->startWidth, 0.05f);
    EXPECT_EQ(first.lineRenderer->endWidth, 0.02f);

    RunFrames();
    EXPECT_EQ(first.lineRenderer->GetPosition(0), Vector3(1, 2, 3));
    EXPECT_EQ(first.lineRenderer->GetPosition(1), Vector3(4, 5, 6));
    // Three frames have now passed, still less than 0.1 s. After three more the time is over, and
    // the node goes together with its entry in the list.
    RunFrames(2);
    EXPECT_TRUE(first.node);
    RunFrames(3);
    EXPECT_FALSE(first.node);
    ASSERT_EQ(drawer->Lines().size(), 1u);
    // The remaining line keeps its name and is not numbered anew.
    EXPECT_EQ(drawer->Lines().front().node->Name(), "node1");

    // Whatever takes the drawer away, the next line brings a new one.
    Run("Engine.Object.DestroyNow(Engine.SceneObject.Find('DebugViewMgr/LineDraw/node1'))");
    RunFrames();
    EXPECT_TRUE(drawer->Lines().empty());
    Run("Engine.Object.DestroyNow(Engine.SceneObject.Find('DebugViewMgr'))");
    EXPECT_FALSE(drawer);
    Run("uActor.DrawLine(Vector3.New(0, 0, 0), Vector3.New(1, 0, 0), Color.New(1, 1, 1, 1), 1)");
    EXPECT_TRUE(uActor::lineDraw());
    // A new drawer starts counting at 0 again.
    EXPECT_EQ(uActor::lineDraw()->Lines().front().node->Name(), "node0");
}

TEST_F(DebugViews, BadCallsDrawNothingAndLeaveNothingBehind) {
    // Prepares a transform whose object is dead, and a registry that is destroyed while it holds a
    // marker.
    Start(R"(
        gone = Engine.SceneObject.New("gone").transform
        Engine.Object.DestroyNow(gone.sceneObject)
        uActor.DebugMesh("ann", nil, 1, 0, 0, 0xFF, 1)
        Engine.Object.DestroyNow(Engine.SceneObject.Find("DebugViewMgr")))");
    // The kind 7 does not exist. A dead transform matters for index 0, which needs an owner, but
    // not for index 1, which stands on its own. In Lua 0 / 0 is NaN and 1 / 0 is infinite, and
    // both have to raise an error before a shape is made. A negative sleep returns without one.
    Run(R"(
        uActor.ShowBox(7, 0, 0, 0, 1, 1, 1)
        uActor.DebugMesh("ann", gone, 0, 0, 0, 0xFF, 1)
        uActor.DebugMesh("ann", gone, 1, 0, 0, 0xFF, 1)
        assert(not pcall(uActor.ShowBox, 1, 0, 0, 0 / 0, 1, 30, 2))
        assert(not pcall(uActor.ShowBox, 3, 0, 0, 0, 1, 1 / 0, 1))
        uActor.Sleep(-5))");
    RunFrames();
    EXPECT_TRUE(GameWorld::Instance()->Owner().FindChild("DebugViewMgr"));
    // The old record of ann 1 went with the old root, so the index was free for this marker.
    const Ref<SceneObject> fresh = DebugViewMgr::Instance().Seek("ann", 1);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(DebugViewMgr::Instance().Seek("ann", 0));
    // The marker is the sole child, so the refused calls have left no half-made objects.
    ASSERT_EQ(Root()->Children().size(), 1u);
    EXPECT_EQ(Root()->Children().front(), fresh);
}

TEST_F(DebugViews, AGamesOwnTemplatesComeFirstAndAMissingOneDrawsNothing) {
    // A file of this name that is no prefab counts as a template that is not there. Both files
    // must exist before the game boots and draws.
    Write("assets/DebugView/DebugViewBox.txt", "no template");
    Write("assets/DebugView/DebugViewBoxLine.prefab", R"({"name": "crate", "children": [{"name": "mine"}]})");
    Start(R"(
        uActor.ShowBox(2, 0, 0, 0, 1, 1, 0)
        uActor.ShowBox(3, 0, 0, 0, 1, 1, 1)
        uActor.DebugMesh("ann", nil, 1, 0, 0, 0xFF, 1))");
    RunFrames();
    EXPECT_FALSE(DebugViewMgr::Instance().Seek("ann", 1));
    // The one child is the copy of the game's own box line, known by its child "mine". The two
    // calls that need DebugViewBox have added nothing.
    ASSERT_EQ(Root()->Children().size(), 1u);
    EXPECT_TRUE(Root()->Children().front()->FindChild("mine"));
    // Drawing without a template is passed over without an error in the log.
    EXPECT_EQ(log.Errors(), "");
}

// For the classes that work without a booted game, a floor or scripts.
class DebugShapes : public EngineTest {};

// Push() takes charge of the object: one that comes for a taken index is destroyed, and the first
// stays. Pop() hands the object back alive and returns null for an unknown actor or index.
TEST_F(DebugShapes, TheRegistryRefusesATakenIndexAndForgetsOnlyWhatItHas) {
    DebugViewMgr& views = DebugViewMgr::Instance();
    const Ref<SceneObject> first = SceneObject::Create("first"), second = SceneObject::Create("second"),
                           third = SceneObject::Create("third");
    views.Push("a", 3, first);
    views.Push("a", 3, second);
    views.Push("a", 1, third);
    views.Push("a", 2, nullptr);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(views.Seek("a", 3), first);
    EXPECT_EQ(views.Seek("a", 2), nullptr);
    EXPECT_EQ(views.Pop("a", 9), nullptr);
    EXPECT_EQ(views.Pop("b", 3), nullptr);
    EXPECT_EQ(views.Pop("a", 3), first);
    EXPECT_EQ(views.Pop("a", 3), nullptr);
    // By now second is a dead reference. Like the null pushed before, it leaves no record, which
    // the count of two below confirms.
    views.Push("a", 3, second);
    views.Push("a", 4, first);
    const auto all = views.PopAll("a");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].key, 1);
    EXPECT_EQ((*all)[0].val, third);
    EXPECT_EQ((*all)[1].key, 4);
    // An actor whose markers are all taken out is unknown again, which differs from having an
    // empty list.
    EXPECT_EQ(views.PopAll("a"), std::nullopt);
}

// The component waits until bShow is set, then builds the fan in its frame step and is gone
// itself.
TEST_F(DebugShapes, AShapeSetInASceneShowsInItsNextFrameStep) {
    const Ref<ShowBoxSupport> shape = SceneObject::Create("area")->AddComponent<ShowBoxSupport>();
    shape->boxPosition = {1, 0, 1};
    shape->angle = 30;
    shape->angle2 = 2;
    shape->duration = 4;
    RunFrames();
    EXPECT_TRUE(Shapes("FanDebugView").empty());
    shape->bShow = true;
    RunFrames();
    EXPECT_FALSE(shape);
    ASSERT_EQ(Shapes("FanDebugView").size(), 1u);
    const Ref<SceneObject> fan = Shapes("FanDebugView").front();
    // The tolerance allows for a frame that has already been taken off the 4 seconds.
    EXPECT_NEAR(fan->GetComponent<ShowBoxSupportDelayDestroy>()->leftTime, 4, 0.05);
    EXPECT_FALSE(fan->GetComponent<MeshRenderer>()->SharedMaterial());
    const Mesh& mesh = *fan->GetComponent<MeshFilter>()->SharedMesh();
    // The apex comes first, then the two edges and the middle of the rim. The angle counts to
    // either side, so 30 opens the fan by 60 degrees: with the radius 2 an edge lies at x = 2 *
    // sin 30 = 1 and z = 2 * cos 30 = 1.732. The rim is raised by 0.1.
    EXPECT_THAT(mesh.Vertices(),
                ElementsAre(IsNear(Vector3(0, 0, 0)), IsNear(Vector3(1, 0.1f, 1.7320508f)),
                            IsNear(Vector3(-1, 0.1f, 1.7320508f)), IsNear(Vector3(0, 0.1f, 2))));
    // Seen from above.
    for (const Vector3& facing : FacingsOf(mesh)) EXPECT_GT(facing.y, 0.9f);
}

TEST_F(DebugShapes, TheProgramsOwnBoxesAreUnitCubesFacingOutwards) {
    DebugObjectSystem& boxes = DebugObjectSystem::GetInstance();
    const Ref<SceneObject> box = boxes.CreateBox({1, 2, 3}, 2);
    // A second box, so that ClearMesh() has more than one to remove.
    boxes.CreateBox({}, 1);
    EXPECT_EQ(box->Name(), "debugObject");
    EXPECT_THAT(box->GetTransform().LocalScale(), IsNear(Vector3(2)));
    EXPECT_EQ(ColorOf(box), (Color{255, 255, 0, 1}));

    const Mesh& mesh = *box->GetComponent<MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh.Name(), "debugObject");
    // Six faces with four corners of their own. Shared corners could not carry a different normal
    // for each face.
    EXPECT_EQ(mesh.VertexCount(), 24);
    // The mesh stays one unit wide although the box was made with size 2, which is in the scale of
    // its transform.
    EXPECT_THAT(mesh.GetBounds().Size(), IsNear(Vector3(1)));
    EXPECT_THAT(mesh.GetBounds().center, IsNear(Vector3(0)));
    const std::vector<Vector3> facings = FacingsOf(mesh);
    ASSERT_EQ(facings.size(), 12u);
    for (std::size_t i = 0; i < facings.size(); ++i) {
        const int corner = mesh.Triangles()[3 * i];
        EXPECT_THAT(mesh.Normals()[corner], IsNear(facings[i]));
        // The centre of its face lies half a unit out along its facing.
        EXPECT_NEAR(glm::dot(mesh.Vertices()[corner], facings[i]), 0.5f, 1e-5f);
    }

    boxes.ClearMesh();
    EXPECT_FALSE(box);
    EXPECT_TRUE(SceneObject::Find("debugObject") == nullptr);
}

// One normal for three vertices does not fit and is dropped, while the three texture coordinates
// are kept.
TEST(MeshBuilder, AddsOnlyTheAttributesThatFitTheVertices) {
    MeshBuilder builder;
    builder.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    builder.normals = {{0, 0, -1}};
    builder.uvs = {{0, 0}, {0, 1}, {1, 0}};
    builder.AddTriangle(0, 1, 2);
    const Ref<Mesh> mesh = builder.CreateMesh();
    EXPECT_TRUE(mesh->Normals().empty());
    EXPECT_EQ(mesh->Uv().size(), 3u);
    EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2));
}

// Checks just the lower limit, as a sleep may last longer on a busy machine. The steady clock does
// not jump when the system time is set.
TEST(uActorSleep, BlocksForItsTime) {
    const auto began = std::chrono::steady_clock::now();
    uActor::Sleep(30);
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace Telvar::test
