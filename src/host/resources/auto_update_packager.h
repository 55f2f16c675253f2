#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/hand_off.h"
#include "host/resources/patch_transfer.h"

namespace Telvar {

/// The scripts' means of updating themselves: it downloads a patch and merges it into a folder's resource
/// package, one thing at a time, on workers. Scripts poll it: the progress, CheckError, and RunCallback for
/// the command of whatever has finished. A transfer stops when its object goes; a merge runs to its end.
class AutoUpdatePackager : public RefCounted {
public:
    using callbackFun = Delegate<void(OptionalText), struct callbackFunTag>;

    /// An updater with nothing to do yet.
    AutoUpdatePackager() = default;
    ~AutoUpdatePackager() override { Close(); }

    /// Takes back Close, for the next transfer, and clears the error code.
    void Init();
    bool IsRun() const { return !state_->isStop; }  ///< False from Close until Init.

    /// A running transfer stops, with DownLoadSizeError.
    void Close();

    /// What went wrong last; Normal when nothing did.
    UpdateErrorCode CheckError() const { return state_->error; }
    /// What went wrong last, in words.
    OptionalText GetErrorMessage() const { return state_->ErrorMessage(); }
    /// Forgets what went wrong.
    void ResetError() { state_->SetError(UpdateErrorCode::Normal, {}); }

    /// Blocks. -1 and GetFileSizeError on failure.
    std::int64_t GetFileLength(const std::string& url);

    /// Downloads into the file `dir`; a size of 0 asks the server. Success hands `cmd` back. A failure only
    /// sets the error, and leaves the partial file for a call without `cleanOldFile` to go on from.
    void DownloadV2(const std::string& url, std::int64_t size, const std::string& dir, callbackFun callback,
                    OptionalText cmd, bool cleanOldFile);
    /// As DownloadV2 with `cleanOldFile`: it starts again from nothing.
    void Download(const std::string& url, std::int64_t size, const std::string& dir, callbackFun callback,
                  OptionalText cmd);

    TransferState& Progress() const { return *state_; }
    /// Sets the bytes downloaded so far, as the progress shows them.
    void setDownloadSize(std::int64_t size) { state_->download_size = size; }
    /// The bytes downloaded so far.
    std::int64_t GetCurrDownloadSize() const { return state_->download_size; }
    /// Sets the share downloaded so far, from 0 to 1.
    void setDownloadRatio(float ratio) { state_->download_ratio = ratio; }
    /// The share downloaded so far, from 0 to 1.
    float GetDownloadRatio() const { return state_->download_ratio; }

    /// Blocks. 1 is success; a failure is logged. The new files are seen after the next restart.
    int PackagePatch(const std::string& targetDir, const std::string& srcZtp);

    /// The same on a worker, which hands back one of the two commands. Gives 0.
    int PackagePatchV2(const std::string& targetDir, const std::string& srcZtp, callbackFun callback,
                       OptionalText cmdSucc, OptionalText cmdFail);

    /// Hands a command back by hand.
    void SetCallback(callbackFun callback, OptionalText cmd, OptionalText err);

    /// If a command has been handed back, logs its error text and calls its callback.
    void RunCallback();

    /// A missing file is no error.
    void RemoveFile(const std::string& path);

private:
    struct Outcome {
        OptionalText mCmd;
        OptionalText mCallbackErrorMsg;
    };

    std::shared_ptr<TransferState> state_ = std::make_shared<TransferState>();
    HandOff<callbackFun, Outcome> outcomes_;
};

}  // namespace Telvar
