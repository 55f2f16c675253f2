/*
 * Downloads one file to disk in a blocking call, asking only for the bytes that are not there yet.
 * Run waits for its turn on the path, Transfer prepares the file and learns the size, and Fetch
 * has Receive stream the body through Append, which publishes progress in the shared
 * TransferState. Stops are noticed by polling that state. Inside, failures travel as exceptions;
 * Run and Fetch turn them into an error code with a message and return false.
 */
#include "host/resources/patch_transfer.h"

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <set>

#include "base/files.h"
#include "base/log.h"
#include "base/ref.h"
#include "base/scope.h"

namespace Telvar {
namespace {

using enum UpdateErrorCode;

constexpr std::chrono::milliseconds TIME_OUT_DURATION{10'000};
constexpr std::size_t kBlockSize = 4096;
constexpr std::int64_t kLargestFile = std::numeric_limits<std::int32_t>::max();
constexpr int kPartialContent = 206;

/// Transfers into one file take turns: after a restart, that of the old scripts may still be winding down.
class BusyFiles {
public:
    // The insertion is both the test and the claim, made under the lock, so of several waiters
    // only one gets the path. A thread that claims a path it already holds would wait forever.
    void Claim(const std::string& path) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return paths_.insert(path).second; });
    }

    void Release(const std::string& path) {
        const std::lock_guard lock(mutex_);
        paths_.erase(path);
        // Waiters for different paths share one condition variable, so all are woken; waking a
        // single one could pick a thread whose path is still taken.
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> paths_;
};

http::Request RequestFor(const std::string& url, std::function<bool()> isCancelled) {
    return {.url = url,
            .connectTimeout = TIME_OUT_DURATION,
            .stallTimeout = TIME_OUT_DURATION,
            .isCancelled = std::move(isCancelled)};
}

/// Where in the file the body belongs. A server that knows no ranges sends the whole file.
std::int64_t StartOfBody(const http::Response& response, http::ByteRange wanted) {
    response.RequireSuccess();
    // With 1000 of 5000 bytes on disk, bytes 1000 to 4999 are wanted. A partial answer must begin
    // at 1000 and may end early, but not past 4999; any other success counts as the whole file
    // from 0.
    if (response.Status() != kPartialContent) return 0;
    const std::optional<http::ByteRange> sent = response.ContentRange();
    if (!sent || sent->first != wanted.first || sent->last > wanted.last) {
        throw IoError("the server sent another range than bytes {} to {}", wanted.first, wanted.last);
    }
    return wanted.first;
}

}  // namespace

void TransferState::SetError(UpdateErrorCode code, OptionalText message) {
    const std::lock_guard lock(mutex_);
    // The message is stored before the code, so that a reader who sees the new code does not fetch
    // the previous message.
    errorMessage = std::move(message);
    error = code;
}

OptionalText TransferState::ErrorMessage() const {
    const std::lock_guard lock(mutex_);
    return errorMessage;
}

// state_ must be initialised first, since the other members read it. The stop counter is noted
// here and not in Run, so a stop that comes while Run still waits for the path also counts.
PatchTransfer::PatchTransfer(std::shared_ptr<TransferState> state, Order order)
    : state_(std::move(state)),
      order_(std::move(order)),
      stopsBefore_(state_->stops),
      number_(++state_->transfers) {}

bool PatchTransfer::Run() {
    Immortal<BusyFiles>().Claim(order_.path);
    // Runs after Transfer has returned and its file object is gone, so the next claimant does not
    // share the open file.
    const ScopeExit release([this] { Immortal<BusyFiles>().Release(order_.path); });
    try {
        return Transfer();
    } catch (const http::CancelledError&) {
        // Fetch handles its own cancellations, so this one comes from the size query, and the
        // message reports 0 of 0 bytes.
        return FailOnSize();
    } catch (const std::exception& error) {
        return Fail(DownloadOtherError, error.what());
    }
}

std::int64_t PatchTransfer::QueryLength(TransferState& state, const std::string& url,
                                        std::function<bool()> isCancelled) {
    http::Request request = RequestFor(url, std::move(isCancelled));
    request.method = http::Method::Head;
    try {
        const http::Response response(std::move(request));
        response.RequireSuccess();
        if (const std::optional<std::int64_t> length = response.Length()) return *length;
        throw IoError("the server did not give the file's length");
    } catch (const http::CancelledError&) {
        // Passed on instead of being recorded as a size error, so that the caller decides how a
        // stop is reported.
        throw;
    } catch (const Error& error) {
        state.SetError(GetFileSizeError, url + " | " + error.what());
        return -1;
    }
}

