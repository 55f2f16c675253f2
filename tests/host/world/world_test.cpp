/*
 * Drives the game's world code through Lua chunks and C++ calls, against small map files and
 * scenes: walking and path finding, hit areas, hiding of objects, fog zones, the overview map and
 * way points. The fixture writes the files, boots the scripts and defines the Lua helpers V, At
 * and Shown, on which later chunks rely. Where a result depends on the camera or on time, a test
 * lets frames pass before it looks, so the number of frames and the order of steps matter.
 */
#include "engine/scene/scene_manager.h"
#include "engine/ui/text_mesh.h"
#include "host/world/areas_view_mgr.h"
#include "host/world/level_map_tool.h"
#include "host/world/node_path_find.h"
#include "host/world/u_map.h"
#include "host/world/way_point.h"
#include "support/game_test.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

// The UTF-8 byte order mark; files with and without it must both be readable.
const std::string kMark = "\xEF\xBB\xBF";

struct World : GameTest {
    // The town grid starts at x -4, z -2 and has 3 rows of 8 cells, one unit each. Column 3 is
    // walled in the first and last rows, and door 7 closes the open cell between them. The short
    // map declares the same size but holds only three cells.
    void SetUp() override {
        Write("data/mesh/town.bytes",
              kMark + "-4,0,-2\r\n100,100\r\n3,8\r\n...#....\r\n........\r\n...#....");
        Write("data/mesh/town_door.bytes", "7,3,1,1,1");
        Write("data/mesh/short.bytes", kMark + "0,0,0\n100,100\n3,8\n...");
        Write("data/mesh/town.pk", kMark + "2\r\n0,4,1,3\r\n\r\n1,2,3,4,5\r\n");
        Write("data/mesh/empty.pk", kMark);
        Write("assets/builtin/Prefab/WayPoint.prefab",
              R"({"name": "p", "components": [{"type": "TextMesh"}]})");
        Boot(R"(
            V = Vector3.New
            function At(x, y, z)
                local object = Engine.SceneObject.New("thing")
                object.transform.position = V(x, y, z)
                return object
            end
            function Shown(objects)
                local flags = ""
                for _, object in ipairs(objects) do flags = flags .. (object.active and "1" or "0") end
                return flags
            end)");
    }

    // Takes objects separated by commas, without brackets around them.
    static void LoadObjects(const std::string& objects) {
        SceneManager::LoadNow("test", {JsonNode::Parse(R"({"objects": [)" + objects + "]}", "test")});
    }

    // The frames let code that runs once a frame see the new position before the caller checks.
    static void MoveCamera(const Vector3& position) {
        Camera::Main()->GetTransform().SetPosition(position);
        RunFrames(2);
    }
};

TEST_F(World, ScriptsWalkTheMap) {
    LoadObjects(
        R"({"name": "floor", "layer": 11, "position": [0, 2, 0], "components": [{"type": "BoxCollider"}]},
                   {"name": "roof", "position": [0, 5, 0], "components": [{"type": "BoxCollider"}]})");
    // A map with too few cells must leave no map info and nowhere to walk.
    Run(R"(uMap.mapName = "short"
           uMap.LoadMapPathing(4)
           assert(uMap.GetMapInfo() == nil and uMap.CanMove2(0, 0) == 0))");
    EXPECT_THAT(TakeErrors(), HasSubstr("加载地图寻路数据出错,4"));

    // The wall in column 3 spans x -1 to 0, so a straight move along row 0 stops just short of -1.
    // A path needs the cell at (-0.5, -0.5), which stays shut until door 7 is added, and the
    // detour gives it more than two points. The floor is a unit box at height 2, so its top is
    // 2.5; the roof in another layer is not taken for floor.
    Run(R"(
        local from, to = V(-3.5, 9, -1.5), V(3.5, 0, -1.5)
        uMap.mapName = "town"
        uMap.LoadMapPathing(5)
        assert(uMap.GetMapInfo().Width == 8 and uMap.GetMapInfo().OffsetZ == -2)
        assert(uMap.CanMove(from) == true and uMap.CanMove(-0.5, -0.5) == 0 and uMap.Pathing(from, to) == nil)
        local arrived, x, z = uMap.mapLineMove(from, to)
        assert(arrived == 0 and x < -1 and x > -1.1 and z == -1.5)

        for _, door in ipairs{1, 7, 3, 7} do uMap.AddDoor(door) end
        uMap.RemoveDoor(1)
        local path = uMap.Pathing(from, to)
        assert(path.Count > 2 and path[0] == V(-3.5, 0, -1.5) and path[path.Count - 1] == to)
        assert(math.abs(uMap.GetFloorPosition(0, 0).y - 2.5) < 0.01 and uMap.GetFloorPosition(9, 9).y == 0))");
    EXPECT_EQ(log.Count("<color=#ff0000>寻路出错...code = 4</color>"), 1);
    // The list starts with its count. Door 7 was added twice but is held once, and door 1 was
    // removed, which leaves 2.
    EXPECT_THAT(uMap::GetDoors(), ElementsAre(2, 7, 3));

    Run("uMap.ReleaseMapPathing() assert(not uMap.CanMove(V(0.5, 0, 0.5)))");
    EXPECT_THAT(uMap::GetDoors(), ElementsAre(0));
}

