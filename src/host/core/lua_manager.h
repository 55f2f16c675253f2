#pragma once

#include <memory>
#include <span>
#include <string>

#include "host/core/lua_loader.h"
#include "host/core/managers.h"
#include "host/core/telvar_lua_state.h"
#include "script/reference.h"

namespace Telvar {

namespace script {
class Looper;
}

/// The script host: it owns the process's one script state, runs the entry script, and calls script
/// functions for the rest of the program. A script error reaches the caller as a ScriptError. Once the host
/// is closed, calls into the scripts do nothing.
class LuaManager_zt : public Base_zt {
public:
    /// Runs the base script and Main.lua, and starts the beats.
    void InitStart();

    /// Whether InitStart has come to its end in the present state.
    bool IsStarted() const { return started_; }

    /// Lets the scripts close their connection, and ends the state.
    void Close();

    /// Main.lua again, in a new state. The packages stay open.
    void Restart();

    /// Calls a global function by its dotted name. A missing one is logged, and with more than nine
    /// arguments nothing is called.
    void CallFunction(const std::string& funcName, std::span<const Variant> args);
    void CallFunction(const std::string& funcName, std::initializer_list<Variant> args = {}) {
        CallFunction(funcName, std::span(args.begin(), args.size()));
    }

    /// Calls a global function, which must exist, and gives the table that it returns.
    Ref<script::Table> CallBehaviourFunction(const std::string& name, engine::Behaviour& behaviour);

    /// `table:name()` or `table:name(argument)`. The function must exist.
    static void CallTableFunction(const Ref<script::Table>& table, std::string_view name,
                                  const Ref<engine::Object>& argument = nullptr);

    void DoFile(const std::string& filename);
    void DoString(std::string_view chunk);
    void LuaGC();
    void CheckLuaTop() const;

    /// The number of the scripts' handle to the object: 0 when they hold none, -1 without object or state.
    int CheckObject(const Ref<RefCounted>& obj) const;

    /// Empty while the host is closed.
    Ref<script::State> State() const { return lua; }

private:
    void CreationStep() override;
    void PauseStep(bool paused) override;
    void FocusStep(bool focused) override;
    void Release() override;

    void BuildState();
    void OpenLibs();
    void OpenCJson();
    void OpenLuaSocket();
    void OpenZtp();
    void RestartLua();
    void StartMain();
    void StartLooper();
    void CloseSocket();
    void ExitLibs();
    void DisposeState();
    void FreeWhatTheStateHeld();

    /// What `require` runs for "socket.core" and "mime.core".
    static int LuaOpen_Socket_Core(lua_State* L);
    static int LuaOpen_Mime_Core(lua_State* L);

    Ref<TelvarLuaState> lua;
    std::unique_ptr<LuaLoader> loader;
    Ref<script::Looper> loop;
    Ref<script::Function> ApplicationPause;
    Ref<script::Function> ApplicationFocus;
    bool started_ = false;
};

}  // namespace Telvar
