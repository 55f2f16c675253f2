#include "host/bindings/file_wraps.h"

#include "host/core/file_utils_variants.h"
#include "host/core/lan_mgr.h"
#include "host/core/lua_file.h"
#include "host/core/md5_async.h"
#include "host/core/player_prefs.h"
#include "script/binding.h"

namespace Telvar {
namespace {

// To the file system, no name is the empty name.

template <auto kMethod>
auto WithName(FileUtils& self, const OptionalText& name) {
    return (self.*kMethod)(name.value_or(""));
}

/// Reads a file and hands its bytes, its name and `arg` to `readcb`; false when it cannot begin.
bool GetFileDataAsyn(FileUtils& self, const OptionalText& name, const FileReadCallback& readcb,
                     const Variant& arg, const Action<OptionalText>& buildcb) {
    return self.getFileDataAsyn(name.value_or(""), readcb, arg, buildcb);
}

}  // namespace

void Telvar_FileUtilsWrap::Register(script::State& state) {
    state.Class<FileUtils>()
        .Constructor<>()
        .StaticProperty("Instance", [] { return Ref(&FileUtils::Instance()); })
        .Variable("IsReadZtp", &FileUtils::IsReadZtp)
        .Variable("gmSkipZtp", &FileUtils::gmSkipZtp)
        .Variable("IsCounterSize", &FileUtils::IsCounterSize)
        .Variable("LoadBytesAsyncSize", &FileUtils::LoadBytesAsyncSize)
        .Method("init", &FileUtils::init)
        .Method("GetDefaultResRootPath", &FileUtils::GetDefaultResRootPath)
        .Method("getWritablePath", &FileUtils::getWritablePath)
        .Method("getFileData", &WithName<&FileUtils::getFileData>)
        .Method("getStringFromFile", &WithName<&FileUtils::getStringFromFile>)
        .Method("getFileDataAsyn", &GetFileDataAsyn, {nullptr, nullptr})
        .Method("getFileDataFromZip", &FileUtils::getFileDataFromZip)
        .Method("fullPathForFilename", &FileUtils::fullPathForFilename)
        .Method("fullPathForAssetBundleFilename", &FileUtils::fullPathForAssetBundleFilename)
        .Method("fullPathFromRelativeFile", &FileUtils::fullPathFromRelativeFile)
        .Method("isFileExist", &WithName<&FileUtils::isFileExist>)
        .Method("isAseetbundleFileExist", &WithName<&FileUtils::isAseetbundleFileExist>)
        .Method("isAbsolutePath", &FileUtils::isAbsolutePath)
        .Method("getFullPathForDirectoryAndFilename", &FileUtils::getFullPathForDirectoryAndFilename)
        .Method("getPathForFilename", &FileUtils::getPathForFilename)
        .Method("setSearchPaths", &FileUtils::setSearchPaths)
        .Method("addSearchPath", &FileUtils::addSearchPath)
        .Method("removeSearchPath", &FileUtils::removeSearchPath)
        .Method("getSearchPaths", &FileUtils::getSearchPaths)
        .Method("removeAllPaths", &FileUtils::removeAllPaths)
        .Method("removeFullPathCache", &FileUtils::removeFullPathCache)
        .Method("StartCounterSize", &FileUtils::StartCounterSize)
        .Method("StopCounterSize", &FileUtils::StopCounterSize)
        .Method("GetCounterSize", &FileUtils::GetCounterSize)
        .Method("GetCounterAsyncSize", &FileUtils::GetCounterAsyncSize);
}

void Telvar_FileUtilsWin32Wrap::Register(script::State& state) {
    state.Class<FileUtilsWin32, FileUtils>().Constructor<>();
}

void Telvar_FileUtilsMacWrap::Register(script::State& state) {
    state.Class<FileUtilsMac, FileUtils>().Constructor<>();
}

void Telvar_FileUtilsIOSWrap::Register(script::State& state) {
    /// The file services of the Apple phone player, as those of its desktop player.
    state.Class<FileUtilsIOS, FileUtilsMac>().Constructor<>();
}

void Telvar_FileUtilsAndroidWrap::Register(script::State& state) {
    state.Class<FileUtilsAndroid, FileUtils>().Constructor<>().Method("getFileDataAsyn", &GetFileDataAsyn,
                                                                      {nullptr, nullptr});
}

void Telvar_LanMgrWrap::Register(script::State& state) {
    state.Class<LanMgr>()
        .Constructor<>()
        .Static("IsSupport", &LanMgr::IsSupport)
        .Static("GetCurrYYS", &LanMgr::GetCurrYYS)
        .Static("GetCurrLan", &LanMgr::GetCurrLan)
        .Static("GetSupportLans", &LanMgr::GetSupportLans)
        .Static("SetCurrLan", &LanMgr::SetCurrLan)
        .Static("AssetBundleParseFile", &LanMgr::AssetBundleParseFile)
        .Static("Reset", &LanMgr::Reset);
}

void Telvar_LuaFileWrap::Register(script::State& state) {
    state.Class<LuaFile>()
        .Constructor<>()
        .Method("open", &LuaFile::open)
        .Method("write", &LuaFile::write)
        .Method("read",
                [](LuaFile& self, script::Rest<OptionalText> type) {
                    return self.read(type.empty() ? std::nullopt : type.front());
                })
        .Method("close", &LuaFile::close)
        .Method("seek", [](LuaFile& self, const std::string& whence, script::Rest<std::int64_t> offset) {
            return self.seek(whence, offset.empty() ? 0 : offset.front());
        });
}

void Telvar_Md5AsyncWrap::Register(script::State& state) {
    state.Class<Md5Async>()
        .Constructor<>()
        .Method("md5Files", &Md5Async::md5Files)
        .Method("RunCallback", &Md5Async::RunCallback);
}

void Telvar_PlayerPrefsWrap::Register(script::State& state) {
    using Text = const std::string&;
    state.Class<PlayerPrefs>()
        .Constructor<>()
        .Variable("k4", &PlayerPrefs::k4)
        .Static("GetInt", &PlayerPrefs::GetInt, {nullptr})
        .Static("GetFloat", &PlayerPrefs::GetFloat, {nullptr})
        .Static("GetString", [](Text key) { return PlayerPrefs::GetString(key); })
        .Static("GetString",
                [](Text key, const OptionalText& fallback) { return PlayerPrefs::GetString(key, fallback); })
        .Static("SetInt", &PlayerPrefs::SetInt)
        .Static("SetFloat", &PlayerPrefs::SetFloat)
        .Static("SetString", &PlayerPrefs::SetString)
        .Static("HasKey", &PlayerPrefs::HasKey)
        .Static("DeleteKey", &PlayerPrefs::DeleteKey)
        .Static("DeleteAll", &PlayerPrefs::DeleteAll)
        .Static("Save", &PlayerPrefs::Save);
}

}  // namespace Telvar