TEST_F(World, ReadsPkAreas) {
    // Only the line of four numbers becomes an area. Height plays no part, since a point at y 9 is
    // inside. A nil name gives nil, but a file without content raises an error.
    Run(R"(local info = uMap.LoadPKAreaInfo("town.pk")
           assert(info.eAreasFlag == 2 and info.lstAreas.Count == 1)
           assert(info.lstAreas[0]:PosInRect(V(3, 9, 2)) and not info.lstAreas[0]:PosInRect(V(0, 0, 2)))
           assert(uMap.LoadPKAreaInfo(nil) == nil and not pcall(uMap.LoadPKAreaInfo, "empty.pk")))");
    EXPECT_EQ(TakeErrors(), "error pk info.\nmissed pk area file.\n");
}

TEST_F(World, HitAreas) {
    Run(R"(M, O, box, quarter = MathUtility, V(0, 0, 0), V(2, 2, 2), math.pi / 2
           function Fan(yaw, at) return M.FanDefineCollision(O, yaw, 5, 2, -30, 30, at, 0, V(0.5, 1, 9)) end
           function Ring(at) return M.RingHitDefineCollision(O, 0, 3, 2, 5, at, 0, V(1, 1, 1)) end
           function Cylinder(at, yaw) return M.CylinderHitDefineCollision(at, 0, 1, 1, O, yaw, V(0.1, 1, 0.6)) end
           function Plank(yaw, at) return M.RectangleHitDefineCollision(O, yaw, V(1, 2, 10), at, 0, box) end)");
    // The plank is 1 wide and 2 high, the box 2 each way. They meet up to 1 + 1 = 2 in height,
    // touching included, but at 0.5 + 1 = 1.5 sideways touching is a miss. For the fan, (2.2, 3)
    // is about 36 degrees off, past its 30, and hits only thanks to the box's size. The last two
    // boxes are 3 apart and miss until an offset of 2 brings them together.
    const std::pair<const char*, const char*> hitsAndMisses[] = {
        {"Plank(0, V(0, 2, 0))", "Plank(0, V(0, 2.01, 0))"},
        {"Plank(0, V(1.4, 0, 0))", "Plank(0, V(1.5, 0, 0))"},
        {"Plank(quarter / 2, V(3, 0, 3))", "Plank(quarter / 2, V(-3, 0, 3))"},
        {"Cylinder(V(1.5, 0, 0), 0)", "Cylinder(V(1.5, 0, 0), quarter)"},
        {"Ring(V(5.5, 0, 0))", "Ring(V(1, 0, 0))"},
        {"Fan(0, V(0, 0, 4))", "Fan(0, V(4, 0, 0))"},
        {"Fan(quarter, V(4, 0, 0))", "Fan(quarter, V(-4, 0, 0))"},
        {"Fan(0, V(2.2, 0, 3))", "Fan(0, V(2.5, 0, 3))"},
        {"M.CollisionFan(O, V(0, 0, -2), 1, V(0, 0, 1), 2, 30)",
         "M.CollisionFan(O, V(0, 0, 2), 1, V(0, 0, 1), 2, 30)"},
        {"M.CollisionRectangle(At(0, 0, 0).transform, box, V(0, 0, 2), At(0, 0, 3).transform, box)",
         "M.CollisionRectangle(At(0, 0, 0).transform, box, At(0, 0, 3).transform, box)"},
    };
    for (const auto& [hit, miss] : hitsAndMisses) {
        EXPECT_TRUE(Evaluate<bool>(hit)) << hit;
        EXPECT_FALSE(Evaluate<bool>(miss)) << miss;
    }
    // Rotate returns two numbers, which fill y and z.
    EXPECT_THAT(Evaluate<Vector3>("V(0, M.Rotate(1, 2, quarter))"), IsNear(Vector3(0, 2, -1)));
}

