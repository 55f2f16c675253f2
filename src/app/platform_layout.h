#pragma once

#include <string>
#include <string_view>

#include "engine/scene/application.h"

namespace Telvar::app {

/// Where a platform keeps a game's installed files. Paths are relative to the output of `pack`.
struct PlatformLayout {
    std::string_view name;  ///< On the command line.
    engine::Platform platform;
    std::string_view dataPath;
    std::string_view streamingPath;

    /// Throws ArgumentError.
    static const PlatformLayout& Named(std::string_view name);

    bool IsEditor() const {
        return platform == engine::Platform::MacEditor || platform == engine::Platform::WindowsEditor;
    }
};

inline constexpr PlatformLayout kPlatformLayouts[] = {
    {"android", engine::Platform::Android, "base.apk", "base.apk!assets"},
    {"ios", engine::Platform::Ios, "Data", "Data/StreamingAssets"},
    {"mac", engine::Platform::Mac, "Data", "Data/StreamingAssets"},
    {"mac-editor", engine::Platform::MacEditor, "Assets", "Assets/StreamingAssets"},
    {"windows", engine::Platform::Windows, "r47_Data", "r47_Data/StreamingAssets"},
    {"windows-editor", engine::Platform::WindowsEditor, "Assets", "Assets/StreamingAssets"},
};

inline constexpr const PlatformLayout& kDefaultLayout = kPlatformLayouts[0];

}  // namespace Telvar::app
