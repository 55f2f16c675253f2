/*
 * Turns the command line into a game played, packed or patched, and the outcome into an exit
 * status. The Add functions register subcommands whose callbacks run inside parse, after those
 * functions have returned, so each callback shares ownership of its options. Errors thrown by the
 * work come up through parse to RunCommandLine, which prints them and picks the status. During
 * play a signal's handler sets `interruption` for the frame loop and wakes a thread that ends the
 * process if closing takes too long.
 */
#include <semaphore.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "app/packer.h"
#include "app/patch_maker.h"
#include "app/player.h"
#include "base/error.h"
#include "host/resources/kit/background_kit.h"

namespace Telvar::app {
namespace {

// For a wrong command line and for a malformed game or file; other failures give EXIT_FAILURE.
constexpr int kBadUsage = 2;
// Repeats the names in kPlatformLayouts by hand, so a new platform has to be added here too.
constexpr char kPlatformHelp[] = "android (the default), ios, mac, mac-editor, windows or windows-editor";

// Runs from the signal, so the rest of the current frame, the saving and the closing have to fit
// in it.
constexpr std::chrono::seconds kGraceAfterInterruption{1};

/// What `--log` takes, from the level that shows the most.
const std::vector<std::pair<std::string, LogLevel>> kLogLevels = {
    {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}};

/// Set by the signal's handler, which may run in any of the threads, and read by the frame loop.
std::atomic<int> interruption = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal's handler may only store to a lock-free atomic");
// A semaphore, because sem_post is one of the few calls that a signal's handler may make.
sem_t interrupted;

/// Whatever holds the game a while after an interruption, a script that never returns for instance, the
/// process ends then.
void EndLateGames() {
    while (sem_wait(&interrupted) != 0) continue;
    std::this_thread::sleep_for(kGraceAfterInterruption);
    std::fflush(nullptr);
    // The shell's convention for a death by signal: SIGINT is 2 and gives 130, SIGTERM is 15 and
    // gives 143.
    std::_Exit(128 + interruption);
}

/// The first interruption lets the game close and save, as quitting does: a blocking download gives up at
/// once. A second one ends the process at once.
void CatchInterruptions() {
    // The semaphore has to exist before the thread waits on it and before a handler can post to
    // it.
    sem_init(&interrupted, 0, 0);
    std::thread(EndLateGames).detach();
    struct sigaction action {};
    action.sa_handler = [](int signal) {
        interruption = signal;
        BackgroundKit::Interrupt();
        sem_post(&interrupted);
    };
    // SA_RESETHAND puts the signal's default action back as the handler starts, which is what lets
    // a repeat of it end the process. SA_RESTART resumes the system calls that can be resumed,
    // instead of failing them with EINTR.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

// Gives "1 file", but "0 files" and "2 files".
std::string FilesCounted(std::size_t count) {
    return fmt::format("{} file{}", count, count == 1 ? "" : "s");
}

int Play(const RunOptions& options) {
    Player player(options);
    // Comes after the Player is built, so a signal during packing and loading still has its
    // earlier action, by default the end of the process.
    CatchInterruptions();
    while (player.IsPlaying() && !interruption) player.PlayFrame();
    // Runs after an interruption too, since the game closes here, but the signal then decides the
    // status.
    const int status = player.Finish();
    return interruption ? 128 + interruption : status;
}

void AddRun(CLI::App& telvar, int& status) {
    const auto options = std::make_shared<RunOptions>();
    CLI::App& run = *telvar.add_subcommand("run", "Play a game");
    run.add_option("GAME", options->game, "A game folder, or the output of pack")->required();
    run.add_option("--platform", options->platform, kPlatformHelp)->type_name("P");
    run.add_flag("--headless", options->headless, "Open no window and no sound device");
    // With 0 the loop in Play never turns: the game is loaded and closed without a frame.
    run.add_option("--frames", options->frames, "Quit after this many frames")
        ->option_text("N")
        ->check(CLI::Range(0, INT_MAX));
    run.add_option("--step", options->step, "Make every frame take this long, without waiting")
        ->type_name("SECONDS");
    run.add_option("--size", options->size, "The size of the screen")->type_name("WxH");
    run.add_option("--data", options->data, "Where the game may write")->type_name("DIR");
    run.add_option("--input", options->input, "Replay lines of FRAME EVENT")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    run.add_option("--screenshot", options->screenshot, "Save the last frame")->type_name("FILE.png");
    run.add_option_function<std::string>(
           "--log",
           [options](const std::string& name) {
               // IsMember has turned away other names by now, so the find has a result to
               // dereference.
               options->log =
                   std::ranges::find(kLogLevels, name, &std::pair<std::string, LogLevel>::first)->second;
           },
           "Show only the engine's lines of this level and above, and every print of the scripts")
        ->type_name("LEVEL")
        ->check(CLI::IsMember(kLogLevels));
    run.callback([options, &status] { status = Play(*options); });
}

void AddPack(CLI::App& telvar) {
    struct Options {
        // Starts as the default's name, whereas an empty platform in RunOptions means that none
        // was asked for.
        std::string game, out, platform{kDefaultLayout.name};
    };
    const auto options = std::make_shared<Options>();
    CLI::App& pack = *telvar.add_subcommand("pack", "Make a platform's installed files from a game folder");
    pack.add_option("GAME", options->game, "A game folder")->required();
    pack.add_option("--out", options->out, "Where the files go")->type_name("DIR")->required();
    pack.add_option("--platform", options->platform, kPlatformHelp)->type_name("P");
    pack.callback([options] {
        // An unknown name throws here, before anything is packed.
        const PlatformLayout& layout = PlatformLayout::Named(options->platform);
        const Installation installation = Pack(options->game, layout, options->out);
        fmt::print("packed {} for {} into {}: {}\n", options->game, layout.name, options->out,
                   FilesCounted(installation.FileCount()));
    });
}

void AddPatch(CLI::App& telvar) {
    struct Options {
        std::string oldGame, newGame, key, out;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& patch =
        *telvar.add_subcommand("patch", "Make a signed patch of the scripts and data that changed");
    patch.add_option("OLD_GAME", options->oldGame, "The game folder as players have it")->required();
    patch.add_option("NEW_GAME", options->newGame, "The game folder as they should have it")->required();
    patch.add_option("--key", options->key, "The private Ed25519 key to sign with")
        ->option_text("PRIVATE.pem")
        ->check(CLI::ExistingFile)
        ->required();
    patch.add_option("--out", options->out, "The patch file")->type_name("FILE")->required();
    patch.callback([options] {
        const std::size_t count = WritePatch(options->oldGame, options->newGame, options->key, options->out);
        if (count == 0)
            fmt::print("wrote {}: an empty patch, since the two games have the same scripts and data\n",
                       options->out);
        else
            fmt::print("wrote {}: a patch of {}\n", options->out, FilesCounted(count));
    });
}

// Hands back the status it is given, so that a catch can report and return in one step.
int Complain(const std::exception& error, int status) {
    fmt::print(stderr, "telvar: {}\n", error.what());
    return status;
}

int RunCommandLine(int argc, char** argv) {
    int status = EXIT_SUCCESS;
    CLI::App telvar("Plays and packs games that are written in Lua.", "telvar");
    telvar.set_version_flag("--version", TELVAR_VERSION);
    // Makes a bare `telvar` a ParseError instead of a run that does nothing.
    telvar.require_subcommand(1);
    AddRun(telvar, status);
    AddPack(telvar);
    AddPatch(telvar);
    try {
        telvar.parse(argc, argv);
        // Only the callback of `run` sets it; pack and patch leave EXIT_SUCCESS or throw.
        return status;
    } catch (const CLI::Success& request) {
        // Help and the version arrive as a Success, which is itself a ParseError and so has to be
        // caught before it.
        return telvar.exit(request);
    } catch (const CLI::ParseError& error) {
        return Complain(Error("{} (see telvar --help)", error.what()), kBadUsage);
    } catch (const ArgumentError& error) {
        return Complain(error, kBadUsage);
    } catch (const FormatError& error) {
        return Complain(error, kBadUsage);
    } catch (const std::exception& error) {
        return Complain(error, EXIT_FAILURE);
    }
}

}  // namespace
}  // namespace Telvar::app

int main(int argc, char** argv) {
    const int status = Telvar::app::RunCommandLine(argc, argv);
    // Workers may still be waiting for a server. Static destructors must not pull the floor from under them.
    std::fflush(nullptr);
    // _Exit leaves buffered output unwritten, hence the flush before it.
    std::_Exit(status);
}
