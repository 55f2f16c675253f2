/*
 * Measures what it costs to start a small packed game: first as a whole child process up to its
 * first beat, then as a restart inside a player that is already running. Either way the game is
 * packed into a temporary folder beforehand, outside the timing.
 */
#include <cstdlib>
#include <filesystem>

#include "app/packer.h"
#include "app/player.h"
#include "base/child_process.h"
#include "base/error.h"
#include "base/numbers.h"
#include "bench.h"
#include "host/core/game_world.h"
#include "support/temp_folder.h"

namespace Telvar::bench {
namespace {

/// Quits in its first beat, and prints the most memory that the process has had, in KiB.
constexpr char kOneBeat[] = R"(
    UpdateBeat:Add(function()
      io.stderr:write(io.open('/proc/self/status'):read('*a'):match('VmHWM:%s*(%d+)'))
      Engine.Application.Quit(0)
    end))";

// The folder must be declared before the options, whose paths are built from it; both are ready
// when the constructor's body packs the game.
struct PackedGame {
    explicit PackedGame(std::string_view mainScript) {
        folder.Write("game/lua/Main.lua", mainScript);
        app::Pack(folder / "game", app::kDefaultLayout, options.game);
    }

    test::TempFolder folder;
    app::RunOptions options{
        .game = folder / "packed", .headless = true, .step = 0.02, .data = folder / "data"};
};

void MeasureFirstBeat() {
    const PackedGame game(kOneBeat);
    // The program is looked for beside this one, so it must have been built into the same
    // directory.
    const std::string telvar = std::filesystem::canonical("/proc/self/exe").replace_filename("telvar");
    CommandResult run;
    const double time = Measure([&] {
        run = RunCommand({telvar, {"run", game.options.game, "--headless", "--data", game.options.data}});
        if (run.status != 0) throw Error(run.errors);
    });
    ReportTime("the whole process, to its first beat and out", time, 0.035);
    // The script writes just the number to stderr, so the last run's errors parse as its peak:
    // 30720 KiB gives 30 MiB.
    ReportAmount("its memory", Parse<double>(run.errors) / 1024, 40, "MiB");
}

void MeasureRestart() {
    const PackedGame game("");
    app::Player player(game.options);
    while (player.IsPlaying() && !GameWorld::Initialize) player.PlayFrame();
    const double time = Measure([&] {
        GameWorld::Instance()->isRestart = true;
        player.PlayFrame();
    });
    ReportTime("a frame with a restart", time, 0.010);
}

const Group kBoot("boot of a one-script game", [] {
    MeasureFirstBeat();
    MeasureRestart();
});

}  // namespace
}  // namespace Telvar::bench
