#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/reference.h"

namespace Telvar::script {

class BridgeCore;
class Call;
class ClassRegistry;

template <class T>
class ClassBuilder;
template <class Enum>
class EnumBuilder;

/// The runtime's base script, which every game's packages carry beside its own scripts. Its source is the
/// stock file "lua/" + this name.
inline constexpr std::string_view kBaseScriptName = "ScriptRuntime.lua";

/// A native library's opener.
using Opener = int (*)(lua_State*);

/// One Lua interpreter with the standard libraries and the runtime's own types. Whatever runs script code
/// does so in protected mode, and throws ScriptError with the script stack restored.
///
/// The interpreter may hold as many bytes as the game's "scriptMemoryMiB" says (kDefaultMemoryMiB when it
/// says nothing): an allocation beyond that fails the script with "not enough memory", and the process
/// lives on. Scripts get the libraries of script/safe_libraries.h.
class State : public RefCounted {
public:
    static constexpr double kDefaultMemoryMiB = 1024;

    State();
    ~State() override;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// The state that a Lua thread belongs to.
    static State& Of(lua_State* lua);

    /// Ends the state: it and all references into it are dead at once. A script may cause this itself; the
    /// interpreter is then freed when that script has returned.
    void Dispose();

    /// The main thread, for native libraries. Null once the interpreter has been freed.
    lua_State* Lua() const { return lua_; }

    /// Runs the base script, which defines the beats, the value types and script coroutines.
    void Start();

    /// The file comes from the current FileLoader.
    void DoFile(const std::string& name);
    void DoString(std::string_view chunk, const std::string& chunkName);

    /// A global by its dotted name. A function is cached under the name, and a miss is logged unless
    /// `logMiss` is false. Each answer is one more use of the reference.
    Ref<Function> GetFunction(const std::string& name, bool logMiss = true);
    Ref<Table> GetTable(std::string_view name);

    /// Runs an opener. With a name, what it returns becomes that module of `require`.
    void OpenLibrary(Opener opener, const char* moduleName = nullptr);

    /// Has `require` run the opener when the module is first asked for.
    void Preload(const char* moduleName, Opener opener);

    void CollectGarbage();

    /// What the memory limit still allows. When that is less than `wanted`, garbage is collected first,
    /// since what scripts dropped may hold bytes outside the interpreter that its collector does not see.
    std::size_t RoomFor(std::size_t wanted);

    /// Bytes outside the interpreter that scripts hold, such as a byte array's, count against the same
    /// limit for as long as a script holds their handle.
    void Charge(std::size_t bytes) { memoryInUse_ += bytes; }
    void Discharge(std::size_t bytes) { memoryInUse_ -= std::min(bytes, memoryInUse_); }

    /// The limit that a new state takes from the game's settings.
    static std::size_t ConfiguredMemoryLimit();

    /// The release step: see Reference::ReleaseLater.
    void ReleaseQueued();

    /// Warns, and answers false, when something was left on the stack.
    bool CheckTop() const;

    /// Drops what native libraries left on the stack. Does nothing while a script runs.
    void ClearStack();

    /// The number of the scripts' handle to that object; 0 when they hold none.
    int HandleNumber(const RefCounted& object);

    // Registration. These add to the namespace that is open; script/binding.h defines the templates.

    /// Opens the table at that dotted path below the open one, making what is missing. The empty path is
    /// the global table. The name of a class opens its class table.
    void OpenNamespace(std::string_view path);
    void CloseNamespace();

    /// T is a counted class or a plain value. The name is T's own unless one is given. A base may be
    /// registered later than its derived classes.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string name = {});
    ClassBuilder<void> StaticClass(std::string name);
    template <class E>
    EnumBuilder<E> Enum(std::string name = {});

    /// Registers a class into `space` only when it is first needed: when `require` is given "space.name",
    /// when a script reads that name, or when an object of exactly that type is pushed.
    void AddFirstUse(const Type& type, std::string space, std::string name, void (*registration)(State&));

    ClassRegistry& Classes() { return *classes_; }

    /// The script-side tables of Vector2, Vector3, Vector4, Quaternion and Color.
    struct ValueType {
        int reference;
        const void* identity;
    };
    const ValueType& ValueTypeAt(int index) const { return valueTypes_[index]; }

private:
    friend Reference;
    friend BridgeCore;
    friend class Call;

    void OpenRuntime();
    void RunChunk(std::string_view code, const std::string& chunkName);
    void RunLoaded(Call& call, bool passNatives);
    void RunFile(const std::string& name, bool passNatives);
    Variant GetGlobal(std::string_view dottedName);
    void FreeInterpreter();

    /// Lua does not collect when an allocation fails, so what a failed script left would go on failing
    /// the next ones until the collector came round. So every protected call, the program's and the
    /// scripts' own, collects on its way out when an allocation has failed, even if a script caught the
    /// error, and has the error name the script line that asked for the memory. `lua` is the thread that
    /// made the call, with the error value on top when `status` is not 0.
    void AfterProtectedCall(lua_State* lua, int status);

    static void* Allocate(void* state, void* block, std::size_t oldSize, std::size_t size);
    void NoteExhaustion();

    // The scripts' pcall, xpcall, coroutine.resume and coroutine.wrap.
    static int ScriptProtectedCall(lua_State* lua);
    static int ScriptProtectedCallWithHandler(lua_State* lua);
    static int ScriptResume(lua_State* lua);
    static int ScriptWrap(lua_State* lua);
    static int ScriptWrapped(lua_State* lua);
    void OpenProtectedCalls();

    std::size_t memoryLimit_;
    std::size_t memoryInUse_ = 0;
    bool exhausted_ = false;
    std::string exhaustedAt_;  ///< "file:line" of the first failed allocation since the last collection.
    lua_State* lua_ = nullptr;
    lua_State* running_ = nullptr;  ///< The thread that runs script code: the main one or a coroutine.
    int tracebackHandler_ = 0;
    int callDepth_ = 0;
    std::array<ValueType, 5> valueTypes_{};
    std::unique_ptr<ClassRegistry> classes_;
    std::unordered_map<const void*, Reference*> references_;
    std::unordered_map<std::uint64_t, BridgeCore*> bridges_;
    std::map<std::string, Ref<Function>, std::less<>> functionsByName_;
    std::vector<Ref<Reference>> releaseQueue_;
};

}  // namespace Telvar::script
