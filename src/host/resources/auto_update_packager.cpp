#include "host/resources/auto_update_packager.h"

#include <unistd.h>

#include <array>
#include <system_error>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "host/core/telvar_lua_dll.h"

namespace Telvar {
namespace {

constexpr int kMerged = 1;

class Merge {
public:
    Merge(const std::string& targetDir, const std::string& srcZtp)
        : targetDir_(TelvarLuaDLL::PackagePath(targetDir)), srcZtp_(TelvarLuaDLL::PackagePath(srcZtp)) {
        Log::Info("开始合包:\n targetDir: {}\n srcZtp: {}", targetDir_, srcZtp_);
    }

    int Run() const { return TelvarLuaDLL::zt_ZTP_PackagePatch(targetDir_.c_str(), srcZtp_.c_str()); }

    /// On the thread that ran it.
    static std::string DescribeFailure() {
        std::array<char, 2048> text{};
        const int number = TelvarLuaDLL::zt_ZTP_PackageGetLastError(text.data(), text.size());
        return fmt::format("nErr: {}sErr:{}", number, ToValidUtf8(text.data()));
    }

    /// None for success.
    OptionalText RunOnWorker() const {
        try {
            const int result = Run();
            if (result == kMerged) return std::nullopt;
            return fmt::format("合并补丁出错,ret:{} {}", result, DescribeFailure());
        } catch (const std::exception& error) {
            return fmt::format("合并补丁出错,{}", error.what());
        }
    }

private:
    std::string targetDir_;
    std::string srcZtp_;
};

}  // namespace

void AutoUpdatePackager::Init() {
    state_->isStop = false;
    state_->error = UpdateErrorCode::Normal;
}

void AutoUpdatePackager::Close() {
    state_->isStop = true;
    ++state_->stops;
}

std::int64_t AutoUpdatePackager::GetFileLength(const std::string& url) {
    return PatchTransfer::QueryLength(*state_, url);
}

void AutoUpdatePackager::DownloadV2(const std::string& url, std::int64_t size, const std::string& dir,
                                    callbackFun callback, OptionalText cmd, bool cleanOldFile) {
    Log::Info("DownloadV2 : url={}", url);
    Log::Info("DownloadV2 : size={}", size);
    Log::Info("DownloadV2 : cleanOldFile={}", ToText(cleanOldFile));
    state_->total_download_size = state_->cur_downloaded_size = 0;

    PatchTransfer transfer(state_, {url, size, dir, cleanOldFile});
    std::thread([transfer, cmd, ticket = outcomes_.Expect(std::move(callback))]() mutable {
        if (transfer.Run()) ticket.Deliver({cmd});
    }).detach();
}

void AutoUpdatePackager::Download(const std::string& url, std::int64_t size, const std::string& dir,
                                  callbackFun callback, OptionalText cmd) {
    DownloadV2(url, size, dir, std::move(callback), std::move(cmd), true);
}

int AutoUpdatePackager::PackagePatch(const std::string& targetDir, const std::string& srcZtp) {
    const int result = Merge(targetDir, srcZtp).Run();
    if (result != kMerged) Log::Error("合并补丁出错,{}", Merge::DescribeFailure());
    return result;
}

int AutoUpdatePackager::PackagePatchV2(const std::string& targetDir, const std::string& srcZtp,
                                       callbackFun callback, OptionalText cmdSucc, OptionalText cmdFail) {
    const Merge merge(targetDir, srcZtp);
    const auto ticket = outcomes_.Expect(std::move(callback));
    try {
        std::thread([merge, ticket, cmdSucc, cmdFail] {
            const OptionalText failure = merge.RunOnWorker();
            if (failure) Log::Error(*failure);
            ticket.Deliver({failure ? cmdFail : cmdSucc, failure});
        }).detach();
    } catch (const std::system_error&) {
        ticket.Deliver({cmdFail, "合并补丁出错"});
    }
    return 0;
}

void AutoUpdatePackager::SetCallback(callbackFun callback, OptionalText cmd, OptionalText err) {
    outcomes_.Expect(std::move(callback)).Deliver({std::move(cmd), std::move(err)});
}

void AutoUpdatePackager::RunCallback() {
    const auto taken = outcomes_.Take();
    if (!taken) return;
    const auto& [mCallback, outcome] = *taken;
    if (!mCallback || !outcome.mCmd) return;
    if (outcome.mCallbackErrorMsg)
        Log::Error("RunCallback error:{} cmd:{}", *outcome.mCallbackErrorMsg, *outcome.mCmd);
    mCallback(outcome.mCmd);
}

void AutoUpdatePackager::RemoveFile(const std::string& path) {
    if (unlink(files::ToNative(path).c_str()) == 0 || errno == ENOENT) return;
    throw IoError("cannot delete \"{}\": {}", path, std::generic_category().message(errno));
}

}  // namespace Telvar
