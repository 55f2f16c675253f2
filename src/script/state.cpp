#include "script/state.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "base/game_config.h"
#include "base/log.h"
#include "base/scope.h"
#include "base/text.h"
#include "script/binding.h"
#include "script/call.h"
#include "script/file_loader.h"
#include "script/runtime_types.h"
#include "script/safe_libraries.h"

namespace Telvar::script {
namespace {

constexpr std::size_t kCollectionSlack = 1 << 20;

/// Lua's last resort, for an error outside any protected call: a script's finaliser may raise one from
/// inside any allocation. Returning would end the process.
int Panic(lua_State* lua) {
    const std::string message = ErrorText(lua, -1);
    lua_pop(lua, 1);
    throw ScriptError(message);
}

/// Turns an error value into text with a traceback. Its upvalue is the original debug.traceback.
int AddTraceback(lua_State* lua) {
    lua_settop(lua, 1);
    if (!lua_isstring(lua, 1) && luaL_callmeta(lua, 1, "__tostring") && lua_isstring(lua, -1))
        lua_replace(lua, 1);
    const std::string message = ErrorText(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    Push(lua, message);
    if (Contains(message, "\nstack traceback:")) return 1;  // It has come up through the program.
    lua_pushinteger(lua, 2);
    lua_call(lua, 2, 1);
    return 1;
}

int ReportUncaught(lua_State* lua) {
    Log::Uncaught(ErrorText(lua, 1));
    return 0;
}

int Print(lua_State* lua) {
    const int count = lua_gettop(lua);
    std::string line;
    for (int i = 1; i <= count; ++i) {
        lua_getglobal(lua, "tostring");
        lua_pushvalue(lua, i);
        lua_call(lua, 1, 1);
        if (!lua_isstring(lua, -1)) throw ArgumentError("'tostring' must return a string to 'print'");
        if (i > 1) line += '\t';
        line += Stack<std::string_view>::Read(lua, -1);
        lua_pop(lua, 1);
    }
    Log::Print(line);
    return 0;
}

std::optional<Bytes> ReadScript(const std::string& name) {
    return FileLoader::Current() ? FileLoader::Current()->ReadFile(name) : std::nullopt;
}

std::string NotFoundText(const std::string& name) {
    return FileLoader::Current() ? FileLoader::Current()->FindFileError(name) : "\n\tno file loader";
}

void LoadChunk(lua_State* lua, std::string_view code, const std::string& chunkName) {
    if (luaL_loadbuffer(lua, code.data(), code.size(), chunkName.c_str()) != 0)
        throw ScriptError(ErrorText(lua, -1));
}

/// A script file's code. Compiled code is run only from where the loader vouches for it, since a script
/// can write files of its own.
void LoadScript(lua_State* lua, const std::string& name, std::string_view code,
                const std::string& chunkName) {
    if (IsCompiled(code) && !FileLoader::Current()->TrustsCompiled(name))
        throw ScriptError(
            "{}: compiled code is refused here, outside the game's packages and installed folders", name);
    LoadChunk(lua, code, chunkName);
}

/// One of `require`'s searchers: the module's chunk, or where it was looked for.
int SearchModule(lua_State* lua) {
    const std::string name = Replace(luaL_checkstring(lua, 1), ".", "/");
    if (const std::optional<Bytes> code = ReadScript(name)) {
        LoadScript(lua, name, AsText(*code), "@" + name + ".lua");
    } else {
        Push(lua, NotFoundText(name));
    }
    return 1;
}

/// Modules come from the preload table and the file loader, never from the machine's own Lua folders.
void InstallSearcher(lua_State* lua) {
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    lua_pushcfunction(lua, Guarded<SearchModule>);
    lua_rawseti(lua, -2, 2);
    for (const int systemSearcher : {4, 3}) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, systemSearcher);
    }
    lua_pop(lua, 2);
}

/// "file:line" of the innermost script function running on that thread; empty when none is. Lua allocates
/// nothing for this, so an allocator may ask.
std::string WhereScriptRuns(lua_State* thread) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(thread, level, &frame); ++level) {
        if (lua_getinfo(thread, "Sl", &frame) && frame.currentline > 0)
            return fmt::format("{}:{}", frame.short_src, frame.currentline);
    }
    return {};
}

