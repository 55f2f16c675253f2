/*
 * Brings the game up in stages, steps its services in every frame and restarts it on request.
 * StartStep launches the StartUp routine, which prepares folders and resources, shows the logo,
 * lets two frames pass and then starts the managers and scripts. The static Initialize flag joins
 * the two halves: until StartUp sets it, FrameStep and LateStep do nothing. A restart reuses the
 * same object and does not go through StartUp again.
 */
#include "host/core/game_world.h"

#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "host/core/file_utils.h"
#include "host/core/lan_mgr.h"
#include "host/core/lua_manager.h"
#include "host/core/player_prefs.h"
#include "host/core/stranded_files.h"
#include "host/platform/sdk_interface.h"
#include "host/platform/voice_manager.h"
#include "host/presentation/effects/grass_system.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/resources/kit/nimbra.h"
#include "host/resources/object_factory.h"
#include "host/resources/resource_mgr.h"
#include "host/utils/utils.h"
#include "host/world/object_cull_system.h"
#include "host/world/view_cull_system.h"

namespace Telvar {
namespace {

using engine::Application;

bool IsWindowsPlayer() {
    return Application::RunningPlatform() == engine::Platform::Windows;
}

/// Holds one write directory for each build.
std::string BuildsFolder() {
    return Application::PersistentPath() + "/qelvo/";
}

std::string ReadBuildId() {
    return FileUtils::Instance().getStringFromFile("buildid");
}

void LogLaunchTime(std::string_view line, const std::string& seconds) {
    Log::Info("{} {}", line, seconds);
}

std::string UsedTime() {
    return ToText(GameWorld::stopwatch ? GameWorld::stopwatch->ElapsedSeconds() : 0);
}

/// With a marker file, developers have every file read from the folders instead.
void ChoosePackageReading() {
    const bool skipped = files::IsFile(Application::PersistentPath() + "/noztpQm7TzRw2NcVbKy9HdJsE.txt");
    if (skipped) Log::Info("no ztp read file from dir");
    FileUtils::Instance().IsReadZtp = !skipped;
    FileUtils::Instance().gmSkipZtp = skipped;
}

/// Before anything is merged or downloaded again. Nothing else would ever remove what a kill left.
void RemoveStrandedFiles(const std::string& writeDirectory) {
    const StrandedFiles stranded(Application::PersistentPath());
    const std::string package = GameWorld::ZtpFileName();
    // The array may only view the package name, so that name has to stay in a local variable that
    // outlives the call below.
    const std::string_view written[] = {package, PlayerPrefs::kFileName};
    stranded.RemoveReplacements(writeDirectory, written);
    const auto& kit = Nimbra::Instance();
    if (kit.publicGetNimbraSavePath().empty()) return;
    stranded.RemovePartialDownloads(kit.publicGetNimbraSavePath(), kit.TemporaryFolder());
}

/// The "version" in the user data that the scripts store; none when that is not JSON.
OptionalText StoredVersion(const std::string& userData) {
    std::optional<JsonNode> stored;
    try {
        // This is filled only once the whole text has parsed. The handler can thus tell text that
        // is not JSON, which is passed over silently, from an error while the version is read,
        // which is logged.
        stored = JsonNode::Parse(userData, "USERDATA");
        const JsonNode version = (*stored)["version"];
        // A version stored as a number becomes text, because the caller compares it with the text
        // of the build id.
        return version.IsNumber() ? ToText(version.AsDouble()) : version.AsText();
    } catch (const FormatError& error) {
        if (stored) Log::Info("Don't exist local version number. error: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void GameWorld::CreationStep() {
    if (IsWindowsPlayer()) engine::Screen::SetResolution(1136, 640, false);
}

void GameWorld::StartStep() {
    // Init_Awake fills the instance, so a second GameWorld is caught here. It destroys itself, and
    // DestructionStep leaves the shared objects alone because the instance is not that object.
    if (Instance().Get()) {
        engine::Destroy(this);
        throw StateError("the program has been started already: there can be only one GameWorld");
    }
    StartRoutine(StartUp());
}

engine::Routine GameWorld::StartUp() {
    // Runs however the routine ends, also when a stage throws, so an error in any stage counts as
    // a failed start-up. While the stages are still running, HasStartUpFailed stays false.
    const ScopeExit verdict([] { startUpFailed_ = !Initialize; });
    Init_Awake();
    UpdateLogo();
    // The logo is on the screen before the long third stage begins.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    Init_Start();
    // The managers do their work in creation steps, whose errors the engine logs rather than passes on.
    Initialize = GameFacade::Instance().GetLuaManager_zt()->IsStarted();
}

// The order matters: the stopwatch must run before UsedTime is logged, and PrepareWriteDirectory
// must set WriteDirectory before RemoveStrandedFiles gets it. The stranded files go before the
// resource manager is initialised.
void GameWorld::Init_Awake() {
    ScreenWidth = engine::Screen::Width();
    ScreenHeight = engine::Screen::Height();
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    stopwatch = Stopwatch::StartNew();
    LogLaunchTime("<color=#ff0000ff>!LAUNCH TIME! GameWorld Awake Begin Time:</color>",
                  ToText(engine::Time::RealTime()));
    if (Application::IsEditor()) StartEditorTools();
    // From here on Instance() gives this object, and the StartStep of a further GameWorld fails.
    Immortal<Ref<GameWorld>>() = this;
    PrepareWriteDirectory();
    ChoosePackageReading();
    UseAssetBundle = true;
    isRestart = false;
    Nimbra::Instance().Init();
    RemoveStrandedFiles(WriteDirectory);
    ResourceMgr::Instance().Init();
    LogLaunchTime("<color=#ff0000ff>!LAUNCH TIME! GameWorld Awake End USED TIME:</color>", UsedTime());
}

void GameWorld::PrepareWriteDirectory() {
    const std::string buildId = ReadBuildId();
    // The Windows player writes into its streaming folder. Elsewhere each build id has a folder of
    // its own: id "42" gives the persistent path followed by "/qelvo/42/". The final "/" is part
    // of the value, since callers append file names directly.
    WriteDirectory = (IsWindowsPlayer() ? Application::StreamingPath() : BuildsFolder() + buildId) + "/";
    files::CreateFolders(WriteDirectory);

    FileUtils& fileSystem = FileUtils::Instance();
    fileSystem.addSearchPath(Application::StreamingPath());
    // This is a copy of the list, so the change takes effect only when setSearchPaths stores it.
    // The write directory goes in front of the shipped files' folder.
    std::vector<std::string> searchPaths = fileSystem.getSearchPaths()->items;
    searchPaths.insert(searchPaths.begin(), WriteDirectory);
    fileSystem.setSearchPaths(searchPaths);
}

void GameWorld::UpdateLogo() {
    constexpr std::string_view kLogo = "Prefab/UI/Loading/logo";
    const Ref<engine::SceneObject> canvas = engine::SceneObject::Find("UI/Canvas");
    // A game without a logo has none to miss.
    if (!canvas || !FileUtils::Instance().isAseetbundleFileExist(ToLower(kLogo))) return;
    // Without a loaded logo start-up simply goes on, and the unloading below takes place in either
    // case.
    if (const auto logo = AssetBundleLoader::Down<engine::SceneObject>(kLogo, "", true)) {
        logo->SetName("logo");
        logo->SetParent(canvas.Get(), false);
    }
    ResourceMgr::Instance().UnloadResAndDepend(kLogo, "", true);
}

void GameWorld::Init_Start() {
    LogLaunchTime("<color=#ff0000ff>!LAUNCH TIME! GameWorld Start Begin USED TIME:</color>", UsedTime());
    GameFacade::Instance().StartUp();
    ObjectFactory::Instance().Init();
    // The scripts come last, when the facade and the object factory have already been started.
    GameFacade::Instance().StartLua();
    LogLaunchTime("<color=#ff0000ff>!LAUNCH TIME! GameWorld Start END USED TIME:</color>", UsedTime());
}

void GameWorld::FrameStep() {
    // After a failed start-up the flag stays false, so the services are never stepped.
    if (!Initialize) return;
    ResourceMgr::Instance().Update();
    ObjectFactory::Instance().Update();
    if (UseGrassEffect) GrassSystem::GetInstance().Update(engine::Time::DeltaTime());
    VoiceManager::Poll();
}

void GameWorld::LateStep() {
    if (!Initialize) return;
    if (ViewCull == 1) {
        // The camera's position is handed over before the update, so that culling works with this
        // frame's view. Without a main camera nothing is handed over, yet the update still runs.
        SetViewCullData();
        ViewCullSystem::GetInstance().update();
    }
    // The restart is the last act of the frame, after the services and the culling have finished
    // with the objects that it clears.
    if (isRestart) HandleRestartRequest();
}

void GameWorld::SetViewCullData() const {
    if (!mainCamera) return;
    const engine::Transform& eye = mainCamera->GetTransform();
    ViewCullSystem::GetInstance().SetViewPosInfo(eye.Position(), eye.Forward(),
                                                 mainCamera->fieldOfView + 120);
}

void GameWorld::HandleRestartRequest() {
    // Before the new Main.lua runs, which may ask for the next restart at once. Also a restart that fails
    // is not repeated in every frame.
    isRestart = false;
    if (IsWindowsPlayer()) {
        // A copier that is still running is ended first, so that two of them do not work on the
        // folder together. The player is not restarted in this process.
        KillCopyFileProgress();
        StartCopyFileProgress();
    } else {
        Restart();
    }
}

void GameWorld::Restart() {
    // Forgetting the resolved paths makes later lookups search again, so they can find files that
    // were written since the last start.
    FileUtils::Instance().removeFullPathCache();
    ObjectFactory::Instance().Restart();
    ResourceMgr::Instance().Restart();
    ViewCullSystem::GetInstance().RemoveAllElement();
    ObjectCullSystem::GetInstance().ClearElements();
    GrassSystem::GetInstance().ClearAll();
    if (const Ref<SDKInterface> sdk = SDKInterface::Instance()) sdk->ClearAll();
    // The script manager restarts after the objects, resources and culling lists are cleared, so
    // what the new scripts register is not swept away with the old.
    GameFacade::Instance().GetLuaManager_zt()->Restart();
    LanMgr::Reset();
}

void GameWorld::DestructionStep() {
    // A rejected second GameWorld also gets here, and must not destroy the objects of the running
    // one.
    if (Instance().Get() != this) return;
    ObjectFactory::Instance().DestroyAll();
}

void GameWorld::CheckBigVersion() {
    FileUtils::Instance().addSearchPath(Application::StreamingPath());
    const std::string buildId = ReadBuildId();
    const std::string userData = PlayerPrefs::GetString("USERDATA");
    if (buildId.empty()) return Log::Error("严重异常！无法获取到版本号文件！！！version:");
    if (userData.empty()) return;

    const OptionalText local = StoredVersion(userData);
    // A missing local version counts as equal to the build id. With "1.2" stored and "1.3" in the
    // file, the second message is chosen. The verdict is only logged; nothing is deleted here.
    const std::string_view verdict = local.value_or(buildId) == buildId
                                         ? "版本号正确，开始游戏！ local version: "
                                         : "版本号不一致，需要删除补丁！local version: ";
    Log::Info("{}{} file version: {}", verdict, local.value_or(""), buildId);
}

void GameWorld::cleanPackDirectory() {
    // Outside the Windows player this includes the running build's own write directory, which
    // PrepareWriteDirectory creates again at the next start.
    if (files::IsFolder(BuildsFolder())) Utils::DeleteFolder(BuildsFolder());
}

void GameWorld::CheckObject(const Ref<RefCounted>& obj, int& refCount) {
    const Ref<LuaManager_zt> scriptHost = GameFacade::Instance().GetLuaManager_zt();
    refCount = scriptHost ? scriptHost->CheckObject(obj) : -1;
}

}  // namespace Telvar
