#include "host/resources/archive_opening.h"

#include <optional>

#include "host/core/file_utils.h"
#include "host/core/lan_mgr.h"
#include "host/resources/kit/nimbra.h"
#include "host/resources/load_settings.h"

namespace Telvar {
namespace {

bool Exists(const std::string& key) {
    return FileUtils::Instance().isAseetbundleFileExist(key);
}

/// None when opening failed with an error, which is logged.
template <class Result, class Open>
std::optional<Result> WithFullPath(const std::string& key, const Open& open) {
    try {
        return open(FileUtils::Instance().fullPathForAssetBundleFilename(LanMgr::AssetBundleParseFile(key)));
    } catch (const std::exception& error) {
        Log::Error("loadfile error:{}", key);
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace

bool MayOpenArchive(const std::string& key) {
    if (!uLoadAssetDefine::LOAD_CHECK_EXIST || Exists(key)) return true;
    Log::Warning("加载资源文件失败,文件不存在 {}", key);
    return false;
}

Ref<engine::Archive> OpenArchive(const std::string& key, std::string_view whenNone) {
    const auto archive = WithFullPath<Ref<engine::Archive>>(
        key, [](const std::string& path) { return Nimbra::Instance().NimbraAssetBundle(path); });
    if (archive && !*archive && !whenNone.empty()) Log::Warning("{}{}", whenNone, key);
    return archive.value_or(nullptr);
}

Ref<NimbraAssetBundleCreateRequest> OpenArchiveAsync(const std::string& key) {
    if (uLoadAssetDefine::LOAD_CHECK_EXIST_ASYNC && !Exists(key)) {
        Log::Warning("异步加载资源文件失败,文件不存在 {}", key);
        return nullptr;
    }
    const auto open = [](const std::string& path) { return Nimbra::Instance().NimbraAssetBundleAsync(path); };
    const auto request = WithFullPath<decltype(OpenArchiveAsync(key))>(key, open).value_or(nullptr);
    if (!request) ABLogger::Log(ABLogger::Hight, "UpdateLoadAB failed {}", key);
    return request;
}

void CheckArchiveAfterFailedLoad(const std::string& key) {
    WithFullPath<bool>(key, [](const std::string& path) {
        Nimbra::Instance().OnLoadFailed(path);
        return true;
    });
}

}  // namespace Telvar
