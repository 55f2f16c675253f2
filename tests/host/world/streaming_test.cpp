#include "base/files.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_manager.h"
#include "support/command_test.h"
#include "support/game_test.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

constexpr char kCube[] = R"({"name": "cube", "components": [{"type": "MeshFilter", "primitive": "Cube"},
    {"type": "MeshRenderer", "material": {"asset": "materials/plain"}}]})";
constexpr char kPlain[] = R"({"shader": "Diffuse"})";
constexpr char kLoaders[] = R"(
    {"name": "SceneLoad", "components": [
        {"type": "LightMapLoader", "SceneMapPath": "maps/town", "PreLoaderMeshRenderCount": 1}]},
    {"name": "MapNodeLoad", "components": [
        {"type": "SceneMapLoader", "SceneMapPath": "maps/town", "delayTime": 0, "preLoadCount": 2}]},
    {"name": "Houses", "components": [{"type": "StaticBatchProcess"}]})";
constexpr char kMain[] = R"(
    finished = 0
    HelperFunc = {MapDelayProcess = function() finished = finished + 1 print("streamed") end}
    Telvar.AssetBundleLoader.LuaLoad("scenes/town", "", nil, function()
        Engine.Scenes.SceneManager.Load("town")
    end, nil))";

std::string Model(std::string_view name, std::string_view position, std::string_view more = "",
                  std::string_view archive = "prefab/cube") {
    return fmt::format(
        R"({{"ObjectName": "{0}", "Parent": "Houses/{0}", "AssetPath": "{3}", "position": "{1}",
        "Wposition": "{1}", "rotation": "0,0,0,1", "scale": "3,3,3"{2}}})",
        name, position, more, archive);
}

/// A texel of red light beside one of green.
std::string LightmapPicture() {
    const auto picture = MakeRef<Texture2D>(2, 1);
    picture->SetPixel(0, 0, {0.5f, 0, 0, 1});
    picture->SetPixel(1, 0, {0, 0.5f, 0, 1});
    return std::string(AsText(picture->EncodePng()));
}

template <class Fixture>
struct WithTown : Fixture {
    using Fixture::Write;

    void WriteTown(const std::vector<std::string>& models, std::string_view moreObjects = "") const {
        Write("assets/prefab/cube.prefab", kCube);
        Write("assets/materials/plain.material", kPlain);
        Write("assets/lightmaps/town0.png", LightmapPicture());
        Write("assets/scenes/town.scene", fmt::format(R"({{"objects": [{}{}]}})", kLoaders, moreObjects));
        Write("assets/maps/town.archive/sceneInfo.json", R"({"ModelList": [)" + Join(models, ",") + "]}");
        Write("assets/maps/town.archive/lightmap.json", R"({"LightMap": {
            "LightMapTex": [{"LightMapFar": "lightmaps/town0", "LightMapNear": "null"}],
            "LightMapMesh": [{"Object": "Houses/a", "LMIndex": 0, "LMOffset": "0,0,0.25,0.5"},
                             {"Object": "Houses/b", "LMIndex": 5, "LMOffset": "0,0,0,0"},
                             {"Object": "Houses/b", "LMIndex": 0, "LMOffset": "0,0,0.75,0.5"},
                             {"Object": "well", "LMIndex": 0, "LMOffset": "0,0,0.5,0.5"}]}})");
    }
};

struct Streaming : WithTown<GameTest> {
    static std::string Placed() {
        std::string names;
        for (const auto& house : SceneObject::Find("Houses")->Children()) names += house->Name();
        return names;
    }
};

TEST_F(Streaming, PlacesModelsNearThePlayerFirstAndThenFinishesOnce) {
    WriteTown(
        {Model("a", "900,0,0"), Model("b", "120,0,0"), Model("c", "80,0,0"), Model("x", "0,0,0", "", "gone"),
         Model("d", "900,0,0", R"(, "boundCenter": "160,0,0", "boundSize": "20,2,2")"), Model("e", "101,0,0"),
         Model("f", "151,0,0")},
        R"(, {"name": "MainPlayer", "position": [100, 0, 0],
                    "children": [{"name": "body", "components": [{"type": "BoxCollider"}]}]})");
    Boot(kMain);
    RunFrames(40);
    EXPECT_THAT(Placed(), testing::AnyOf("ecbdaf", "ecbdfa")) << "a cached template may overtake a request";
    EXPECT_EQ(Evaluate<int>("finished"), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("gone"));

    const auto b = SceneObject::Find("Houses/b")->GetComponent<MeshRenderer>();
    EXPECT_THAT(b->GetTransform().Position(), IsNear(Vector3(120, 0, 0)));
    EXPECT_EQ(b->lightmapIndex, 0);
    EXPECT_TRUE(b->IsBatched());
    EXPECT_EQ(SceneObject::Find("Houses/c")->GetComponent<MeshRenderer>()->lightmapIndex, -1);
}

TEST_F(Streaming, StopsReadingAtAMalformedEntry) {
    WriteTown({Model("a", "0,0,1"), Model("b", "0,0"), Model("c", "0,0,2")});
    Boot(kMain);
    RunFrames(40);
    EXPECT_EQ(Placed(), "a");
    EXPECT_EQ(Evaluate<int>("finished"), 0);
    EXPECT_THAT(TakeErrors(), HasSubstr("maps/town/sceneInfo: ModelList[1].position: 3 numbers expected"));
}

struct LightCase {
    const char* lightmap;  ///< None: the archive lacks the description.
    bool installed;
    int index;
    const char* error = "";  ///< Of a description that stops being read.
};