TEST_F(World, ViewCullingFollowsTheCameraUntilARestart) {
    MoveCamera({});
    // Things 3 and 4 lie just inside and outside the limit of 10. Adding thing 5 again with -1
    // lifts its limit, so it shows even at 900. The destroyed object was listed first, so the pass
    // must cope with an entry whose object is gone.
    Run(R"(
        local function Toward(degrees) return At(math.sin(math.rad(degrees)), 0, math.cos(math.rad(degrees))) end
        things = {Toward(100), Toward(110), At(0, 0, 10), At(0, 0, 10.1), At(0, 0, 900), At(0, 0, 1)}
        local view, thinning = ViewCullSystem.GetInstance(), ObjectCullSystem.GetInstance()
        for _, thing in ipairs(things) do view:AddElement(thing, 10) end
        view:AddElement(things[5], -1)
        local doomed = At(0, 0, -1)
        view:AddElement(doomed, 1)
        Engine.Object.Destroy(doomed)
        thinning:AddElement(things[6])
        thinning:SetVisibleRatio(0)
        things[2].name = "behind"
        Telvar.GameWorld.Instance.ViewCull = 1)");
    // Looked up now because Find does not return hidden objects.
    const Ref<SceneObject> behind = SceneObject::Find("behind");
    // After nine frames only the thinning shows, on thing 6. The tenth brings the view pass, which
    // hides 2 and 4 and must not bring 6 back, near as it is.
    RunFrames(9);
    EXPECT_EQ(Evaluate("Shown(things)"), "111110");
    RunFrames();
    EXPECT_EQ(Evaluate("Shown(things)"), "101010");

    // Ten frames are enough for another pass, which would hide the object again if the restart had
    // left it listed.
    Restart();
    behind->SetActive(true);
    RunFrames(10);
    EXPECT_TRUE(behind->IsActive());
    EXPECT_EQ(Evaluate<int>("ObjectCullSystem.GetInstance().nodisplay_list.Count"), 0);
}

TEST_F(World, ThinningGoesByPlaceInTheList) {
    // Ratio 0.5 shows every second place in the list and 0.3 every third, so adding the first
    // object repeatedly must not shift the places. The order of pairs is not fixed, so no result
    // may depend on the ratio before it. After sorting, the third place belongs to the object at x
    // 3.
    Run(R"(
        local cull, things = ObjectCullSystem.GetInstance(), {}
        for i, x in ipairs{5, 4, 1, 2, 3} do things[i] = At(x, 0, 0) cull:AddElement(things[i]) cull:AddElement(things[1]) end
        for ratio, shown in pairs{[0.5] = "01010", [0.3] = "00100", [1.5] = "11111", [0] = "00000", [1e-30] = "00000"} do
            cull:SetVisibleRatio(ratio)
            assert(Shown(things) == shown, ratio)
        end
        cull:SortList()
        cull:SetVisibleRatio(0.3)
        assert(Shown(things) == "00001" and cull.nodisplay_list:ContainsKey(things[1])))");
}

TEST_F(World, TogglesAndGroupsSwitchTheMeshesBelowThem) {
    const std::string cube = R"({"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer"})";
    LoadObjects(fmt::format(R"(
        {{"name": "layer", "position": [0, 0, 30], "components": [{{"type": "ViewLayerCullToggle", "MaxViewCullDist": 5}}],
         "children": [{{"name": "bush", "components": [{0}]}},
                      {{"name": "tower", "components": [{0}, {{"type": "ViewCullToggle"}}]}}]}},
        {{"name": "group", "components": [{{"type": "ObjectViewItem"}}],
         "children": [{{"name": "wall", "scale": [4, 2, 9], "components": [{0}]}}]}})",
                            cube));
    Run("Telvar.GameWorld.Instance.ViewCull = 1");
    RunFrames(10);
    // The layer is 30 away with a limit of 5; the tower escapes that limit through its own toggle.
    EXPECT_FALSE(SceneObject::Find("layer/bush"));
    EXPECT_TRUE(SceneObject::Find("layer/tower"));

    // The camera is 50 up, yet the wall shows at 13.1, so height does not count as distance.
    for (const auto& [x, shown] : {std::pair(13.3f, false), {13.1f, true}, {500, false}}) {
        MoveCamera({x, 50, 0});
        EXPECT_EQ(bool(SceneObject::Find("group/wall")), shown) << x;
    }
}

