/*
 * Sets the engine up for one game, plays it frame by frame and turns its end into an exit status.
 * The constructor works in a fixed order: options, the game's config, the installation, the
 * window, the first scene. The config is global once set, and names, layers and the first scene
 * are read from it. Play calls PlayFrame while IsPlaying holds, then Finish once.
 */
#include "app/player.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/first_scene.h"
#include "app/packer.h"
#include "base/error.h"
#include "base/files.h"
#include "base/game_config.h"
#include "base/log.h"
#include "base/stock.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/input_replay.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "host/core/game_world.h"

namespace Telvar::app {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// Without a final "/". The working folder may change later.
std::string FullPath(const std::string& path) {
    const fs::path full = fs::absolute(path).lexically_normal();
    // "/games/demo/" has no file name after its last slash, so its parent path, "/games/demo", is
    // the same folder without the slash.
    return full.has_filename() ? full : full.parent_path();
}

/// Telvar's own folder within one of the user's standard ones.
std::string UserFolder(const char* variable, std::string_view belowHome) {
    // A std::string cannot be made from the null that getenv gives for an unset variable. Unset
    // and empty count as the same.
    const auto valueOf = [](const char* name) {
        return std::string(std::getenv(name) ? std::getenv(name) : "");
    };
    // With XDG_CACHE_HOME at "/tmp/c" this gives "/tmp/c/telvar"; without it,
    // "$HOME/.cache/telvar".
    if (!valueOf(variable).empty()) return valueOf(variable) + "/telvar";
    return fmt::format("{}/{}/telvar", valueOf("HOME"), belowHome);
}

std::string GameName(const std::string& game) {
    // Needs the game's config to be set already, or the folder's name would win over "gameName".
    return GameConfig::Setting("gameName").value_or(fs::path(FullPath(game)).filename());
}

std::string DataFolder(const RunOptions& options) {
    if (!options.data.empty()) return FullPath(options.data);
    // A game called "A/B" gets one folder, "A_B", and not a folder within another.
    return FullPath(UserFolder("XDG_DATA_HOME", ".local/share") + "/" +
                    Replace(GameName(options.game), "/", "_"));
}

/// A user without a home folder can still play.
std::string CacheFolder(const std::string& data) {
    const std::string standard = UserFolder("XDG_CACHE_HOME", ".cache");
    std::error_code ignored;
    fs::create_directories(standard, ignored);
    // A failure to create the folder shows here as one that cannot be written to, and the cache
    // moves in with the game's data.
    return access(standard.c_str(), W_OK) == 0 ? standard : data + "/pack-cache";
}

Installation FindInstallation(const RunOptions& options, const std::string& data) {
    const PlatformLayout& wanted =
        options.platform.empty() ? kDefaultLayout : PlatformLayout::Named(options.platform);
    // The installation's list tells the output of pack from a game folder, which still has to be
    // packed.
    const std::optional<Installation> packed = Installation::Open(options.game);
    if (!packed) return PackCached(options.game, wanted, CacheFolder(data));
    // Without `--platform` a packed game plays as what it was packed for, even if that is not the
    // default.
    if (!options.platform.empty() && &packed->Layout() != &wanted) {
        throw ArgumentError("{} was packed for {}, not for {}", options.game, packed->Layout().name,
                            wanted.name);
    }
    return *packed;
}

/// Tells the engine where the game's files are, in the form that its platform gives paths.
void ConfigureApplication(const Installation& installation, const std::string& data) {
    const PlatformLayout& layout = installation.Layout();
    std::string root = FullPath(installation.Folder());
    files::CreateFolders(data);
    if (layout.platform == Platform::Windows) {
        // The Windows player writes among its own files, so it gets a copy and the packed files
        // stay as they are. It also works from within that copy, so relative paths from the
        // command line have to be resolved or read before this.
        root = installation.CopyTo(data + "/installed").Folder();
        fs::current_path(root);
    }
    const bool hasDrives = layout.platform == Platform::Windows || layout.platform == Platform::WindowsEditor;
    if (hasDrives) files::MapDrive('C', "");
    const std::string drive = hasDrives ? "C:" : "";
    // On Windows a root of "/d/installed" gives the data path "C:/d/installed/r47_Data".
    Application::Configure({layout.platform, fmt::format("{}{}/{}", drive, root, layout.dataPath),
                            fmt::format("{}{}/{}", drive, root, layout.streamingPath), drive + data});
}

void SetScreenSize(const std::string& size) {
    const std::vector<std::string> sides = Split(size, 'x');
    const std::optional<int> width = TryParse<int>(sides.front()), height = TryParse<int>(sides.back());
    // The count matters on its own: "640" splits into one piece that is both front and back and
    // would pass as 640x640.
    if (sides.size() != 2 || !width || !height)
        throw ArgumentError("the size must be WIDTHxHEIGHT, not \"{}\"", size);
    Screen::SetResolution(*width, *height);
}

void NameLayers() {
    const std::optional<JsonNode> layers = GameConfig::Section("layers");
    if (!layers) return;
    for (const auto& [name, number] : layers->Members()) {
        // A number such as 32 is reported at its place in the config.
        if (!Layers::IsLayer(number.AsInt())) number.Fail("a layer from 0 to 31 expected");
        Layers::SetName(number.AsInt(), name);
    }
}

void LoadFirstScene() {
    if (const std::optional<JsonNode> name = GameConfig::Section("firstScene")) {
        LoadShippedScene(name->AsText());
    } else {
        SceneManager::LoadNow("boot", {JsonNode::Parse(ReadStockFile("boot.scene"), "boot.scene")});
    }
}

void SaveScreenshot(const std::string& path) {
    files::CreateFolders(files::FolderOf(path) + "/");
    // Needs the engine still running, which is why Finish calls it before Shutdown.
    files::Replace(path, Graphics::CaptureScreen()->EncodePng());
}

}  // namespace

