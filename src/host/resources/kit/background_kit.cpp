/*
 * Opens listed archives from local copies and fetches the missing ones by two roads. The blocking
 * road downloads on the caller's thread, in cycles, until a deadline. The background road starts a
 * detached worker for a file and hands back a request that the caller polls. Workers write through
 * temporary files and report by posted actions, which Update runs on the main thread, so the
 * dictionary, the counter and the retry queue need no lock. ClearAll raises the generation number,
 * by which late results and old requests are told from current ones.
 */
#include "host/resources/kit/background_kit.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "base/files.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "base/stopwatch.h"
#include "base/zip.h"
#include "engine/scene/time.h"
#include "host/platform/android_interface.h"
#include "host/resources/kit/kit_storage.h"
#include "host/utils/utils.h"

namespace Telvar {
namespace {

constexpr int kOk = 200;
using Clock = BackgroundKit::Clock;

// One blocking download makes at most 3 cycles of up to 6 requests and 6 saves, so 18 of each,
// unless the deadline ends it sooner.
constexpr int kBlockingCycles = 3;
constexpr int kAttemptsInACycle = 6;
constexpr std::chrono::milliseconds kPauseBetweenAttempts{10};
constexpr int kFailuresThatEndDownloads = 3;
constexpr float kSecondsBetweenRetries = 1;
constexpr double kSecondsBetweenDialogs = 30;

void showloading(bool isShow) {
    AndroidInterface::advanceFeatures(
        fmt::format(R"({{"domain":"nimbra","feature":"showloading","isShow":{}}})", isShow));
}

void showDialog(int msgType) {
    AndroidInterface::advanceFeatures(
        fmt::format(R"({{"type":1,"msgType":{},"domain":"nimbra","feature":"showDialog"}})", msgType));
}

/// Tries until it succeeds, a cycle's attempts are used up, or `isOver` says that it is too late.
bool Persist(const std::function<bool()>& attempt, const std::function<bool()>& isOver) {
    // `isOver` is asked before each attempt, so none begins after the deadline. The pause also
    // follows the last failure: six failed attempts sleep for at least 60 ms.
    for (int i = 0; i < kAttemptsInACycle && !isOver(); ++i) {
        if (attempt()) return true;
        std::this_thread::sleep_for(kPauseBetweenAttempts);
    }
    return false;
}

/// What is wrong with an archive, read whole, every entry checked. A file that is missing, or cannot be read
/// for now, shows no damage.
OptionalText DamageOf(const std::string& path) {
    try {
        // Only a FormatError counts as damage. DropDamagedCopy deletes on this answer, so a
        // passing read error must not look like one.
        ZipReader::OpenFile(path).Verify();
        return std::nullopt;
    } catch (const FormatError& error) {
        return error.what();
    } catch (const Error&) {
        return std::nullopt;
    }
}

template <class Duration>
std::string SecondsOf(Duration duration) {
    return ToText(std::chrono::duration<double>(duration).count());
}

}  // namespace

NimbraAssetBundleCreateRequest::NimbraAssetBundleCreateRequest(const BackgroundKit& kit, std::string path,
                                                               OptionalText shortPath, bool needsDownload)
    : kit_(kit),
      progress(kit.progress),
      assetpath(std::move(path)),
      shortPath(std::move(shortPath)),
      isNeedDownload(needsDownload) {}

// Until the engine's creation has begun, the request is done only if the generation has changed or
// nobody fetches the file. After that the engine decides. A creation that ends without an archive
// has its local copy checked, so that a damaged one does not fail every later load.
bool NimbraAssetBundleCreateRequest::isDone() {
    if (!update()) return progress != kit_.progress || HasGivenUp();
    if (!request_->IsDone()) return false;
    if (shortPath && !request_->GetArchive()) kit_.DropDamagedCopy(*shortPath);
    return true;
}

/// Nothing will fetch its file in this generation.
bool NimbraAssetBundleCreateRequest::HasGivenUp() const {
    // shortPath has a value whenever a download is needed, because toAnalysis names a download
    // only together with its short path.
    return isNeedDownload && !kit_.IsFetching(*shortPath);
}

Ref<engine::Archive> NimbraAssetBundleCreateRequest::assetBundle() const {
    return request_ ? request_->GetArchive() : nullptr;
}

bool NimbraAssetBundleCreateRequest::isExists() const {
    // With no download to wait for, the path goes to the engine unchecked, so a missing file ends
    // as a failed creation and not as an endless wait.
    return !isNeedDownload || files::IsFile(assetpath);
}

/// True once the engine's creation has begun.
bool NimbraAssetBundleCreateRequest::update() {
    if (!request_ && isExists()) request_ = engine::Archive::OpenAsync(assetpath);
    return bool(request_);
}

// Gives one of three answers: the path as it came, when the archive is not the kit's; the local
// copy, when it is there; or the local copy's future path with the download it needs. If the
// configuration forbids downloads, the path still names the missing local copy, but no download is
// asked for.
BackgroundKit::AssetBundleHelper BackgroundKit::toAnalysis(const std::string& fullPath) {
    const OptionalText shortPath = isNimbraPath(fullPath);
    if (!shortPath) return {fullPath};

    const std::string localCopy = LocalCopyOf(*shortPath);
    if (files::IsFile(localCopy)) {
        Debug("已经下载了:{}->直接加载", *shortPath);
        return {localCopy, std::nullopt, shortPath};
    }
    const bool mayDownload = Config().m_isCanDownloadChip;
    Log::Info((mayDownload ? "资源缺失，需要下载：" : "资源缺失，但配置中为散文件不需要下载：") + *shortPath);
    SendEvent(DownloadLogType::NOTEXIST, *shortPath);
    return {localCopy, mayDownload ? shortPath : std::nullopt, shortPath};
}

/// The short path of an archive that is the kit's to provide.
OptionalText BackgroundKit::isNimbraPath(const std::string& fullPath) {
    if (!IsOn()) return {};
    const OptionalText shortPath = getShortPath(fullPath);
    if (!shortPath) {
        Debug("Apk外地址:{}", fullPath);
    } else if (Config().m_isRecordMode) {
        // Record mode only notes the visit. The empty result then sends the original path to the
        // engine, so nothing is downloaded.
        RecordVisitFile(*shortPath);
    } else if (IsListed(*shortPath)) {
        return shortPath;
    }
    return {};
}

// The blocking road.

Ref<engine::Archive> BackgroundKit::NimbraAssetBundle(const std::string& fullPath) {
    if (!IsOn()) return engine::Archive::Open(fullPath);

    const Ref<Stopwatch> stopwatch = Stopwatch::StartNew();
    Debug("Nimbra NimbraAssetBundle:{}", fullPath);
    auto [path, toDownload, shortPath] = toAnalysis(fullPath);
    if (toDownload) {
        // After giving up, the original path is opened in place of the local copy.
        if (!Download(*toDownload)) path = fullPath;
        Debug("Nimbra NimbraAssetBundle download finish,use time:{}, filename:{} ",
              ToText(stopwatch->ElapsedSeconds()), path);
    } else {
        Debug("Nimbra NimbraAssetBundle is exist:{}", path);
    }
    Ref<engine::Archive> archive = engine::Archive::Open(path);
    // The comparison leaves out the fallback to fullPath, whose failure says nothing about the
    // local copy.
    if (!archive && shortPath && path == LocalCopyOf(*shortPath)) DropDamagedCopy(*shortPath);
    return archive;
}

void BackgroundKit::DropDamagedCopy(const std::string& shortPath) const {
    const std::string path = LocalCopyOf(shortPath);
    const OptionalText damage = DamageOf(path);
    if (!damage) return;
    Log::Error("the local copy of {} is damaged, so it is deleted and fetched again at the next load: {}",
               shortPath, *damage);
    // A failed removal matters only if the file is still there; something else may have deleted it
    // in the meantime.
    if (std::remove(files::ToNative(path).c_str()) != 0 && files::IsFile(path))
        Log::Error("cannot delete \"{}\"", path);
}

void BackgroundKit::OnLoadFailed(const std::string& fullPath) const {
    if (!IsOn() || Config().m_isRecordMode) return;
    const OptionalText shortPath = getShortPath(fullPath);
    // Makes the same tests as isNimbraPath, but without recording a visit or logging a path
    // outside the package.
    if (shortPath && IsListed(*shortPath)) DropDamagedCopy(*shortPath);
}

/// False when it has given up.
bool BackgroundKit::Download(const std::string& shortPath) {
    showloading(true);
    // Hides the loading display on every way out, the early returns included.
    const ScopeExit hide([] { RunLogged([] { showloading(false); }); });
    SendEvent(DownloadLogType::DOWNLOAD, shortPath);
    Debug("Nimbra NimbraAssetBundle downloading:{}", AddressOf(shortPath));
    if (!prepareDir(shortPath)) return false;

    // Within BeginBlockingLoad several archives share one deadline, so the second gets only the
    // time that the first has left. Otherwise this download has the full patience to itself.
    const Clock::time_point deadline = loadDeadline_.value_or(Deadline());
    // The file is the test, not the cycle's outcome, so a copy that a background worker moves into
    // place also ends the loop.
    for (int cycle = 0; !files::IsFile(LocalCopyOf(shortPath)); ++cycle) {
        if (cycle == kBlockingCycles || IsOverdue(deadline)) {
            // Deadline minus patience is the moment when the load began, so the logged time covers
            // the whole blocking load and not just this archive.
            const auto loading = Clock::now() - (deadline - blockingPatience);
            Log::Error("gave up downloading {} after {} s", shortPath, SecondsOf(loading));
            return false;
        }
        RunDownloadCycle(shortPath, deadline);
    }
    SendEvent(DownloadLogType::DOWNLOADSUCCESS, shortPath);
    return true;
}

void BackgroundKit::RunDownloadCycle(const std::string& shortPath, Clock::time_point deadline) {
    // Filled by `request` and read by `save`, which runs only after a request has succeeded, so
    // the dereference there finds a value.
    std::optional<http::Response> response;
    const auto request = [&] {
        try {
            return response.emplace(BlockingRequestFor(shortPath, deadline)).Status() == kOk;
        } catch (const IoError&) {
            return false;
        }
    };
    const auto save = [&] {
        const DownloadError result = SavedlByResponse(*response, shortPath, "sync");
        // The file is looked for before the result is judged, since another download may have
        // delivered it while this one failed.
        if (files::IsFile(LocalCopyOf(shortPath))) return true;
        if (result != DownloadError::NONE) showDialog10s(result);
        return false;
    };
    const auto isOver = [deadline] { return IsOverdue(deadline); };
    if (!Persist(request, isOver)) return showDialog10s(DownloadError::NO_NETWORK);
    // A transfer that was cut has no more to give.
    if (!Persist(save, isOver) && !isOver()) showDialog10s(DownloadError::NO_ENOUGH_DISK_SPACE);
}

/// Whatever the server does, the transfer ends by the deadline.
http::Request BackgroundKit::BlockingRequestFor(const std::string& shortPath,
                                                Clock::time_point deadline) const {
    http::Request request = RequestFor(shortPath);
    // Rounded up, so that a remainder of 0.4 ms becomes 1 ms and not zero.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    // If the deadline has just passed, say by 5 ms, the lower bound still gives 1 ms. The clamp
    // needs connectTimeout to be at least 1 ms.
    request.connectTimeout = std::clamp(left, std::chrono::milliseconds(1), request.connectTimeout);
    request.stallTimeout = std::min(left, request.stallTimeout);
    // The timeouts limit single waits; this check is what ends a transfer that keeps delivering
    // slowly, and it also reacts to Interrupt.
    request.isCancelled = [deadline] { return IsOverdue(deadline); };
    return request;
}

void BackgroundKit::showDialog10s(DownloadError cause) {
    const double now = engine::Time::ExactRealTime();
    // The limit is shared by all causes. After a dialog at second 100, one at 130 is dropped and
    // one at 131 is shown; the first is never held back.
    if (m_lastShowDialogTime && now - *m_lastShowDialogTime <= kSecondsBetweenDialogs) return;
    showDialog(static_cast<int>(cause));
    m_lastShowDialogTime = now;
}

// The background road.

Ref<NimbraAssetBundleCreateRequest> BackgroundKit::NimbraAssetBundleAsync(const std::string& fullPath) {
    Debug("Nimbra NimbraAssetBundleAsync:{}", fullPath);
    const auto [path, toDownload, shortPath] = toAnalysis(fullPath);
    const Ref request = new NimbraAssetBundleCreateRequest(*this, path, shortPath, toDownload.has_value());
    // With the kit off there is no file to wait for, so creation begins here. Otherwise it begins
    // at the first isDone that finds the file.
    if (!IsOn()) request->update();
    // A second request for a file that is being fetched waits for the same download. If background
    // downloads are off and none is under way, the request is done at its first poll.
    if (toDownload && isActived && !IsFetching(*toDownload)) DownloadAsync({*toDownload, progress});
    return request;
}

/// Downloads that wait for a retry are dropped while background downloads are off; those under way go on.
bool BackgroundKit::IsFetching(const std::string& shortPath) const {
    const auto found = downloadingDict.find(shortPath);
    if (found == downloadingDict.end()) return false;
    return found->second == Fetch::Running || (found->second == Fetch::Retrying && isActived);
}

void BackgroundKit::DownloadAsync(const Record& record) {
    // Turns away records of an older generation, and any record once background downloads have
    // been stopped.
    if (!IsCurrent(record)) return;
    downloadingDict[record.filename] = Fetch::Running;
    ++downloadingCount;
    Debug("DownloadAsync downloadingCount:{}", downloadingCount);
    Debug("Nimbra NimbraAssetBundleAsync downloading:{}", AddressOf(record.filename));
    try {
        // The kit is never destroyed, so the worker may outlive anything.
        std::thread(&BackgroundKit::OnRespone, this, RequestFor(record.filename), record).detach();
    } catch (const std::system_error& error) {
        Log::Error("nimbra exception when DownloadAsync BeginGetResponse:{}", error.what());
        --downloadingCount;
        // Over is set first because putInReDownloadQueue changes it to Retrying if another attempt
        // is allowed. If not, Over stays and the waiting requests give up.
        downloadingDict[record.filename] = Fetch::Over;
        putInReDownloadQueue(record);
    }
    // Last, so that a script's error cannot leave the download counted but not begun.
    SendEvent(DownloadLogType::DOWNLOAD, record.filename);
}

void BackgroundKit::OnRespone(http::Request request, const Record& record) {
    std::optional<http::Response> response;
    try {
        response.emplace(std::move(request));
    } catch (const http::CancelledError&) {
        return;  // The process is ending.
    } catch (const std::exception& error) {
        Log::Error("nimbra exception when OnRespone:{}", error.what());
    }
    // Posted before the saving starts, so a file that is still being written may no longer be
    // counted.
    actions_.Run([this] { Debug("OnRespone downloadingCount:{}", --downloadingCount); });
    if (response) OnResponeTask(*response, record);

    // The file decides, whatever OnResponeTask met: a copy delivered by the blocking road counts
    // as arrived too.
    const bool arrived = files::IsFile(LocalCopyOf(record.filename));
    if (arrived) Debug("nimbra DownloadAsync complete,assetPath={}", record.filename);
    // The record is captured by value, because the worker's own copy ends with its thread before
    // the action may run.
    actions_.Run([this, record, arrived] { OnDownloadEnded(record, arrived); });
}

void BackgroundKit::OnDownloadEnded(Record record, bool arrived) {
    // Without this test a late worker of an older generation would mark a new download of the same
    // file as over. It must precede the retry, which may set Retrying.
    if (record.progress == progress) downloadingDict[record.filename] = Fetch::Over;
    if (!arrived) putInReDownloadQueue(record);
    SendEvent(arrived ? DownloadLogType::DOWNLOADSUCCESS : DownloadLogType::DOWNLOADFAIL, record.filename);
}

void BackgroundKit::OnResponeTask(http::Response& response, const Record& record) {
    try {
        // Returning here leaves no file, which OnDownloadEnded then treats as a failed attempt.
        if (!prepareDir(record.filename) || response.Status() != kOk) return;
        // The generation keeps an old worker and a new one out of each other's temporary file; for
        // generation 2 the name ends in ".dl.asyn.p2", while the blocking road uses ".dl.sync".
        const std::string suffix = fmt::format("asyn.p{}", record.progress);
        if (SavedlByResponse(response, record.filename, suffix) != DownloadError::NO_ENOUGH_DISK_SPACE)
            return;
        // Posted ahead of OnDownloadEnded's action, and the queue keeps order, so downloads are
        // already off when the retry is considered and the file is not queued again.
        actions_.Run([this, record] {
            if (IsCurrent(record)) isActived = false;
        });
    } catch (const std::exception& error) {
        Log::Error("nimbra exception when OnResponeTask:{}", error.what());
    }
}

void BackgroundKit::putInReDownloadQueue(Record record) {
    if (!IsCurrent(record)) return;
    // The count travels with the record, so it is kept per file: failures 1 and 2 queue it again.
    // The third stops background downloads of all files until ClearAll.
    if (++record.failedCount == kFailuresThatEndDownloads) {
        isActived = false;
        Log::Error("download error,gave up,filename:{}; no more downloads until the scripts restart",
                   record.filename);
        return;
    }
    Log::Error("download error,put in needReDownloadQueue,filename:{}", record.filename);
    downloadingDict[record.filename] = Fetch::Retrying;
    needReDownloadQueue.push_back(std::move(record));
}

void BackgroundKit::Update() {
    if (!IsOn()) return;
    // Retries come before the posted actions, so a download that fails in this frame is taken up
    // in a later one at the earliest.
    UpdateRedownload();
    actions_.MultiThreadRun();
}

void BackgroundKit::UpdateRedownload() {
    redownloadTime += engine::Time::DeltaTime();
    // One file is taken per interval, so three waiting files need at least three seconds to be
    // started again.
    if (redownloadTime < kSecondsBetweenRetries) return;
    redownloadTime = 0;

    const std::size_t waiting = needReDownloadQueue.size();
    Debug("UpdateRedownload do, needReDownloadQueue.Count:{},downloadingCount:{} isActived:{}", waiting,
          downloadingCount, ToText(isActived));
    // With 2 waiting, 1 under way and downloads allowed, this sends
    // "OnNimbraDownloadSyncStatus|2;1;1". It is sent at each interval, even when nothing waits.
    Send(fmt::format("OnNimbraDownloadSyncStatus|{};{};{:d}", waiting, downloadingCount, isActived));
    if (needReDownloadQueue.empty()) return;  // Not `waiting`: the script may have called ClearAll.
    // Taken out of the queue before DownloadAsync, which may append to the same queue if its
    // thread cannot start.
    const Record oldest = std::move(needReDownloadQueue.front());
    needReDownloadQueue.pop_front();
    DownloadAsync(oldest);
}

void BackgroundKit::ClearAll() {
    if (!IsOn()) return;
    // Running workers are not stopped. Their records carry the old number, so they are not
    // retried, though a file that they deliver can still be used. downloadingCount is left alone
    // because their posted actions still lower it.
    ++progress;
    needReDownloadQueue.clear();
    downloadingDict.clear();
    isActived = true;
}

void BackgroundKit::ClearDownloadDir(const std::string& path) {
    Utils::DeleteFolder(path);
}

// Saving, for both roads.

/// Temporary files have a directory of their own, so that nobody who polls can meet one.
std::string BackgroundKit::TemporaryFolder() const {
    return SavePath() + "-downlaod";
}

std::string BackgroundKit::TemporaryBaseOf(const std::string& shortPath) const {
    return TemporaryFolder() + shortPath;
}

bool BackgroundKit::prepareDir(const std::string& shortPath) {
    if (kit::MakeDir(files::FolderOf(TemporaryBaseOf(shortPath))) &&
        kit::MakeDir(files::FolderOf(LocalCopyOf(shortPath)))) {
        return true;
    }
    Log::Error("{}:make dir failed", shortPath);
    PostException(shortPath, "make dir failed");
    return false;
}

BackgroundKit::DownloadError BackgroundKit::SavedlByResponse(http::Response& response,
                                                             const std::string& shortPath,
                                                             const std::string& suffix) {
    // Separates a failure before the file was whole and checked, which is reported as an error,
    // from a failed move afterwards.
    bool filled = false;
    try {
        kit::TemporaryFile file(TemporaryBaseOf(shortPath) + ".dl." + suffix);
        file.Fill(response);
        // Bytes of the right length may still be an error page, or another file: the server's fault.
        if (const OptionalText damage = DamageOf(file.OwnPath()))
            throw IoError("the download is damaged: {}", *damage);
        filled = true;
        file.MoveTo(LocalCopyOf(shortPath));
    } catch (const IoError& error) {
        // A move that fails has most likely lost the race against another download of the same archive.
        if (!filled) Log::Error("{}:{}", shortPath, error.what());
        PostException(shortPath, error.what());
        if (!filled) return SaveFailureOf(error);
    }
    // Also reached after a failed move, so NONE does not prove that the local copy exists; both
    // roads look for the file themselves.
    return DownloadError::NONE;
}

/// A body that came short is the network's fault: the download is tried again like one that was refused.
/// Only the device's own failures stop the background downloads.
BackgroundKit::DownloadError BackgroundKit::SaveFailureOf(const IoError& error) {
    return dynamic_cast<const kit::DiskError*>(&error) ? DownloadError::NO_ENOUGH_DISK_SPACE
                                                       : DownloadError::NO_NETWORK;
}

void BackgroundKit::PostException(const std::string& shortPath, const std::string& reason) {
    // The event waits for an Update on the main thread, even when the blocking road reports it.
    // The text is joined now, since the references may be gone by then.
    actions_.Run([this, message = shortPath + ":" + reason] {
        SendEvent(DownloadLogType::DOWNLOADEXCEPTION, message);
    });
}

}  // namespace Telvar
