#include "host/core/lua_loader.h"

#include "base/text.h"
#include "host/core/file_utils.h"
#include "host/platform/sdk_interface.h"

namespace Telvar {

std::string LuaLoader::CompiledPath(std::string_view fileName) {
    const std::string folder = SDKInterface::GetIsArm64() ? "lua/arm64/" : "lua/";
    if (fileName.ends_with(LUA_BYTE_FILE_POSTFIX)) return folder + std::string(fileName);
    return folder + Replace(fileName, ".lua", "") + std::string(LUA_BYTE_FILE_POSTFIX);
}

std::optional<Bytes> LuaLoader::ReadStreamingFile(const std::string& fileName) {
    const std::string path = CompiledPath(fileName);
    FileUtils& fileSystem = FileUtils::Instance();
    return fileSystem.isFileExist(path) ? fileSystem.getFileData(path) : std::nullopt;
}

std::string LuaLoader::FindFileError(const std::string& fileName) {
    if (fileName.starts_with('/') || FileUtils::Instance().isAbsolutePath(fileName)) return fileName;
    const std::string_view extension = fileName.ends_with(".lua") ? "" : ".lua";
    return FileLoader::FindFileError(fileName) + "\n\tno file ./Resources/" + fileName +
           std::string(extension);
}

}  // namespace Telvar