Player::Player(RunOptions options) : options_(std::move(options)) {
    Log::ShowFrom(options_.log);
    if (options_.step) Time::SetStep(*options_.step);
    if (!options_.size.empty()) SetScreenSize(options_.size);
    if (!options_.input.empty()) ReplayInput(files::ReadText(options_.input), options_.input);
    // Made full now, since the picture is saved at the end, when the working folder may be
    // another.
    if (!options_.screenshot.empty()) options_.screenshot = FullPath(options_.screenshot);
    // Works for the output of pack as well, because packing puts the config at the top of the
    // installation.
    if (std::optional<JsonNode> config = ReadConfig(FullPath(options_.game)))
        GameConfig::Set(std::move(*config));
    NameLayers();

    const std::string title = GameName(options_.game);
    const std::string data = DataFolder(options_);
    // The engine has to know its paths before the first scene is loaded from them.
    ConfigureApplication(FindInstallation(options_, data), data);
    Window::Configure({options_.headless, title});
    LoadFirstScene();
}

bool Player::IsPlaying() const {
    // Counts frames already played, so a limit of 3 ends the game after the third.
    if (options_.frames && Time::FrameCount() >= *options_.frames) return false;
    // Asks whether there is an exit code, not what it is: quitting with 0 ends the game too.
    return !Application::ExitCode() && !HasFailedToStart();
}

bool Player::HasFailedToStart() const {
    // Once a GameWorld has set this, later trouble is no failed start.
    if (GameWorld::Initialize) return false;
    // Without one, the start has failed if it was reported so, or if no scene is loaded and none
    // is on its way.
    return GameWorld::HasStartUpFailed() || (SceneManager::Loaded().empty() && !SceneManager::IsLoading());
}

void Player::PlayFrame() {
    // The two frames of start-up are not worth waiting for.
    if (Time::FrameCount() > 2) FramePacer::Wait();
    FrameLoop::RunFrame();
}

int Player::Finish() {
    // Asked before Shutdown, while the scenes that the answer depends on are still there.
    const bool failedToStart = HasFailedToStart();
    // Scenes without the host run no script, which would otherwise pass without a word.
    if (!failedToStart && !GameWorld::Initialize && Time::FrameCount() > 2)
        Log::Warning("no scene has brought a GameWorld, so lua/Main.lua has not run");
    if (!options_.screenshot.empty() && !failedToStart)
        RunLogged([this] { SaveScreenshot(options_.screenshot); });
    FrameLoop::Shutdown();
    // Only the low byte of a status survives, and a failure must not turn into 0.
    if (const int code = Application::ExitCode().value_or(0)) return code % 256 == 0 ? EXIT_FAILURE : code;
    // A game that quits with 0 still fails if errors went uncaught on the way.
    return failedToStart || Log::UncaughtCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace Telvar::app
