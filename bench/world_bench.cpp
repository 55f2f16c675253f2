/*
 * Measures path finding, the streaming of map models, and view culling. Paths are compared with
 * the grid map's own A* on generated maps, the largest of which also has its memory counted.
 * Streaming writes map descriptions into a temporary game, runs a headless player on it and
 * compares one large map with ten small ones. Culling turns a view over a field of objects.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/player.h"
#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"
#include "bench.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "host/core/game_world.h"
#include "host/world/scene_map_loader.h"
#include "host/world/view_cull_system.h"
#include "native/entry_points.h"
#include "support/allocations.h"
#include "support/grid_map.h"
#include "support/temp_folder.h"

namespace Telvar::bench {
namespace {

using engine::SceneObject;
using test::GridMap;

constexpr int kSide = 512;
constexpr int kFew = 1000, kMany = 10'000;

void MeasurePaths(std::string_view name, GridMap map, std::mt19937& random) {
    const std::string file = map.File();
    zt_PFLoadMesh("bench", 1, AsBytes(file).data(), static_cast<int>(file.size()), nullptr, 0);
    std::vector<std::pair<Vector2, Vector2>> queries;
    // Only pairs more than 256 apart with a path between them are taken, so the map must have some
    // or the loop does not end.
    while (queries.size() < 30) {
        const Vector2 from = map.AnyOpenPoint(random), to = map.AnyOpenPoint(random);
        if (glm::distance(from, to) > kSide / 2 && map.ShortestLength(from, to) > 0)
            queries.emplace_back(from, to);
    }
    const auto finder = [&] {
        for (const auto& [from, to] : queries) {
            int count = 0, error = 0;
            if (!zt_PFPathFind(1, from.x, from.y, to.x, to.y, &count, &error, nullptr))
                throw StateError("no path");
        }
    };
    const auto aStar = [&] {
        for (const auto& [from, to] : queries) DoNotOptimize(map.ShortestLength(from, to));
    };
    ReportAmount(fmt::format("allocations in paths {}", name),
                 static_cast<double>(test::AllocationsIn(finder)), 0);
    Compare(fmt::format("a path {}, against A*", name), finder, aStar, static_cast<double>(queries.size()),
            1 / 15.0);
}

/// What the process holds in memory now, from the kernel's own count.
double ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // For "VmRSS: 1234 kB", std::stod skips the space after the label and stops at the unit,
        // and 1234 * 1024 gives 1,263,616 bytes.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
    }
    throw StateError("no resident size");
}

/// Reports how the finder does on a map of the largest kind that a phone should hold.
void MeasureLargeMap(std::mt19937& random) {
    constexpr int kLargeSide = 4096, kQueries = 40;
    GridMap map = GridMap::Halls(kLargeSide, 64, random);
    const auto find = [](Vector2 from, Vector2 to) {
        int count = 0, error = 0;
        if (!zt_PFPathFind(2, from.x, from.y, to.x, to.y, &count, &error, nullptr))
            throw StateError("no path");
    };
    std::vector<std::pair<Vector2, Vector2>> queries;
    while (queries.size() < kQueries) {
        const Vector2 from = map.AnyOpenPoint(random), to = map.AnyOpenPoint(random);
        // Unlike in MeasurePaths, no path is asked for here, so the halls must be connected: find
        // throws when there is none.
        if (glm::distance(from, to) > kLargeSide / 2) queries.emplace_back(from, to);
    }
    const auto all = [&] {
        for (const auto& [from, to] : queries) find(from, to);
    };

    const std::string file = map.File();
    // Read once the map and its file text exist, so that the growth covers the loaded mesh and
    // what the queries hold.
    const double before = ResidentBytes();
    zt_PFLoadMesh("bench", 2, AsBytes(file).data(), static_cast<int>(file.size()), nullptr, 0);
    all();
    // The map has 16,777,216 cells, so a growth of 16 MiB comes to 1 byte a cell.
    ReportAmount(
        fmt::format("resident bytes a cell of a {0} x {0} map, after {1} long queries", kLargeSide, kQueries),
        (ResidentBytes() - before) / (double(kLargeSide) * kLargeSide), 1, "B");

    // Draws open points until one lies within 64 of the place, so there must be open ground near
    // both corners.
    const auto near = [&](Vector2 place) {
        for (;;) {
            if (const Vector2 point = map.AnyOpenPoint(random); glm::distance(point, place) < 64)
                return point;
        }
    };
    const Vector2 corner = near(Vector2(0)), across = near(Vector2(kLargeSide));
    Compare(
        "a query across it, against A*", [&] { find(corner, across); },
        [&] { DoNotOptimize(map.ShortestLength(corner, across)); }, 1, 1 / 60.0);
    zt_PFReleaseMesh(2);
}

/// In groups of a hundred, all near the player, so that all are sorted.
std::string Description(int models) {
    std::vector<std::string> entries;
    for (int i = 0; i < models; ++i) {
        // Model 250 becomes m250 under map/g2, at (15, 0, 35). Stream names its objects to match
        // these paths.
        entries.push_back(fmt::format(
            R"({{"ObjectName": "m{0}", "Parent": "map/g{1}/m{0}", "AssetPath": "thing", "position": "{2},0,{3}",
                 "Wposition": "{2},0,{3}", "rotation": "0,0,0,1", "scale": "1,1,1"}})",
            i, i / 100, i % 47, i % 43));
    }
    return R"({"ModelList": [)" + Join(entries, ",") + "]}";
}

void Stream(int models) {
    const JsonNode frame = JsonNode::Parse(
        R"({"objects": [{"name": "MainPlayer", "children": [{"name": "body", "components": [{"type": "BoxCollider"}]}]}]})",
        "frame");
    engine::SceneManager::LoadNow("frame", {frame});
    const Ref<SceneObject> map = SceneObject::Create("map");
    // One group for each hundred models, so their number must be a multiple of 100 for every model
    // to have its group.
    for (int i = 0; i < models / 100; ++i) SceneObject::Create(fmt::format("g{}", i), map.Get());
    const auto loader = map->AddComponent<SceneMapLoader>();
    // Must match the name of an archive that kStreaming has written, such as map1000.
    loader->SceneMapPath = fmt::format("map{}", models);
    loader->delayTime = 0;

    const auto isFull = [](const Ref<SceneObject>& group) { return group->Children().size() == 100; };
    for (int frames = 0; !std::ranges::all_of(map->Children(), isFull); ++frames) {
        // The loader may take about a frame for each model before this counts as a failure.
        if (frames > models) throw StateError("the models did not arrive");
        engine::FrameLoop::RunFrame();
    }
    // Destroyed within the timed work, so the next scene starts without this map.
    engine::DestroyNow(map);
}

const Group kPaths("World: paths", [] {
    // The fixed seed gives the same maps and queries in each run, but all draw from one generator,
    // so reordering the measurements changes them.
    std::mt19937 random(1);
    MeasurePaths("through rooms", GridMap::Rooms(kSide, 32, random), random);
    MeasurePaths("over open ground", GridMap::Ground(kSide, kSide, 400, 20, random), random);
    MeasureLargeMap(random);
});

const Group kStreaming("World: streaming", [] {
    const test::TempFolder folder;
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), true);
    folder.Write("game/lua/Main.lua", "HelperFunc = {MapDelayProcess = function() end}");
    folder.Write("game/assets/thing.prefab", R"({"name": "thing", "components": [
        {"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer"}]})");
    for (const int models : {kFew, kMany}) {
        folder.Write(fmt::format("game/assets/map{}.archive/sceneInfo.json", models), Description(models));
    }
    const app::Player player(
        {.game = folder / "game", .headless = true, .step = 0.0001, .data = folder / "data"});
    while (player.IsPlaying() && !GameWorld::Initialize) engine::FrameLoop::RunFrame();

    // A camera's frame costs more the more there is to see, which is not the loader's doing.
    for (const auto& camera : SceneObject::FindComponents<engine::Camera>()) camera->SetEnabled(false);
    const auto tenSmallScenes = [] {
        // Ten scenes of 1,000 make as many models as the large one, so both sides can be divided
        // by kMany.
        for (int i = 0; i < kMany / kFew; ++i) Stream(kFew);
    };
    Compare(
        "a model of 10,000, against one of 1,000", [] { Stream(kMany); }, tenSmallScenes, kMany, 1.5);
});

const Group kCulling("World: culling", [] {
    ViewCullSystem& culling = ViewCullSystem::GetInstance();
    for (int i = 0; i < kMany; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("thing");
        // A square of 100 by 100 objects, 3 units apart: i = 0 lies at (-150, 0, -150) and i =
        // 9,999 at (147, 0, 147).
        object->GetTransform().SetPosition(Vector3(i % 100 - 50, 0, i / 100 - 50) * 3.0f);
        culling.AddElement(*object, 100);
    }
    float yaw = 0;
    const auto evaluate = [&] {
        // The direction changes before each evaluation, so that none can rest on an unchanged
        // view. The ten updates that follow belong to the same figure.
        culling.SetViewPosInfo({}, AngleAxis(yaw += 10, kUp) * kForward, 180);
        for (int call = 0; call < 10; ++call) culling.update();
    };
    ReportTime("a view evaluation of 10,000 objects, turning", Measure(evaluate), 0.5e-3);
});

}  // namespace
}  // namespace Telvar::bench
