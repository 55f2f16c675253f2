#include <fmt/format.h>

#include <filesystem>
#include <regex>

#include "support/command_test.h"

namespace Telvar::test {
namespace {

class Restarts : public CommandTest {};

/// The first group of each match of the pattern in the text.
std::vector<std::string> Found(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex wanted(pattern);
    for (std::sregex_iterator match(text.begin(), text.end(), wanted), end; match != end; ++match)
        found.push_back((*match)[1]);
    return found;
}

/// Each run of Main.lua prints the resident memory in KiB, loads a model, keeps it and restarts the scripts
/// from the load's callback, or in the first or second beat after it.
constexpr char kRestartAfterAModel[] = R"lua(
    local status = io.open("/proc/self/status")
    print("resident " .. status:read("*a"):match("VmRSS:%s*(%d+)"))
    status:close()
    local beats = Engine.Time.frameCount % 3
    local function Restart() Telvar.GameWorld.Instance.isRestart = true end
    Telvar.AssetBundleLoader.LuaLoad("models/props", "", nil, function(asset)
      model = assert(asset, "no model")
      if beats == 0 then return Restart() end
      UpdateBeat:Add(function()
        beats = beats - 1
        if beats == 0 then Restart() end
      end)
    end, nil))lua";

TEST_F(Restarts, AModelLoadedJustBeforeARestartGoesWithTheState) {
    std::filesystem::create_directories(folder / "game/assets/models");
    std::filesystem::copy_file(TELVAR_SAMPLE "/assets/models/props.glb",
                               folder / "game/assets/models/props.glb");
    const CommandResult run = Play(kRestartAfterAModel, {"--frames", "800"}, FreeingAtOnce());
    ASSERT_EQ(run.status, 0) << run.errors;

    std::vector<long> resident;
    for (const std::string& kibibytes : Found(run.output, "resident (\\d+)\n"))
        resident.push_back(std::stol(kibibytes));
    ASSERT_GE(resident.size(), 150u);

    // Kept, each model would add about 1.5 MiB; the allocator's own growth stays well below 0.1 MiB.
    const long kept = resident.back() - resident[20];
    fmt::print("{} restarts, resident {} KiB and then {:+} KiB\n", resident.size(), resident[20], kept);
    EXPECT_LT(kept, 0.1 * 1024 * (resident.size() - 21)) << kept << " KiB";
}

TEST_F(Restarts, MainCanAskForTheNextRestartInEveryState) {
    const CommandResult run = Play(R"(
        print("Main.lua runs")
        if Engine.Time.frameCount < 12 then Telvar.GameWorld.Instance.isRestart = true end)",
                                   {"--frames", "20"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_GE(Found(run.output, "(Main.lua runs)\n").size(), 8u) << run.output;
}

}  // namespace
}  // namespace Telvar::test
