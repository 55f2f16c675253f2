#pragma once

#include <chrono>
#include <deque>
#include <unordered_set>

#include "base/ref.h"
#include "host/resources/kit/action_queue.h"
#include "host/resources/kit/download_kit.h"

namespace Telvar {

class BackgroundKit;

/// An archive on its way: first its file, when that has to be fetched, then the engine's creation.
class NimbraAssetBundleCreateRequest final : public RefCounted {
public:
    /// Asking is what advances it. While its file does not come it stays pending, until the kit begins a
    /// new generation; then it is done without an archive.
    bool isDone();

    /// Empty until it is done, and when it has failed.
    Ref<engine::Archive> assetBundle() const;

    /// Empty while the file is missing.
    const Ref<engine::ArchiveRequest>& request() const { return request_; }

private:
    friend BackgroundKit;

    NimbraAssetBundleCreateRequest(const BackgroundKit& kit, std::string path, bool needsDownload);
    bool isExists() const;
    bool update();

    const BackgroundKit& kit_;
    const int progress;  ///< The generation that it belongs to.
    const std::string assetpath;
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

    /// Blocks for as long as a download takes. Empty when the archive cannot be opened.
    Ref<engine::Archive> NimbraAssetBundle(const std::string& fullPath);

    /// Returns at once. A download that fails is tried again, and never fails the request.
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
    };

    /// One archive's background download, through all its attempts.
    struct NimbraAssetBundleCreateRequestDownload {
        std::string filename;
        int progress;
        int failedCount = 0;
    };
    using Record = NimbraAssetBundleCreateRequestDownload;

    AssetBundleHelper toAnalysis(const std::string& fullPath);
    OptionalText isNimbraPath(const std::string& fullPath);

    bool Download(const std::string& shortPath);
    void RunDownloadCycle(const std::string& shortPath, std::chrono::steady_clock::time_point lastStart);
    void showDialog10s(DownloadError cause);

    bool IsCurrent(const Record& record) const { return isActived && record.progress == progress; }
    void DownloadAsync(const Record& record);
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

    int progress = 1;       ///< The current generation.
    bool isActived = true;  ///< Background downloads are allowed.
    int downloadingCount = 0;
    std::unordered_set<std::string> downloadingDict;  ///< What this generation has begun to fetch.
    std::deque<Record> needReDownloadQueue;
    float redownloadTime = 0;
    std::optional<double> m_lastShowDialogTime;
    ActionQueue actions_;
};

}  // namespace Telvar
