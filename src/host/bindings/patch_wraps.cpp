#include "host/bindings/patch_wraps.h"

#include "host/resources/auto_update_packager.h"
#include "script/binding.h"

namespace Telvar {
namespace {

template <class T, std::atomic<T> TransferState::*kField>
void AddProgress(script::ClassBuilder<AutoUpdatePackager>& members, const char* name) {
    members.Property(
        name, [](AutoUpdatePackager& self) -> T { return self.Progress().*kField; },
        [](AutoUpdatePackager& self, T value) { self.Progress().*kField = value; });
}

}  // namespace

void Telvar_UpdateErrorCodeWrap::Register(script::State& state) {
    state.Enum<UpdateErrorCode>()
        .Value("Normal", UpdateErrorCode::Normal)
        .Value("GetFileSizeError", UpdateErrorCode::GetFileSizeError)
        .Value("DownLoadFileError", UpdateErrorCode::DownLoadFileError)
        .Value("DownLoadSizeError", UpdateErrorCode::DownLoadSizeError)
        .Value("DownloadOtherError", UpdateErrorCode::DownloadOtherError);
}

void Telvar_AutoUpdatePackagerWrap::Register(script::State& state) {
    auto members = state.Class<AutoUpdatePackager>();
    members.Constructor<>()
        .Method("Init", &AutoUpdatePackager::Init)
        .Method("IsRun", &AutoUpdatePackager::IsRun)
        .Method("Close", &AutoUpdatePackager::Close)
        .Method("CheckError", &AutoUpdatePackager::CheckError)
        .Method("GetErrorMessage", &AutoUpdatePackager::GetErrorMessage)
        .Method("ResetError", &AutoUpdatePackager::ResetError)
        .Method("GetFileLength", &AutoUpdatePackager::GetFileLength)
        .Method("DownloadV2", &AutoUpdatePackager::DownloadV2)
        .Method("Download", &AutoUpdatePackager::Download)
        .Method("setDownloadSize", &AutoUpdatePackager::setDownloadSize)
        .Method("GetCurrDownloadSize", &AutoUpdatePackager::GetCurrDownloadSize)
        .Method("setDownloadRatio", &AutoUpdatePackager::setDownloadRatio)
        .Method("GetDownloadRatio", &AutoUpdatePackager::GetDownloadRatio)
        .Method("PackagePatch", &AutoUpdatePackager::PackagePatch)
        .Method("PackagePatchV2", &AutoUpdatePackager::PackagePatchV2)
        .Method("SetCallback", &AutoUpdatePackager::SetCallback)
        .Method("RunCallback", &AutoUpdatePackager::RunCallback)
        .Method("RemoveFile", &AutoUpdatePackager::RemoveFile);
    AddProgress<std::int64_t, &TransferState::cur_downloaded_size>(members, "cur_downloaded_size");
    AddProgress<std::int64_t, &TransferState::total_download_size>(members, "total_download_size");
    AddProgress<float, &TransferState::current_process_ratio>(members, "current_process_ratio");
}

}  // namespace Telvar
