#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/application.h"

namespace Telvar {

/// Constants and folders of the script framework. Apart from the separators, only scripts read them.
class GameConst : public RefCounted {
public:
    static constexpr std::array<char, 1> semicolonSplit{';'};
    static constexpr std::array<char, 1> commaSplit{','};

    static constexpr bool DebugMode = false;
    static constexpr bool UpdateMode = false;
    static constexpr bool LuaByteMode = false;
    static constexpr bool LuaBundleMode = false;
    static constexpr int TimerInterval = 1;
    static constexpr int GameFrameRate = 1000;

    static constexpr std::string_view AppName = "Telvar";
    static constexpr std::string_view AppPrefix = "Telvar_";
    static constexpr std::string_view LuaTempDir = "Lua/";
    static constexpr std::string_view AssetDir = "StreamingAssets_Local";
    static constexpr std::string_view ExtName = "";  ///< Asset archives have no extension.
    static constexpr std::string_view WebUrl = "http://localhost:6688/";

    static std::string ExcelFilePath() { return engine::Application::DataPath() + "/Editor/csv/"; }
    static std::string FrameworkRoot() {
        return engine::Application::DataPath() + "/" + std::string(AppName);
    }
    static std::string LuaRoot() { return FrameworkRoot() + "/Lua"; }

    /// Always Android's, whatever the game runs on.
    static int GetPlatformCode() { return static_cast<int>(engine::Platform::Android); }
};

}  // namespace Telvar