bool PatchTransfer::Transfer() {
    // Must come before the file is opened: it creates the folder and removes an old file that is
    // not to be continued.
    PrepareFile();
    files::OpenFile file(order_.path, files::OpenFile::Mode::UpdateOrCreate);
    // A reference, so that a size learned from the server also reaches Receive, Append and the
    // error messages.
    std::int64_t& size = order_.size;
    if (size == 0) {
        size = QueryLength(*state_, order_.url, [this] { return IsStopped(); });
        // The error is set, and a script may have seen and reset it by now: it must not be set again.
        if (size < 0) return false;
    }
    // A script may also pass on the -1 of a query of its own, whose error says more.
    if (size < 0) return state_->error == Normal && Fail(GetFileSizeError, "the size is not known");
    if (size > kLargestFile) throw ArgumentError("the file has 2 GiB or more");

    have_ = file.Length();
    Log::Info("DownloadV2:fileLen = {}", have_);
    Log::Info("DownloadV2:size = {}", size);
    // With enough bytes on disk no body is requested. Fetch therefore starts with have_ below
    // size, which keeps its byte range from being empty.
    return have_ >= size || Fetch(file);
}

void PatchTransfer::PrepareFile() const {
    const std::string& path = order_.path;
    if (!Contains(path, "/")) throw ArgumentError("the path \"{}\" has no folder", path);
    files::CreateFolders(files::FolderOf(path) + "/");
    if (files::IsFile(path)) {
        Log::Info("DownloadV2:file exist");
        Log::Info(order_.cleanOldFile ? "DownloadV2:清理缓存文件" : "DownloadV2:断点续传，不删除旧文件");
        if (order_.cleanOldFile) std::filesystem::remove(files::ToNative(path));
    }
    Log::Info(files::IsFile(path) ? "DownloadV2:文件存在，直接打开" : "DownloadV2:文件不存在，创建");
}

bool PatchTransfer::Fetch(files::OpenFile& file) {
    try {
        Receive(file);
    } catch (const http::CancelledError&) {
        // Both of these only end the transfer early.
    } catch (const http::CutBodyError&) {
    } catch (const http::RefusedBodyError& error) {
        return Fail(DownLoadSizeError, error.what());
    } catch (const Error& error) {
        return Fail(DownLoadFileError, error.what());
    }
    // The byte count decides, not the way the transfer ended. A stop or a cut connection leaves it
    // short and fails; a stop after the last byte was written still succeeds.
    return have_ == order_.size || FailOnSize();
}

void PatchTransfer::Receive(files::OpenFile& file) {
    // Both ends are inclusive, hence the minus one: 1000 of 5000 bytes gives 1000 to 4999.
    const http::ByteRange wanted{have_, order_.size - 1};
    http::Request request = RequestFor(order_.url, [this] { return IsStopped(); });
    request.range = wanted;
    http::Response response(std::move(request));

    // What is on disk is given up only for a body that really comes, and no more of it than is missing.
    const std::int64_t from = StartOfBody(response, wanted);
    std::optional<std::int64_t> start = from;
    // The limit depends on where the body starts: 4000 bytes for a body that continues at 1000 of
    // 5000, and 5000 for one that starts over.
    const http::BodyLimit limit{
        .most = order_.size - from, .needsLength = false, .folder = files::FolderOf(order_.path)};
    try {
        response.ReadBody(
            [&](ByteView bytes) {
                // Runs for the first bytes only, as the exchange empties `start`. If the server
                // sends the whole file, have_ falls from 1000 to 0 here; if it continues, it stays
                // at 1000.
                if (start) file.Truncate(have_ = *std::exchange(start, std::nullopt));
                Append(file, bytes);
            },
            limit);
    } catch (const http::RefusedBodyError&) {
        // Bytes past the end: it is not the file that was meant, and must not pass for it in the next call.
        if (!start) file.Truncate(have_ = 0);
        throw;
    }
}

void PatchTransfer::Append(files::OpenFile& file, ByteView bytes) {
    constexpr auto kRelaxed = std::memory_order_relaxed;
    while (!bytes.empty()) {
        // Looked at before each block, so a stop takes effect within a large chunk: 10000 bytes
        // are written as 4096, 4096 and 1808.
        if (IsStopped()) throw http::CancelledError("the transfer was closed");
        const ByteView block = bytes.first(std::min(bytes.size(), kBlockSize));
        file.Write(block);
        bytes = bytes.subspan(block.size());
        have_ += std::ssize(block);

        const float ratio = static_cast<float>(have_) / static_cast<float>(order_.size);
        // Each value is stored on its own without ordering, so a reader may see the count of one
        // block beside the ratio of another.
        state_->total_download_size.store(order_.size, kRelaxed);
        state_->cur_downloaded_size.store(have_, kRelaxed);
        state_->download_size.store(have_, kRelaxed);
        state_->current_process_ratio.store(ratio, kRelaxed);
        state_->download_ratio.store(ratio, kRelaxed);
    }
}

bool PatchTransfer::IsStopped() const {
    return state_->isStop || state_->stops != stopsBefore_;
}

bool PatchTransfer::Fail(UpdateErrorCode code, std::string_view reason) const {
    // A stopped transfer stays silent once a newer one has started, because the error in the
    // shared state then belongs to the newer one. If it was stopped but not replaced, it still
    // reports.
    const bool isSuperseded = IsStopped() && state_->transfers != number_;
    if (!isSuperseded) state_->SetError(code, fmt::format("{} | {}", order_.url, reason));
    return false;
}

bool PatchTransfer::FailOnSize() const {
    return Fail(DownLoadSizeError, fmt::format("download size: {}\ttotal size: {}", have_, order_.size));
}

}  // namespace Telvar
