#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <unordered_map>

#include "base/ref.h"
#include "base/scope.h"
#include "host/resources/kit/action_queue.h"
#include "host/resources/kit/download_kit.h"

namespace Telvar {

class BackgroundKit;

/// An archive on its way: first its file, when that has to be fetched, then the engine's creation.
class NimbraAssetBundleCreateRequest final : public RefCounted {
public:
    /// Asking is what advances it. While its file does not come it stays pending, until the kit gives up on
    /// the file or begins a new generation; then it is done without an archive.
    bool isDone();

    /// Empty until it is done, and when it has failed.
    Ref<engine::Archive> assetBundle() const;

    /// Empty while the file is missing.
    const Ref<engine::ArchiveRequest>& request() const { return request_; }

    /// Still without its file, which the next generation will not fetch for it.
    bool WaitsForItsFile() const { return isNeedDownload && !request_; }

private:
    friend BackgroundKit;

    NimbraAssetBundleCreateRequest(const BackgroundKit& kit, std::string path, OptionalText shortPath,
                                   bool needsDownload);
    bool isExists() const;
    bool update();
    bool HasGivenUp() const;

    const BackgroundKit& kit_;
    const int progress;  ///< The generation that it belongs to.
    const std::string assetpath;
    const OptionalText shortPath;  ///< Of an archive that the kit provides, whose local copy `assetpath` is.
    const bool isNeedDownload;
    Ref<engine::ArchiveRequest> request_;
};

/// The download kit from its second version on. Every archive is opened through it; one that is listed and
/// missing is fetched first. While the kit is off, paths go to the engine as they are.
///
/// All of this is for the main thread. Workers only write files and post actions.
class BackgroundKit : public DownloadKit {
public:
    using NimbraAssetBundleCreateRequest = Telvar::NimbraAssetBundleCreateRequest;

    using Clock = std::chrono::steady_clock;
    using BlockingLoad = ScopedValue<std::optional<Clock::time_point>>;

    /// Blocks while a download takes, for `blockingPatience` at most. Empty when the archive cannot be
    /// opened. A local copy that is no archive is deleted, so that the next load fetches it again.
    Ref<engine::Archive> NimbraAssetBundle(const std::string& fullPath);

    /// An asset of the archive has failed to load. Its local copy is read whole, and deleted when an entry
    /// is damaged, so that the next load fetches it again.
    void OnLoadFailed(const std::string& fullPath) const;

    /// The blocking opens until this ends are one load: they give up together, `blockingPatience` after the
    /// outermost began.
    BlockingLoad BeginBlockingLoad() { return {loadDeadline_, loadDeadline_.value_or(Deadline())}; }

    /// The process is to end: a blocking download gives up at once, and none begins. Safe in a signal
    /// handler.
    static void Interrupt() noexcept { interrupted_ = true; }

    /// Returns at once. A download that fails, or brings no sound archive, is tried again, up to its third
    /// failure; then the kit gives up, and so do the requests that wait for it.
    Ref<NimbraAssetBundleCreateRequest> NimbraAssetBundleAsync(const std::string& fullPath);

    /// The frame step: retries, the status event, and what the workers have posted.
    void Update();

    /// Begins a new generation: waiting requests give up, and background downloads are allowed again.
    void ClearAll();

    /// Deletes all that the directory holds. Throws IoError.
    static void ClearDownloadDir(const std::string& path);

    /// Where downloads are written until they are whole. Any thread.
    std::string TemporaryFolder() const;

protected:
    using DownloadKit::DownloadKit;

private:
    friend NimbraAssetBundleCreateRequest;

    enum class DownloadError { NONE, NO_ENOUGH_DISK_SPACE, NO_NETWORK, NEEDREDOWNLOAD };

    /// What must happen to open an archive.
    struct AssetBundleHelper {
        std::string assetPath;
        OptionalText whenNeedDownloadIsShortPathElseNULL;
        OptionalText shortPath;  ///< Of an archive that the kit provides: `assetPath` is its local copy.
    };

    /// Where an archive's background download of this generation stands.
    enum class Fetch { Running, Retrying, Over };

    /// One archive's background download, through all its attempts.
    struct NimbraAssetBundleCreateRequestDownload {
        std::string filename;
        int progress;
        int failedCount = 0;
    };
    using Record = NimbraAssetBundleCreateRequestDownload;

    AssetBundleHelper toAnalysis(const std::string& fullPath);
    OptionalText isNimbraPath(const std::string& fullPath);

    /// Deletes a local copy that does not read whole.
    void DropDamagedCopy(const std::string& shortPath) const;

    Clock::time_point Deadline() const { return Clock::now() + blockingPatience; }
    static bool IsOverdue(Clock::time_point deadline) { return interrupted_ || Clock::now() >= deadline; }
    bool Download(const std::string& shortPath);
    void RunDownloadCycle(const std::string& shortPath, Clock::time_point deadline);
    http::Request BlockingRequestFor(const std::string& shortPath, Clock::time_point deadline) const;
    void showDialog10s(DownloadError cause);

    bool IsCurrent(const Record& record) const { return isActived && record.progress == progress; }
    bool IsFetching(const std::string& shortPath) const;
    void DownloadAsync(const Record& record);
    void OnDownloadEnded(Record record, bool arrived);
    void putInReDownloadQueue(Record record);
    void UpdateRedownload();

    // Any thread.
    void OnRespone(http::Request request, const Record& record);
    void OnResponeTask(http::Response& response, const Record& record);
    std::string TemporaryBaseOf(const std::string& shortPath) const;
    bool prepareDir(const std::string& shortPath);
    DownloadError SavedlByResponse(http::Response& response, const std::string& shortPath,
                                   const std::string& suffix);
    static DownloadError SaveFailureOf(const IoError& error);
    void PostException(const std::string& shortPath, const std::string& reason);

    static_assert(std::atomic<bool>::is_always_lock_free);
    static inline std::atomic<bool> interrupted_ = false;

    int progress = 1;       ///< The current generation.
    bool isActived = true;  ///< Background downloads are allowed.
    int downloadingCount = 0;
    std::unordered_map<std::string, Fetch> downloadingDict;  ///< What this generation has begun to fetch.
    std::deque<Record> needReDownloadQueue;
    std::optional<Clock::time_point> loadDeadline_;  ///< Of the blocking load under way.
    float redownloadTime = 0;
    std::optional<double> m_lastShowDialogTime;
    ActionQueue actions_;
};

}  // namespace Telvar
