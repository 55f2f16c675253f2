#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/http.h"
#include "base/open_file.h"
#include "base/text.h"

namespace Telvar {

/// What went wrong with an update's download.
enum class UpdateErrorCode {
    Normal,             ///< Nothing.
    GetFileSizeError,   ///< The server did not tell the file's size.
    DownLoadFileError,  ///< The download failed.
    DownLoadSizeError,  ///< The transfer ended short of the expected size, or beyond it, or was stopped.
    DownloadOtherError  ///< Anything else that went wrong in the transfer.
};

/// What an AutoUpdatePackager shares with its workers.
class TransferState {
public:
    /// The bytes of the file after the last block written.
    std::atomic<std::int64_t> cur_downloaded_size = 0;
    std::atomic<std::int64_t> download_size = 0;
    std::atomic<std::int64_t> total_download_size = 0;  ///< The size that the file is expected to have.
    std::atomic<float> current_process_ratio = 0;       ///< The part of the file that is there, from 0 to 1.
    std::atomic<float> download_ratio = 0;

    std::atomic<bool> isStop = false;
    std::atomic<int> stops = 0;      ///< Tells a transfer of a stop that was taken back before it looked.
    std::atomic<int> transfers = 0;  ///< How many have been started.

    /// Whoever sees the error also finds its message.
    std::atomic<UpdateErrorCode> error = UpdateErrorCode::Normal;
    void SetError(UpdateErrorCode code, OptionalText message);
    OptionalText ErrorMessage() const;

private:
    mutable std::mutex mutex_;
    OptionalText errorMessage;
};

/// One download into a file, which goes on from whatever part of it is already there. The file never holds
/// anything but the beginning of what the server sent, and no more than the expected size.
class PatchTransfer {
public:
    struct Order {
        std::string url;
        std::int64_t size;  ///< 0: ask the server.
        std::string path;
        bool cleanOldFile;
    };

    PatchTransfer(std::shared_ptr<TransferState> state, Order order);

    /// Blocks. True when the file is complete; otherwise the state has the error.
    bool Run();

    /// Asks the server. -1, and the error in the state, when it does not say.
    static std::int64_t QueryLength(TransferState& state, const std::string& url,
                                    std::function<bool()> isCancelled = {});

private:
    bool Transfer();
    void PrepareFile() const;
    bool Fetch(files::OpenFile& file);
    void Receive(files::OpenFile& file);
    void Append(files::OpenFile& file, ByteView bytes);
    bool IsStopped() const;
    bool Fail(UpdateErrorCode code, std::string_view reason) const;
    bool FailOnSize() const;

    std::shared_ptr<TransferState> state_;
    Order order_;
    int stopsBefore_;
    int number_;
    std::int64_t have_ = 0;
};

}  // namespace Telvar
