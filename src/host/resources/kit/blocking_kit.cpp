/*
 * Fetches a missing listed archive on the caller's thread before the engine opens it. Both ways of
 * opening go through NimbraAssetBundlePreload, which turns a path into the one to open and calls
 * DlNowByName until the local copy is there or the attempts run out. So the asynchronous way also
 * blocks during a download; only the engine's creation runs on its own.
 */
#include "host/resources/kit/blocking_kit.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/stopwatch.h"
#include "host/resources/kit/kit_storage.h"

namespace Telvar {
namespace {

constexpr int kAttempts = 5;

}  // namespace

Ref<engine::Archive> BlockingKit::NimbraAssetBundle(const std::string& fullPath) {
    return engine::Archive::Open(NimbraAssetBundlePreload(fullPath));
}

Ref<engine::ArchiveRequest> BlockingKit::NimbraAssetBundleAsync(const std::string& fullPath) {
    return engine::Archive::OpenAsync(NimbraAssetBundlePreload(fullPath));
}

std::string BlockingKit::NimbraAssetBundlePreload(const std::string& fullPath) {
    if (!IsOn()) return fullPath;
    const OptionalText shortPath = getShortPath(fullPath);
    if (!shortPath) {
        Debug("Apk外地址:{}->直接加载", fullPath);
        return fullPath;
    }

    Debug("isRecodMode: {}", ToText(Config().m_isRecordMode));
    const Ref<Stopwatch> sw = Stopwatch::StartNew();
    if (Config().m_isRecordMode) {
        // The visit is noted and the original path returned, so record mode downloads nothing.
        RecordVisitFile(*shortPath);
        Debug("RecordVisitFile: {} ms", Truncate(sw->ElapsedSeconds() * 1000));
        return fullPath;
    }
    if (!IsListed(*shortPath)) {
        Debug("本地存在:{}->直接加载", *shortPath);
        return fullPath;
    }

    // An existing copy ends the loop at the first call without any request. After five failures
    // the local path is returned all the same, and the engine's open meets the missing file.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (DlNowByName(*shortPath)) break;
    }
    Debug("getMissingFile:{} 耗时:{}ms", LocalCopyOf(*shortPath), Truncate(sw->ElapsedSeconds() * 1000));
    return LocalCopyOf(*shortPath);
}

bool BlockingKit::DlNowByName(const std::string& shortPath) {
    const std::string localCopy = LocalCopyOf(shortPath);
    if (files::IsFile(localCopy)) {
        Debug("getMissingFile is Exists ,name ={}", shortPath);
        return true;
    }

    SendEvent(DownloadLogType::NOTEXIST, shortPath);
    Debug("getMissingFile downloading name ={}\r\n dlurl={}\r\nSave to={}", shortPath, AddressOf(shortPath),
          localCopy);
    SendEvent(DownloadLogType::DOWNLOAD, shortPath);
    try {
        files::CreateFolders(files::FolderOf(localCopy));
        // The transfer goes to a ".dl" file beside the target and is moved only once filled, so a
        // broken transfer is not taken for the local copy.
        kit::TemporaryFile file(localCopy + ".dl");
        http::Response response(RequestFor(shortPath));
        // Must come before Fill, or the body of an error answer would be saved as the archive.
        response.RequireSuccess();
        file.Fill(response);
        file.MoveTo(localCopy);
    } catch (const IoError& error) {
        const std::string message = localCopy + ":" + error.what();
        Log::Error(message);
        SendEvent(DownloadLogType::DOWNLOADEXCEPTION, message);
    }
    // The file decides, not the error: an IoError goes no further than the log and the event, and
    // the result tells the loop whether to try again.
    const bool arrived = files::IsFile(localCopy);
    SendEvent(arrived ? DownloadLogType::DOWNLOADSUCCESS : DownloadLogType::DOWNLOADFAIL, shortPath);
    return arrived;
}

}  // namespace Telvar
