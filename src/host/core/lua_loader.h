#pragma once

#include <string_view>

#include "script/file_loader.h"

namespace Telvar {

/// Reads compiled scripts through the virtual file system. Compiled code runs from the packages and the
/// installed folders, but not from the write directory: scripts write there, and what they write is not
/// the game's own code.
class LuaLoader final : public script::FileLoader {
public:
    static constexpr std::string_view LUA_BYTE_FILE_POSTFIX = ".luac";

    /// Where a script lies in a package: "lua/arm64/ui/login.luac" for "ui/login" or "ui/login.lua".
    /// Compiled code depends on the word size, so 64-bit processes have a folder of their own.
    static std::string CompiledPath(std::string_view fileName);

    std::optional<Bytes> ReadFile(const std::string& fileName) override {
        return ReadStreamingFile(fileName);
    }
    bool TrustsCompiled(const std::string& fileName) override;
    std::string FindFileError(const std::string& fileName) override;

    static std::optional<Bytes> ReadStreamingFile(const std::string& fileName);
};

}  // namespace Telvar
