#pragma once

#include <cstdlib>

#include "app/player.h"
#include "host/core/game_world.h"
#include "host/core/lua_manager.h"
#include "support/engine_test.h"
#include "support/script_runner.h"

namespace Telvar::test {

/// Packs a game folder and plays it in the test's own process: headless, with stepped time.
///
///     Write("data/motd.txt", "hello");
///     Boot("greeting = Telvar.FileUtils.Instance:getStringFromFile('motd.txt')");
///     EXPECT_EQ(Evaluate("greeting"), "hello");
class GameTest : public EngineTest, public ScriptRunner {
protected:
    using ScriptRunner::Run;

    GameTest() { setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), true); }

    /// A file of the game folder.
    void Write(const std::string& path, std::string_view content) const {
        folder.Write("game/" + path, content);
    }

    /// Returns when that Main.lua has run. The next frame raises the first beat.
    void Boot(std::string_view mainScript = "") {
        Write("lua/Main.lua", mainScript);
        const app::Player player(options);
        while (player.IsPlaying() && !GameWorld::Initialize) RunFrames();
    }

    /// Has the scripts ask for a restart, and runs the frame that carries it out.
    void Restart() {
        Run("Telvar.GameWorld.Instance.isRestart = true");
        RunFrames();
    }

    static Ref<LuaManager_zt> ScriptHost() { return GameFacade::Instance().GetLuaManager_zt(); }
    Ref<script::State> CurrentState() const override { return ScriptHost()->State(); }

    /// Change these before Boot: the platform, for instance.
    app::RunOptions options{
        .game = folder / "game", .headless = true, .step = kStep, .data = folder / "data"};
};

}  // namespace Telvar::test
