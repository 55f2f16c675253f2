/*
 * Owns the script state: builds it, opens the packages, runs the entry script, forwards engine
 * events and takes everything down again. The first start is CreationStep, which builds the state
 * and opens the packages, followed by InitStart. Restart goes through Close, RestartLua and
 * InitStart. Script code can cause the state to be disposed while a call into it is still running,
 * so `lua` may turn null between two steps, and DisposeState is where that happens.
 */
#include "host/core/lua_manager.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/log.h"
#include "base/scope.h"
#include "engine/assets/archive.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/application.h"
#include "engine/scene/component_type.h"
#include "host/bindings/delegate_factory.h"
#include "host/bindings/lua_binder.h"
#include "host/core/file_utils.h"
#include "host/core/game_world.h"
#include "host/core/telvar_lua_dll.h"
#include "host/resources/kit/nimbra.h"
#include "host/utils/utils.h"
#include "script/looper.h"
#include "script/routine_support.h"

extern "C" {
int luaopen_bit(lua_State*);
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_socket_core(lua_State*);
int luaopen_mime_core(lua_State*);
}

namespace Telvar {
namespace {

using engine::Application;
using engine::Platform;

const engine::RegisterComponent<LuaManager_zt> kRegistration;

constexpr std::size_t kMostArguments = 9;
constexpr int kNativeLogLevelAtStart = 10;
constexpr int kNativeLogLevelAfterRestart = 1;

void log2lua(int /*log*/, int /*lv*/, const char* msg) {
    Log::Info("<color=#00ff00ff>ZT ENGINE LOGS: </color>{}", msg);
}

/// The package opener and the registration answer above 0 when they succeed. Scripts may still run without
/// them, so a failure is only told.
void LogImport(int result, std::string_view succeeded, std::string_view failed) {
    if (result > 0) {
        Log::Info(succeeded);
    } else {
        Log::Error("{}{}", failed, result);
    }
}

/// From the oldest to the newest: the last package that holds a name answers for it.
std::vector<std::string> PackagePaths() {
    std::vector<std::string> paths;
    const auto add = [&paths](std::string_view announcement, std::string path) {
        Log::Info("{}{}", announcement, path);
        paths.push_back(std::move(path));
    };
    add("Add ztp path default file name: ", GameWorld::GetDefaultZtpFilePath());
    if (const auto& kit = Nimbra::Instance(); !kit.IsUseNimbra()) {
        Log::Info("Dont add obb path ztp because nimbra is not uese");
    } else if (kit.publicGetNimbraSavePath().empty()) {
        Log::Info("Dont add obb path ztp because nimbra.savepath is null");
    } else {
        add("Add obb path ztp file name: ", kit.publicGetNimbraSavePath() + "/" + GameWorld::ZtpFileName());
    }
    // Added last, so that files in the downloaded package win over those of the same name in the
    // other packages.
    add("Add ztp path download file name: ", GameWorld::PACTH_DIRECTORY() + GameWorld::ZtpFileName());
    return paths;
}

std::string ForNativeLibrary(std::string path) {
    path = TelvarLuaDLL::PackagePath(path);
    Log::Info("ztps name:{}", path);
    const Bytes encoded = Utils::ConverEncoding(path);
    Log::Info("print bytes test1 :{}", AsText(encoded));
    // Shows the bytes in hexadecimal with a closing 00: the bytes 41 and 42 print as "41-42-00".
    Log::Info(fmt::format("print bytes test2 :{:02X}-00", fmt::join(encoded, "-")));
    return std::string(AsText(encoded));
}

/// Every package that `pack` makes has it, so without it the trouble is the package and not a script.
void RequireBaseScript() {
    const std::string path = LuaLoader::CompiledPath(script::kBaseScriptName);
    if (FileUtils::Instance().isFileExist(path)) return;
    throw IoError("cannot open {}: {}", path,
                  FileUtils::Instance().IsReadZtp
                      ? GameWorld::GetDefaultZtpFilePath() + " is missing or damaged"
                      : "the packages are switched off, and no folder has it");
}

}  // namespace

void LuaManager_zt::CreationStep() {
    // On any other object no state is built and `lua` stays null, which CallFunction, DoFile and
    // LuaGC take as nothing to do.
    if (!IsOnManagerHost()) return;
    // The state must exist first, since OpenZtp hands the packages to it.
    BuildState();
    OpenZtp();
}

void LuaManager_zt::BuildState() {
    lua = MakeRef<TelvarLuaState>();
    engine::TextAsset::SetLargest(script::State::ConfiguredMemoryLimit());
    loader = std::make_unique<LuaLoader>();
    LuaBinder::Bind(*lua);
    DelegateFactory::Init();
    // The waits of script coroutines run on this component, which is why DisposeState ends them
    // with StopAllRoutines.
    script::RegisterRoutineSupport(*lua, *this);
    OpenLibs();
}

void LuaManager_zt::OpenLibs() {
    lua->OpenLibrary(luaopen_bit);
    lua->OpenLibrary(TelvarLuaDLL::luaopen_protobuf_c);
    OpenCJson();
    if (Application::RunningPlatform() == Platform::WindowsEditor) OpenLuaSocket();
}

void LuaManager_zt::OpenCJson() {
    lua->OpenLibrary(luaopen_cjson, "cjson");
    lua->OpenLibrary(luaopen_cjson_safe, "cjson.safe");
}

void LuaManager_zt::OpenLuaSocket() {
    // Only entered under its name: Lua runs a preloaded opener when a script first requires that
    // name.
    lua->Preload("socket.core", LuaOpen_Socket_Core);
    lua->Preload("mime.core", LuaOpen_Mime_Core);
}

int LuaManager_zt::LuaOpen_Socket_Core(lua_State* L) {
    return luaopen_socket_core(L);
}

int LuaManager_zt::LuaOpen_Mime_Core(lua_State* L) {
    return luaopen_mime_core(L);
}

void LuaManager_zt::OpenZtp() {
    const bool readsPackages = FileUtils::Instance().IsReadZtp;
    std::vector<std::string> paths;
    if (readsPackages) {
        GameWorld::Instance()->CheckBigVersion();
        paths = PackagePaths();
    }
    Log::Info("LuaManager_zt IsReadZtp is: {} ztp file count: {}", ToText(readsPackages), paths.size());
    TelvarLuaState::OpenLibs_zt_setlog(log2lua, kNativeLogLevelAtStart);

    // These pointers refer to the strings in `paths`, so that vector must not be resized or
    // changed until the library call below has returned. Each path gets its converted value before
    // its pointer is taken, as a later assignment could leave the pointer dangling.
    std::vector<const char*> packFilenames;
    for (std::string& path : paths) {
        path = ForNativeLibrary(path);
        packFilenames.push_back(path.c_str());
    }
    // Also called when the packages are switched off; the count is then 0.
    LogImport(lua->OpenLibs_zt_forlua(packFilenames.data(), std::ssize(paths), 1),
              "Import luaopen_zt_netio_forlua_c succeed!",
              "Import luaopen_zt_netio_forlua_c error! error code: ");
    TelvarLuaState::SetZtFileLog(GameWorld::ZT_LOG_OPEN());
    GameWorld::ZtpIsBeInit = true;
}

void LuaManager_zt::InitStart() {
    RequireBaseScript();
    lua->Start();
    StartMain();
    if (!lua) return;  // The entry script has destroyed the game manager.
    // The looper is attached only after "Main.lua" has run, so it does not drive the state while
    // the entry script is still loading.
    StartLooper();
    lua->ClearStack();
    // Set last, so it stays false if a step above throws or the entry script ends the state.
    started_ = true;
}

void LuaManager_zt::StartMain() {
    DoFile("Main.lua");
    // DoFile returns normally even if "Main.lua" had the state disposed, and there is then nothing
    // to look the functions up in.
    if (!lua) return;
    // Fetched again at each start, since functions of an earlier state do not belong to the new
    // one.
    ApplicationPause = lua->GetFunction("OnApplicationPause");
    ApplicationFocus = lua->GetFunction("OnApplicationFocus");
}

void LuaManager_zt::StartLooper() {
    loop = Owner().AddComponent<script::Looper>();
    loop->Attach(lua);
}

void LuaManager_zt::PauseStep(bool paused) {
    // A pause can arrive before the entry script has run, or the script may define no such
    // function; both are passed over.
    if (ApplicationPause) ApplicationPause->Call({paused});
}

void LuaManager_zt::FocusStep(bool focused) {
    if (ApplicationFocus) ApplicationFocus->Call({focused});
}

void LuaManager_zt::CallFunction(const std::string& funcName, std::span<const Variant> args) {
    const Ref<script::Function> function = lua ? lua->GetFunction(funcName) : nullptr;
    // A missing state, a missing function or more than nine arguments make the call do nothing,
    // without an error. CallBehaviourFunction, in contrast, throws when its function is missing.
    if (function && args.size() <= kMostArguments) function->Call(args);
}

Ref<script::Table> LuaManager_zt::CallBehaviourFunction(const std::string& name,
                                                        engine::Behaviour& behaviour) {
    if (!lua) return nullptr;
    const Ref<script::Function> function = lua->GetFunction(name, false);
    if (!function) throw ScriptError("the script function {} does not exist", name);
    // Releases the function on each way out, including an error in the script and the throw below.
    const ScopeExit release([&] { function->Release(); });

    const Variant result = function->Call({Ref(&behaviour)});
    if (const auto table = result.TryAs<Ref<script::Table>>()) return *table;
    throw ScriptError("{} must return a table, not {}", name, result.TypeName());
}

void LuaManager_zt::CallTableFunction(const Ref<script::Table>& table, std::string_view name,
                                      const Ref<engine::Object>& argument) {
    const Ref<script::Function> function = table->GetFunction(name);
    if (!function) throw ScriptError("the table has no function {}", name);
    const ScopeExit release([&] { function->Release(); });

    const Variant arguments[] = {table, argument};
    // Without an object the function gets the table alone, not the table and an extra nil.
    function->Call(std::span(arguments, argument.Get() ? 2 : 1));
}

void LuaManager_zt::DoFile(const std::string& filename) {
    // The local reference keeps the state object alive while the script runs, because the script
    // may lead to DisposeState, which clears `lua`. DoString and LuaGC do the same.
    if (const Ref<script::State> state = lua) state->DoFile(filename);
}

void LuaManager_zt::DoString(std::string_view chunk) {
    // The leading "=" makes Lua show the rest of the chunk name unchanged in messages, as in
    // "LuaManager:3:".
    if (const Ref<script::State> state = lua) state->DoString(chunk, "=LuaManager");
}

void LuaManager_zt::LuaGC() {
    if (const Ref<script::State> state = lua) state->CollectGarbage();
}

void LuaManager_zt::CheckLuaTop() const {
    if (lua) lua->CheckTop();
}

int LuaManager_zt::CheckObject(const Ref<RefCounted>& obj) const {
    return obj.Get() && lua ? lua->HandleNumber(*obj) : -1;
}

void LuaManager_zt::Close() {
    // Closing the sockets is itself a script function, so it has to run before the state is
    // disposed. Release goes straight to DisposeState and does not call it.
    CloseSocket();
    DisposeState();
}

void LuaManager_zt::CloseSocket() {
    const Ref<script::Function> closeSocket = lua ? lua->GetFunction("zmvc.closeSocket", false) : nullptr;
    if (closeSocket) closeSocket->Call();
}

void LuaManager_zt::ExitLibs() {
    lua->ClearLibs_zt_forlua();
}

void LuaManager_zt::DisposeState() {
    // Makes disposal repeatable: a Release after a Close finds no state here and goes on.
    if (!lua) return;
    started_ = false;
    // Needs the live state, so it comes before `lua` is cleared.
    ExitLibs();
    loader.reset();
    // A state whose entry script failed has no looper.
    if (const Ref<script::Looper> looper = std::exchange(loop, nullptr)) {
        // Stopped before the state is disposed, so that no further step of the looper reaches it.
        looper->Stop();
        engine::Destroy(looper);
    }
    StopAllRoutines();  // The waits of the state's coroutines.
    // The member is null before Dispose begins, so whatever calls back into this manager during
    // disposal finds no state instead of one half taken down.
    std::exchange(lua, nullptr)->Dispose();
    FreeWhatTheStateHeld();
}

void LuaManager_zt::FreeWhatTheStateHeld() {
    // A template whose archive was unloaded while a script held it, as a restart does, waits for the next
    // sweep, which may be 25 seconds away: a game that restarts often would pile them up meanwhile. The
    // state's handles have just let go of them.
    engine::Archive::FreeUnusedAssets();
}

void LuaManager_zt::Release() {
    DisposeState();
    Base_zt::Release();
}

void LuaManager_zt::Restart() {
    Close();
    // Close runs script code, which may have destroyed this manager; a new state must not be built
    // on a dead component.
    RequireAlive();
    RestartLua();
    InitStart();
}

void LuaManager_zt::RestartLua() {
    // Builds the state as CreationStep does, but the package paths are not gathered or passed
    // again. The new state is only registered with the native library, and a failure there is
    // logged without stopping the restart.
    BuildState();
    TelvarLuaState::OpenLibs_zt_setlog(log2lua, kNativeLogLevelAfterRestart);
    LogImport(lua->Init_zt_RegLua(), "Import Init_zt_RegLua succeed!",
              "Import Init_zt_RegLua error! error code: ");
}

}  // namespace Telvar