TEST_F(World, FogZonesBlendAndTakeTurns) {
    LoadObjects(R"(
        {"name": "sun", "components": [{"type": "Light"}, {"type": "SceneLighting", "fog": true, "fogColor": [0, 0, 1]}]},
        {"name": "red", "components": [{"type": "AreaViewItem", "fRadius": 10, "fMergeRadius": 20, "openFog": true,
                                        "fogColor": [1, 0, 0]}]},
        {"name": "cave", "position": [20, 0, 0], "components": [{"type": "AreaViewItem", "fRadius": 2, "fMergeRadius": 2,
            "fogColor": [0, 1, 0], "changeLight": true, "directLight": [{"object": "sun"}], "lightColor": [1, 0, 1]}]})");
    // At 15, halfway between the radii 10 and 20, red and the scene's blue mix equally. The cave
    // begins at 18, where its green already wins but fog is still on; at 21 fog is off. At 30 no
    // zone reaches the camera and the scene's settings return.
    const std::tuple<float, Color, bool> walk[] = {{5, kRed, true},    {15, {0.5f, 0, 0.5f}, true},
                                                   {18, kGreen, true}, {21, kGreen, false},
                                                   {30, kBlue, true},  {21, kGreen, false}};
    for (const auto& [x, color, fog] : walk) {
        MoveCamera({x, 0, 0});
        EXPECT_THAT(RenderSettings::Current().fogColor, LooksLike(color)) << x;
        EXPECT_EQ(RenderSettings::Current().fog, fog) << x;
    }
    EXPECT_EQ(Light::Main()->color, kMagenta);

    // The camera goes to a spot that the cave covered, so its settings must end with it.
    DestroyNow(SceneObject::Find("cave"));
    MoveCamera({21.5f, 0, 0});
    EXPECT_TRUE(RenderSettings::Current().fog);
}

TEST_F(World, AClickOnTheOverviewIsAPlaceInTheWorld) {
    LoadObjects(
        R"({"name": "map", "components": [{"type": "LevelMapTool", "UIScale": [2, 2], "UIOffset": [10, 10],
        "SceneOffset": [100, 0, 200]}], "children": [{"name": "clickX"}, {"name": "clickY"}]})");
    const auto tool = SceneObject::Find("map")->GetComponent<LevelMapTool>();
    tool->GetTransform().SetPosition({5, 5, 0});
    const auto press = MakeRef<ui::PointerEventData>();
    // Relative to the tool the click is (15, 20). Less the UI offset of 10 and times 2 that is
    // (10, 20), and the scene offset makes it x 110, z 220.
    press->position = {20, 25};
    tool->Receive(ui::EventKind::PointerDown, *press);
    EXPECT_THAT(tool->ConvertLocalPosition2WorldPosition(tool->clickPos), IsNear(Vector3(110, 0, 220)));
    EXPECT_THAT(SceneObject::Find("clickY")->GetTransform().LocalPosition(), IsNear(Vector3(0, 20, 0)));
}

TEST_F(World, WayPointsAreNumberedLinkedAndSearched) {
    const auto manager = SceneObject::Create("points")->AddComponent<WayPointDataManager>();
    const Ref<WayPoint> seven = manager->Create(7, {}), three = manager->Create(3, {});
    // The automatic key is one above the highest, 7, not above the latest, 3.
    EXPECT_EQ(manager->CreateAutoKey({})->GetComponent<TextMesh>()->text, "8");
    seven->AddPoint(*three, true);
    three->AddPoint(*seven, true);
    EXPECT_THAT(three->m_Links, ElementsAre(seven));

    NodePathFind finder;
    // By way of 4 the road is about 8.5 + 3.2 = 11.7 long, by way of 2 it is 8 + 12 = 20, so 4
    // wins although 2 is the nearer first step. The link to the absent node 9 is logged and passed
    // over. Node 3 names 5 after a count of 0, so 5 cannot be reached and the road holds only the
    // start.
    finder.Init({{1, {1, {0, 0, 0}, 3, {2, 4, 9}}},
                 {2, {2, {0, 0, 8}, 1, {3}}},
                 {3, {3, {9, 0, 0}, 0, {5}}},
                 {4, {4, {8, 0, 3}, 1, {3}}},
                 {5, {5}}});
    EXPECT_EQ(log.Count("start: 1 to: 9 error: "), 1);
    std::vector<NodePathFind::Key> road;
    finder.PathFind(1, 3, road);
    EXPECT_THAT(road, ElementsAre(1, 4, 3));
    finder.PathFind(1, 5, road);
    EXPECT_THAT(road, ElementsAre(1));
}

}  // namespace
}  // namespace Telvar::test
