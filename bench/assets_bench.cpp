/*
 * Boots a headless game with 10,000 small prefabs and measures how its asset loading scales in
 * time and memory. Boot has to run first, since the loads and the idle steps work on the game it
 * starts. Loads are only queued at first; running frames carries them out, and each round unloads
 * everything before the next begins.
 */
#include <malloc.h>

#include <cstdlib>

#include "app/player.h"
#include "base/error.h"
#include "bench.h"
#include "engine/scene/frame_loop.h"
#include "host/core/game_world.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/resources/resource_mgr.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

namespace Telvar::bench {
namespace {

constexpr int kFew = 1000, kMany = 10'000;

std::string Key(int archive) {
    return fmt::format("things/t{}", archive);
}

void Boot(const test::TempFolder& folder) {
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), true);
    folder.Write("game/lua/Main.lua", "");
    for (int i = 0; i < kMany; ++i) folder.Write("game/assets/" + Key(i) + ".prefab", R"({"name": "thing"})");
    const app::Player player(
        {.game = folder / "game", .headless = true, .step = 0.0001, .data = folder / "data"});
    while (player.IsPlaying() && !GameWorld::Initialize) engine::FrameLoop::RunFrame();
}

/// Queues the requests at once, spread over that many archives; waits for them, and unloads everything.
void LoadAndUnload(int requests, int archives) {
    // The callbacks add to this local by reference, so the wait below must empty the queue before
    // the function returns.
    int loaded = 0;
    const LoadCallback count = [&](const Variant& asset, const Variant&) { loaded += !asset.IsNone(); };
    // The remainder spreads the requests: 10,000 on one archive all ask for things/t0, while 1,000
    // on 1,000 archives ask for t0 to t999 once each.
    for (int i = 0; i < requests; ++i) AssetBundleLoader::Load(Key(i % archives), count);
    while (ResourceMgr::Instance().taskCount() > 0) engine::FrameLoop::RunFrame();
    if (loaded != requests) throw StateError("only {} of {} assets were loaded", loaded, requests);
    ResourceMgr::Instance().UnloadAll(true);
    engine::FrameLoop::RunFrame();
}

// Ten queues of 1,000 make as many requests as one of 10,000, so a cost per request that grows
// with the queue shows as a ratio above 1.
void CompareQueueLengths(std::string_view figure, int archives) {
    const auto tenShortQueues = [=] {
        for (int i = 0; i < kMany / kFew; ++i) LoadAndUnload(kFew, archives);
    };
    Compare(
        figure, [=] { LoadAndUnload(kMany, archives); }, tenShortQueues, kMany, 1.5);
}

// Counts what malloc has handed out, from the heap and as separate mappings; freed memory that the
// allocator keeps is left out.
double KilobytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

const Group kAssets("Assets", [] {
    const test::TempFolder folder;
    Boot(folder);

    // Whatever the first load leaves behind for good is not counted as growth; only the nine later
    // rounds are.
    LoadAndUnload(kFew, kFew);
    const double afterFirst = KilobytesInUse();
    for (int round = 1; round < 10; ++round) LoadAndUnload(kFew, kFew);
    ReportAmount("growth from the 1st to the 10th load of 1,000 archives", KilobytesInUse() - afterFirst, 16,
                 "KiB");

    CompareQueueLengths("a request of 10,000 on one archive, against of 1,000", 1);
    CompareQueueLengths("a request of 10,000 on as many archives, against of 1,000", kMany);

    const auto idle = [] {
        for (int i = 0; i < 1000; ++i) ResourceMgr::Instance().Update();
    };
    ReportAmount("allocations in 1,000 idle steps of the archive manager",
                 static_cast<double>(test::AllocationsIn(idle)), 0);
});

}  // namespace
}  // namespace Telvar::bench
