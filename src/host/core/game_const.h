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

    /// The script framework's name.
    static constexpr std::string_view AppName = "Telvar";
    /// The framework's name followed by "_".
    static constexpr std::string_view AppPrefix = "Telvar_";
    /// The scripts' folder name; the program never reads it.
    static constexpr std::string_view LuaTempDir = "Lua/";
    /// The name of the local asset folder; the program never reads it.
    static constexpr std::string_view AssetDir = "StreamingAssets_Local";
    static constexpr std::string_view ExtName = "";  ///< Asset archives have no extension.
    /// The address of a web server on the local machine, at port 6688.
    static constexpr std::string_view WebUrl = "http://localhost:6688/";

    /// The folder of the data tables: the data path and "/Editor/csv/".
    static std::string ExcelFilePath() { return engine::Application::DataPath() + "/Editor/csv/"; }
    /// The script framework's folder under the data path.
    static std::string FrameworkRoot() {
        return engine::Application::DataPath() + "/" + std::string(AppName);
    }
    /// The scripts' folder: `FrameworkRoot` and "/Lua".
    static std::string LuaRoot() { return FrameworkRoot() + "/Lua"; }

    /// Always Android's, whatever the game runs on.
    static int GetPlatformCode() { return static_cast<int>(engine::Platform::Android); }
};

}  // namespace Telvar
