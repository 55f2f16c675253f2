/*
 * Measures what 500 UI followers add to a frame of a headless player. The player runs a nearly
 * empty game from a temporary folder until the game world is initialized, and a crowd of drifting
 * targets is timed alone before the plates that follow them join the UI layer. Both measurements
 * run the same frames, so that the targets' own cost can be taken off.
 */
#include <algorithm>
#include <cstdlib>

#include "app/player.h"
#include "base/error.h"
#include "bench.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "host/core/game_world.h"
#include "host/presentation/followers.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

namespace Telvar::bench {
namespace {

using namespace engine;

constexpr int kFollowers = 500, kFrames = 100;

/// Targets in front of the main camera, which drift a little in every frame.
class Crowd {
public:
    // Needs a main camera, since the targets are laid out from its position and rotation at this
    // moment.
    Crowd() {
        const Transform& eye = Camera::Main()->GetTransform();
        for (int i = 0; i < kFollowers; ++i) {
            // A grid 25 wide and 20 high: i = 0 gives (-12, -10) and i = 499 gives (12, 9), which
            // the factor 0.4 shrinks to at most 4.8 units sideways.
            const Vector3 offset(i % 25 - 12, i / 25 % 20 - 10, 0);
            Transform& target = SceneObject::Create("target")->GetTransform();
            target.SetPosition(eye.Position() + eye.Forward() * 12.0f + eye.Rotation() * (offset * 0.4f));
            targets_.push_back(&target);
        }
    }

    void Follow(Transform& layer) const {
        for (const Ref<Transform>& target : targets_) {
            const auto plate = SceneObject::Create("plate", &layer.Owner())->AddComponent<UIFollowModel>();
            plate->target = target;
        }
    }

    /// Whether every follower is in sight, and so placed in each frame.
    static bool AllShown(Transform& layer) {
        const auto plates = layer.Owner().GetComponentsInChildren<CanvasGroup>();
        // The count matters because all_of is also true for an empty list.
        return std::ssize(plates) == kFollowers &&
               std::ranges::all_of(plates, [](const auto& plate) { return plate->Alpha() == 1; });
    }

    void RunFrames() {
        for (int frame = 0; frame < kFrames; ++frame) {
            // The sign flips before each move and kFrames is even, so a run leaves the targets
            // about where they began and none wanders out of sight.
            drift_ = -drift_;
            for (const Ref<Transform>& target : targets_) target->SetPosition(target->Position() + drift_);
            FrameLoop::RunFrame();
        }
    }

private:
    std::vector<Ref<Transform>> targets_;
    Vector3 drift_{0.01f, 0, 0};
};

const Group kFollowersGroup("UI followers", [] {
    const test::TempFolder folder;
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), true);
    folder.Write("game/lua/Main.lua", "");
    const app::Player player(
        {.game = folder / "game", .headless = true, .step = 0.02, .data = folder / "data"});
    while (player.IsPlaying() && !GameWorld::Initialize) FrameLoop::RunFrame();

    // As the scripts do, when the main camera draws straight to the screen.
    GameWorld::ScreenTextureWidth = static_cast<float>(Screen::Width());
    GameWorld::ScreenTextureHeight = static_cast<float>(Screen::Height());
    Crowd crowd;
    const auto frames = [&crowd] { crowd.RunFrames(); };
    const double alone = Measure(frames, kFrames);
    Transform& layer = *GameWorld::Instance()->uiLayer;
    crowd.Follow(layer);
    // The new plates get one untimed frame before their alpha is checked.
    FrameLoop::RunFrame();
    if (!Crowd::AllShown(layer)) throw StateError("some followers are out of sight");
    ReportTimeBeyond("frame with 500 UI followers, beyond their targets alone", Measure(frames, kFrames),
                     alone, 0.3e-3);
    ReportAmount("allocations in 100 such frames", static_cast<double>(test::AllocationsIn(frames)), 0);
});

}  // namespace
}  // namespace Telvar::bench
