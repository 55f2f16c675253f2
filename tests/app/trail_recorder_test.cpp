// The trail recorder through the telvar command: its controls are clicked, it records the village knight's
// attack, writes the track file, and replays the clip with its trail.

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/lines.h"
#include "engine/render/texture.h"
#include "support/command_test.h"

namespace Telvar::test {
namespace {

// The recorder is laid out for 1022 by 639; the clicks count from the bottom left.
constexpr const char* kClicks = R"(5 press 60 614
6 release 60 614
10 press 410 144
11 release 410 144
)";
constexpr const char* kReplayClick = "45 press 60 514\n46 release 60 514\n";

class TrailRecorder : public CommandTest {
protected:
    TrailRecorder() {
        files::CreateFolders(folder / "game/assets/models");
        std::filesystem::copy_file(TELVAR_SAMPLE "/assets/models/knight.glb",
                                   folder / "game/assets/models/knight.glb");
        Write("assets/materials/trail.material",
              R"({"shader": "Unlit/Transparent", "properties": {"_Color": [1, 0, 1, 1]}})");
        Write("assets/prefab/recorder.prefab", R"({"name": "recorder", "children": [
            {"name": "knight", "template": {"asset": "models/knight"}, "components": [
                {"type": "ClipAnimation", "clip": {"asset": "models/knight/attack"}, "playOnEnable": false},
                {"type": "AnimationEventBehaviour"}],
             "parts": {"hips/right_arm/blade": {"components": [{"type": "WeaponParam",
                 "mat": {"asset": "materials/trail"}, "height": 1, "lifetime": 0.5,
                 "startColor": [1, 0, 1, 1], "endColor": [1, 0, 1, 1]}]}}},
            {"name": "tool", "components": [{"type": "WeaponMain", "animName": "knight", "node_list_str": "blade"}]}]})");
        Write("lua/Main.lua", R"(
            GlobalFunc = { CallBackEntry = function() end }  -- The attack's own events.
            local camera = Telvar.GameWorld.Instance.mainCamera
            camera.transform.position = Vector3.New(0, 1.2, -4)
            camera.backgroundColor = Color.New(0, 0, 0, 1)
            Telvar.AssetBundleLoader.Down("prefab/recorder", Engine.SceneObject, true))");
    }

    /// Plays 52 frames, and gives the pixels of the trail's colour in the last one.
    std::ptrdiff_t PlayCounting(const std::string& clicks) const {
        const std::string input = folder.Write("clicks.input", clicks);
        const CommandResult run = Telvar(
            {"run", "game", "--platform", "windows-editor", "--headless", "--step", "0.05", "--size",
             "1022x639", "--data", "data", "--input", input, "--frames", "52", "--screenshot", "last.png"},
            {"XDG_CACHE_HOME=" + folder / ".cache"});  // Also for the shaders that GL compiles.
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.errors, "");
        const std::vector<engine::Color32> pixels =
            engine::Picture::Decode(files::ReadBytes(folder / "last.png"), "last.png").pixels;
        return std::ranges::count_if(
            pixels, [](engine::Color32 pixel) { return pixel.r > 200 && pixel.g < 60 && pixel.b > 200; });
    }

    /// What it wrote below its data path, which lies in the cache of the packed game.
    std::vector<std::string> TrackFile() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / ".cache")) {
            if (entry.path().string().ends_with("Assets/StreamingAssets/wl/1.dat"))
                return SplitLines(files::ReadText(entry.path().string()));
        }
        return {};
    }
};

TEST_F(TrailRecorder, RecordsWritesTheTrackAndReplaysItsTrail) {
    EXPECT_EQ(PlayCounting(kClicks), 0);
    const std::vector<std::string> track = TrackFile();
    ASSERT_GE(track.size(), 3u);
    EXPECT_EQ(track[0], "1");
    EXPECT_EQ(track[1], "blade");
    EXPECT_GT(std::stoi(track[2]), 5);

    EXPECT_GT(PlayCounting(std::string(kClicks) + kReplayClick), 2000);
}

}  // namespace
}  // namespace Telvar::test