int CollectAll(lua_State* lua) {
    lua_gc(lua, LUA_GCCOLLECT, 0);
    return 0;
}

/// Follows a dotted name from the global table; nil where the way ends.
int FollowName(lua_State* lua) {
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    for (const std::string& key : Split(lua_tostring(lua, 1), '.')) {
        if (!lua_istable(lua, -1)) return 0;
        lua_getfield(lua, -1, key.c_str());
        lua_remove(lua, -2);
    }
    return 1;
}

}  // namespace

std::size_t State::ConfiguredMemoryLimit() {
    const std::optional<JsonNode> mebibytes = GameConfig::Section("scriptMemoryMiB");
    const double limit = mebibytes && mebibytes->IsNumber() ? mebibytes->AsDouble() : kDefaultMemoryMiB;
    return static_cast<std::size_t>(std::clamp(limit, 1.0, 1e6) * 1024 * 1024);
}

State::State() : memoryLimit_(ConfiguredMemoryLimit()), lua_(lua_newstate(Allocate, this)) {
    if (!lua_) throw ScriptError("not enough memory for a script state");
    running_ = lua_;
    lua_atpanic(lua_, Panic);
    luaL_openlibs(lua_);
    RestrictLibraries(lua_);
    OpenRuntime();
}

// The allocator's user pointer is the quickest way from any Lua thread to its State.
void* State::Allocate(void* state, void* block, std::size_t oldSize, std::size_t size) {
    State& owner = *static_cast<State*>(state);
    if (size == 0) {
        std::free(block);
        owner.memoryInUse_ -= oldSize;
        return nullptr;
    }
    // Lua counts on a block that shrinks never failing.
    const bool fits = size <= oldSize || owner.memoryInUse_ - oldSize + size <= owner.memoryLimit_;
    void* moved = fits ? std::realloc(block, size) : nullptr;
    if (moved) {
        owner.memoryInUse_ = owner.memoryInUse_ - oldSize + size;
    } else {
        owner.NoteExhaustion();
    }
    return moved;
}

void State::NoteExhaustion() {
    if (!exhausted_ && running_) exhaustedAt_ = WhereScriptRuns(running_);
    exhausted_ = true;
}

int State::ScriptProtectedCall(lua_State* lua) {
    luaL_checkany(lua, 1);
    const int status = lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0);
    Of(lua).AfterProtectedCall(lua, status);
    lua_pushboolean(lua, status == 0);
    lua_insert(lua, 1);
    return lua_gettop(lua);
}

int State::ScriptProtectedCallWithHandler(lua_State* lua) {
    luaL_checkany(lua, 2);
    lua_settop(lua, 2);
    lua_insert(lua, 1);
    const int status = lua_pcall(lua, 0, LUA_MULTRET, 1);
    Of(lua).AfterProtectedCall(lua, status);
    lua_pushboolean(lua, status == 0);
    lua_replace(lua, 1);
    return lua_gettop(lua);
}

// Lua's own resume, as the first upvalue, with the coroutine as the thread that runs scripts meanwhile.
int State::ScriptResume(lua_State* lua) {
    State& state = Of(lua);
    lua_State* coroutine = lua_tothread(lua, 1);
    luaL_argcheck(lua, coroutine, 1, "coroutine expected");
    {
        const ScopedValue running(state.running_, coroutine);
        lua_pushvalue(lua, lua_upvalueindex(1));
        lua_insert(lua, 1);
        lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    }
    const bool ranOut = lua_status(coroutine) == LUA_ERRMEM;
    // A coroutine that failed keeps its stack for a traceback, and with it whatever filled the memory. Its
    // frames stay, and what the innermost one held goes.
    if (ranOut) lua_settop(coroutine, 0);
    state.AfterProtectedCall(lua, ranOut ? LUA_ERRMEM : 0);
    return lua_gettop(lua);
}