/// A scene with baked light and no streamed models: the light alone decides when the meshes are batched.
struct LightOnly : Streaming, testing::WithParamInterface<LightCase> {};

TEST_P(LightOnly, BatchesOnlyOnceTheLightIsInstalled) {
    Write("assets/prefab/cube.prefab", kCube);
    Write("assets/materials/plain.material", kPlain);
    Write("assets/lightmaps/town0.png", LightmapPicture());
    Write("assets/maps/lit.archive/readme.txt", "light");
    if (GetParam().lightmap) Write("assets/maps/lit.archive/lightmap.json", GetParam().lightmap);
    Write("assets/scenes/lit.scene", R"({"objects": [
        {"name": "SceneLoad", "components": [{"type": "LightMapLoader", "SceneMapPath": "maps/lit"}]},
        {"name": "Houses", "components": [{"type": "StaticBatchProcess"}],
         "children": [{"name": "a", "template": {"asset": "prefab/cube"}}]}]})");
    Boot(R"(Telvar.AssetBundleLoader.LuaLoad("scenes/lit", "", nil, function()
                Engine.Scenes.SceneManager.Load("lit")
            end, nil))");
    RunFrames(10);

    const auto house = SceneObject::Find("Houses/a")->GetComponent<MeshRenderer>();
    EXPECT_EQ(RenderSettings::Current().lightmaps.size(), GetParam().installed ? 1u : 0u);
    EXPECT_EQ(house->lightmapIndex, GetParam().index);
    EXPECT_EQ(house->IsBatched(), GetParam().installed);
    EXPECT_EQ(log.Count("无法载入当前场景LightMap数据"), GetParam().lightmap ? 0 : 1);
    EXPECT_THAT(TakeErrors(), HasSubstr(GetParam().error));
}

constexpr char kLit[] = R"({"LightMap": {"LightMapMode": 1,
    "LightMapTex": [{"LightMapFar": "lightmaps/town0", "LightMapNear": "null"}],
    "LightMapMesh": [{"Object": "Houses/a", "LMIndex": 0, "LMOffset": "0,0,1,1"}]}})";
constexpr char kUnlit[] = R"({"LightMap": {"LightMapTex": [],
    "LightMapMesh": [{"Object": "Houses/a", "LMIndex": 0, "LMOffset": "0,0,1,1"}]}})";

constexpr char kIndexAsText[] = R"({"LightMap": {"LightMapMode": 1,
    "LightMapTex": [{"LightMapFar": "lightmaps/town0", "LightMapNear": "null"}],
    "LightMapMesh": [{"Object": "Houses/a", "LMIndex": "0", "LMOffset": "0,0,1,1"}]}})";

INSTANTIATE_TEST_SUITE_P(, LightOnly,
                         testing::Values(LightCase{kLit, true, 0}, LightCase{kUnlit, false, 0},
                                         LightCase{nullptr, false, -1},
                                         LightCase{kIndexAsText, true, -1, "LMIndex: a number expected"}));

struct StreamingCutShort : Streaming {
    /// Stops when the first two of three models have been asked for.
    void SetUp() override {
        WriteTown({Model("a", "0,0,1"), Model("b", "0,0,2"), Model("c", "0,0,3")});
        Boot(kMain);
        RunFramesUntil([] { return !RenderSettings::Current().lightmaps.empty(); });
        RunFramesUntil([this] { return Evaluate<int>("ResourceMgr.Instance.taskCount") > 0; });
        ASSERT_EQ(Placed(), "");
    }
};

TEST_F(StreamingCutShort, ADestroyedLoaderPlacesOnlyWhatItHadAskedFor) {
    DestroyNow(SceneObject::Find("MapNodeLoad"));
    RunFrames(20);
    EXPECT_EQ(Placed(), "ab");
}

TEST_F(StreamingCutShort, NothingEndsUpInTheNextScene) {
    SceneManager::LoadNow("next", {JsonNode::Parse(R"({"objects": [{"name": "Houses"}]})", "next")});
    RunFrames(20);
    EXPECT_EQ(Placed(), "");
}

using StreamingCommand = WithTown<CommandTest>;

TEST_F(StreamingCommand, ShowsLightmappedModelsInTheFogOfAZone) {
    WriteTown({Model("a", "-3.5,1,0"), Model("b", "3.5,1,0"), Model("far", "0,9,40")}, R"(,
        {"name": "well", "template": {"asset": "prefab/cube"}},
        {"name": "sky", "components": [{"type": "SceneLighting", "fogStart": 15, "fogEnd": 30}]},
        {"name": "zone", "components": [{"type": "AreaViewItem", "fRadius": 20, "fMergeRadius": 30,
                                         "openFog": true, "fogColor": [0, 0, 1]}]})");
    const char* keptIn = std::getenv("TELVAR_PICTURES");
    const std::string file = (keptIn ? keptIn : folder.Path()) + "/streamed.png";
    const CommandResult result = Play(kMain, {"--frames", "40", "--size", "320x200", "--screenshot", file});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output, HasSubstr("streamed"));

    const auto picture = Texture2D::Decode(files::ReadBytes(file), file);
    EXPECT_THAT(picture->GetPixel(90, 100), LooksLike(kRed));
    EXPECT_THAT(picture->GetPixel(230, 100), LooksLike(kGreen));
    EXPECT_THAT(picture->GetPixel(160, 82), LooksLike({0.5f, 0.5f, 0}));
    EXPECT_THAT(picture->GetPixel(160, 128), LooksLike(kBlue));
}

}  // namespace
}  // namespace Telvar::test
