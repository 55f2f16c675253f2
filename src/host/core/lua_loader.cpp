/*
 * Turns script names into the paths of compiled files, reads those files through FileUtils and
 * decides whether compiled code may run from where it was found. CompiledPath serves both the
 * reading and the decision, so they concern the same name.
 */
#include "host/core/lua_loader.h"

#include "base/text.h"
#include "host/core/file_utils.h"
#include "host/core/game_world.h"
#include "host/core/ztp_io.h"
#include "host/platform/sdk_interface.h"

namespace Telvar {

std::string LuaLoader::CompiledPath(std::string_view fileName) {
    const std::string folder = SDKInterface::GetIsArm64() ? "lua/arm64/" : "lua/";
    // Must come first, because ".luac" contains ".lua": "main.luac" would otherwise become
    // "mainc.luac".
    if (fileName.ends_with(LUA_BYTE_FILE_POSTFIX)) return folder + std::string(fileName);
    return folder + Replace(fileName, ".lua", "") + std::string(LUA_BYTE_FILE_POSTFIX);
}

std::optional<Bytes> LuaLoader::ReadStreamingFile(const std::string& fileName) {
    const std::string path = CompiledPath(fileName);
    FileUtils& fileSystem = FileUtils::Instance();
    return fileSystem.isFileExist(path) ? fileSystem.getFileData(path) : std::nullopt;
}

bool LuaLoader::TrustsCompiled(const std::string& fileName) {
    const std::string path = CompiledPath(fileName);
    FileUtils& fileSystem = FileUtils::Instance();
    // A hit in a package settles the matter; otherwise the folder in which the file is found
    // decides.
    if (fileSystem.UsesPackages() && ZtpIO::IsIOExistFile(path)) return true;
    return !fileSystem.fullPathForFilename(path).starts_with(GameWorld::PACTH_DIRECTORY());
}

std::string LuaLoader::FindFileError(const std::string& fileName) {
    if (fileName.starts_with('/') || FileUtils::Instance().isAbsolutePath(fileName)) return fileName;
    std::string_view name = fileName;
    // The template adds ".lua" itself, so "ui/login.lua" and "ui/login" both give
    // "./Resources/ui/login.lua".
    if (name.ends_with(".lua")) name.remove_suffix(4);
    return FileLoader::FindFileError(fileName) + Replace("\n\tno file ./Resources/?.lua", "?", name);
}

}  // namespace Telvar