// coroutine.wrap on the resume above: the coroutine is the first upvalue, that resume the second.
int State::ScriptWrapped(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(2));
    lua_insert(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 2);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    if (lua_toboolean(lua, 1)) return lua_gettop(lua) - 1;
    lua_settop(lua, 2);
    if (lua_isstring(lua, 2)) {
        luaL_where(lua, 1);
        lua_insert(lua, 2);
        lua_concat(lua, 2);
    }
    return lua_error(lua);
}

// Lua's own create, as the first upvalue, and the resume above as the second.
int State::ScriptWrap(lua_State* lua) {
    luaL_argcheck(lua, lua_isfunction(lua, 1) && !lua_iscfunction(lua, 1), 1, "Lua function expected");
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    lua_pushvalue(lua, lua_upvalueindex(2));
    lua_pushcclosure(lua, ScriptWrapped, 2);
    return 1;
}

void State::OpenProtectedCalls() {
    lua_register(lua_, "pcall", ScriptProtectedCall);
    lua_register(lua_, "xpcall", ScriptProtectedCallWithHandler);
    lua_getglobal(lua_, "coroutine");
    lua_getfield(lua_, -1, "resume");
    lua_pushcclosure(lua_, ScriptResume, 1);
    lua_getfield(lua_, -2, "create");
    lua_pushvalue(lua_, -2);
    lua_pushcclosure(lua_, ScriptWrap, 2);
    lua_setfield(lua_, -3, "wrap");
    lua_setfield(lua_, -2, "resume");
    lua_pop(lua_, 1);
}

void State::OpenRuntime() {
    lua_getglobal(lua_, "debug");
    lua_getfield(lua_, -1, "traceback");
    lua_pushcclosure(lua_, AddTraceback, 1);
    tracebackHandler_ = luaL_ref(lua_, LUA_REGISTRYINDEX);
    lua_pop(lua_, 1);

    lua_register(lua_, "print", Guarded<Print>);
    OpenProtectedCalls();
    InstallSearcher(lua_);

    for (std::size_t i = 0; i < valueTypes_.size(); ++i) {
        lua_newtable(lua_);
        lua_pushvalue(lua_, -1);
        lua_setglobal(lua_, kValueTypes[i].name);
        valueTypes_[i].identity = lua_topointer(lua_, -1);
        valueTypes_[i].reference = luaL_ref(lua_, LUA_REGISTRYINDEX);
    }
    classes_ = std::make_unique<ClassRegistry>(*this);
    RegisterRuntimeTypes(*this);
}

State::~State() {
    Dispose();
}

State& State::Of(lua_State* lua) {
    void* state = nullptr;
    lua_getallocf(lua, &state);
    return *static_cast<State*>(state);
}

void State::Dispose() {
    if (!IsAlive()) return;
    MarkDead();
    for (const auto& [identity, reference] : std::exchange(references_, {})) {
        reference->outlived_ = true;
        reference->Free();
    }
    for (const auto& [key, bridge] : std::exchange(bridges_, {})) bridge->cachedIn_ = nullptr;
    functionsByName_.clear();
    releaseQueue_.clear();
    if (callDepth_ == 0) FreeInterpreter();
}

void State::FreeInterpreter() {
    lua_close(lua_);
    lua_ = nullptr;
}

void State::Start() {
    RunFile(std::string(kBaseScriptName), true);
}

void State::DoFile(const std::string& name) {
    RunFile(name, false);
}

void State::DoString(std::string_view chunk, const std::string& chunkName) {
    RunChunk(chunk, chunkName);
}

void State::RunFile(const std::string& name, bool passNatives) {
    const std::optional<Bytes> code = ReadScript(name);
    if (!code) throw ScriptError("cannot open {}: no such script{}", name, NotFoundText(name));
    Call call(*this);
    LoadScript(lua_, name, AsText(*code), "@" + name);
    RunLoaded(call, passNatives);
}

void State::RunChunk(std::string_view code, const std::string& chunkName) {
    Call call(*this);
    LoadChunk(lua_, code, chunkName);
    RunLoaded(call, false);
}

