#include <fmt/format.h>

#include <filesystem>
#include <regex>

#include "support/command_test.h"

namespace Telvar::test {
namespace {

class Restarts : public CommandTest {};

/// Each run of Main.lua prints the resident memory in KiB, loads a model and restarts the scripts from
/// the load's callback, or one or two frames after it.
constexpr char kRestartAfterAModel[] = R"lua(
    local status = io.open("/proc/self/status")
    print("resident " .. status:read("*a"):match("VmRSS:%s*(%d+)"))
    status:close()
    local frames = Engine.Time.frameCount % 3
    Telvar.AssetBundleLoader.LuaLoad("models/props", "", nil, function(model)
      assert(model, "no model")
      UpdateBeat:Add(function()
        if frames == 0 then Telvar.GameWorld.Instance.isRestart = true end
        frames = frames - 1
      end)
    end, nil))lua";

TEST_F(Restarts, AModelLoadedJustBeforeARestartGoesWithTheState) {
    std::filesystem::create_directories(folder / "game/assets/models");
    std::filesystem::copy_file(TELVAR_SAMPLE "/assets/models/props.glb", folder / "game/assets/models/props.glb");
    const CommandResult run = Play(kRestartAfterAModel, {"--frames", "800"});
    ASSERT_EQ(run.status, 0) << run.errors;

    std::vector<long> resident;
    const std::regex line("resident (\\d+)\n");
    for (std::sregex_iterator match(run.output.begin(), run.output.end(), line), end; match != end; ++match)
        resident.push_back(std::stol((*match)[1]));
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
    const std::string line = "Main.lua runs\n";
    std::size_t runs = 0;
    for (std::size_t at = run.output.find(line); at != run.output.npos; at = run.output.find(line, at + 1)) ++runs;
    EXPECT_GE(runs, 8u) << run.output;
}

}  // namespace
}  // namespace Telvar::test