void State::RunLoaded(Call& call, bool passNatives) {
    if (passNatives) {
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, tracebackHandler_);
        lua_pushcfunction(lua_, Guarded<ReportUncaught>);
    }
    call.Run();
}

Variant State::GetGlobal(std::string_view dottedName) {
    Call call(*this);
    lua_pushcfunction(lua_, FollowName);
    call.Push(dottedName);
    return call.Run() > 0 ? call.Result<Variant>() : Variant();
}

Ref<Function> State::GetFunction(const std::string& name, bool logMiss) {
    if (const auto cached = functionsByName_.find(name); cached != functionsByName_.end() && cached->second) {
        ++cached->second->uses_;
        return cached->second;
    }
    const Ref<Function> function = GetGlobal(name).Object<Function>();
    if (function) {
        functionsByName_[name] = function;
    } else if (logMiss) {
        Log::Info("the script function {} does not exist", name);
    }
    return function;
}

Ref<Table> State::GetTable(std::string_view name) {
    return GetGlobal(name).Object<Table>();
}

void State::OpenLibrary(Opener opener, const char* moduleName) {
    Call call(*this);
    lua_pushcfunction(lua_, opener);
    if (moduleName) lua_pushstring(lua_, moduleName);
    const int results = call.Run();
    if (!moduleName || results == 0) return;
    lua_getfield(lua_, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushvalue(lua_, -1 - results);
    lua_setfield(lua_, -2, moduleName);
}

void State::Preload(const char* moduleName, Opener opener) {
    const Call balanced(*this);
    lua_getglobal(lua_, "package");
    lua_getfield(lua_, -1, "preload");
    lua_pushcfunction(lua_, opener);
    lua_setfield(lua_, -2, moduleName);
}

void State::CollectGarbage() {
    OpenLibrary(CollectAll);
}

std::size_t State::RoomFor(std::size_t wanted) {
    const auto room = [this] { return memoryInUse_ < memoryLimit_ ? memoryLimit_ - memoryInUse_ : 0; };
    if (room() < wanted && IsAlive() && lua_) CollectGarbage();
    return room();
}

void State::AfterProtectedCall(lua_State* lua, int status) {
    if (!exhausted_) return;
    exhausted_ = false;
    const std::string where = std::exchange(exhaustedAt_, {});
    // Collecting, and telling where, take a little memory of their own.
    const ScopedValue slack(memoryLimit_, memoryLimit_ + kCollectionSlack);
    if (lua_cpcall(lua, CollectAll, nullptr) != 0) lua_pop(lua, 1);
    // The error value is on top. Lua's own message for this has no place.
    if (status == LUA_ERRMEM && !where.empty()) {
        lua_pushfstring(lua, "%s: %s", where.c_str(), lua_tostring(lua, -1));
        lua_replace(lua, -2);
    }
}

void State::ReleaseQueued() {
    for (const Ref<Reference>& reference : std::exchange(releaseQueue_, {})) reference->Release();
}

bool State::CheckTop() const {
    const int top = lua_ ? lua_gettop(lua_) : 0;
    if (top != 0) Log::Warning("the script stack holds {} values", top);
    return top == 0;
}

void State::ClearStack() {
    if (lua_ && callDepth_ == 0) lua_settop(lua_, 0);
}

int State::HandleNumber(const RefCounted& object) {
    return IsAlive() ? classes_->HandleNumber(lua_, object) : 0;
}

void State::OpenNamespace(std::string_view path) {
    classes_->OpenNamespace(path);
}

void State::CloseNamespace() {
    classes_->CloseNamespace();
}

ClassBuilder<void> State::StaticClass(std::string name) {
    return {*classes_, classes_->BeginStatic(nullptr, std::move(name))};
}

void State::AddFirstUse(const Type& type, std::string space, std::string name, void (*registration)(State&)) {
    classes_->AddFirstUse({&type, std::move(space), std::move(name), registration});
}

}  // namespace Telvar::script
