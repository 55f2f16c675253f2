#include "host/resources/auto_update_packager.h"

#include <thread>

#include "base/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

using enum UpdateErrorCode;

class PatchDownload : public EngineTest {
protected:
    PatchDownload() {
        for (int i = 0; content.size() < 10'000; ++i) content += std::to_string(i);
        content.resize(10'000);
        server.Serve("/patch", content);
    }

    void Start(std::int64_t size = 10'000, bool clean = false) {
        packager->Init();
        packager->DownloadV2(url, size, path, note, "done", clean);
    }

    template <class Condition>
    void PollUntil(Condition reached) {
        while (!reached()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            packager->RunCallback();
        }
    }

    /// Normal exactly when the command was handed back.
    UpdateErrorCode Outcome() {
        PollUntil([this] { return !commands.empty() || packager->CheckError() != Normal; });
        EXPECT_EQ(std::exchange(commands, ""), packager->CheckError() == Normal ? "done" : "");
        return packager->CheckError();
    }

    UpdateErrorCode Download(std::int64_t size = 10'000, bool clean = false) {
        Start(size, clean);
        return Outcome();
    }

    void StartAndStall() {
        server.Misbehave(Fault::Stall, 1);
        Start();
        PollUntil([this] { return packager->Progress().cur_downloaded_size == 5000; });
    }

    std::string OnDisk() const { return files::ReadText(path); }

    LoopbackServer server;
    std::string content, commands;
    std::string url = server.Url("/patch"), path = folder / "new/patch";
    Ref<AutoUpdatePackager> packager = MakeRef<AutoUpdatePackager>();
    const AutoUpdatePackager::callbackFun note = [this](OptionalText command) { commands += *command; };
};

TEST_F(PatchDownload, AsksOnlyForWhatIsMissing) {
    EXPECT_EQ(Download(0), Normal);
    EXPECT_EQ(packager->GetCurrDownloadSize(), 10'000);
    EXPECT_EQ(packager->GetDownloadRatio(), 1);
    EXPECT_EQ(Download(), Normal);
    folder.Write("new/patch", content.substr(0, 4000));
    EXPECT_EQ(Download(), Normal);
    EXPECT_EQ(OnDisk(), content);
    folder.Write("new/patch", "stale");
    EXPECT_EQ(Download(10'000, true), Normal);
    EXPECT_EQ(OnDisk(), content);

    std::string asked;
    for (const auto& request : server.Requests()) asked += request.method + " " + request.range + ";";
    EXPECT_EQ(asked, "HEAD ;GET 0-9999;GET 4000-9999;GET 0-9999;");
}

TEST_F(PatchDownload, NoFaultOfTheServerCorruptsTheFile) {
    const std::tuple<Fault, std::int64_t, UpdateErrorCode> kCases[] = {
        {Fault::NotFound, 0, GetFileSizeError},
        {Fault::NotFound, 10'000, DownLoadFileError},
        {Fault::ServerError, 10'000, DownLoadFileError},
        {Fault::Refused, 0, GetFileSizeError},
        {Fault::Refused, 10'000, DownLoadFileError},
        {Fault::CutBody, 10'000, DownLoadSizeError},
        {Fault::EmptyBody, 10'000, DownLoadSizeError},
        {Fault::NoLength, 0, GetFileSizeError},
        {Fault::NoLength, 10'000, Normal},
        {Fault::IgnoredRange, 10'000, Normal},
        {Fault::IgnoredRange, 9000, DownLoadSizeError},
        {Fault::WrongRange, 10'000, DownLoadFileError},
        {Fault::BadRange, 10'000, DownLoadFileError},
        {Fault::None, 12'000, DownLoadSizeError},
        {Fault::None, -1, GetFileSizeError},
        {Fault::None, 1LL << 31, DownloadOtherError},
        {Fault::Stall, 10'000, DownLoadFileError},
        // Bodies without end: refused before their first byte, or thrown away at the first byte too many.
        {Fault::EndlessChunks, 10'000, DownLoadSizeError},
        {Fault::EndlessBody, 10'000, DownLoadSizeError},
        {Fault::HugeLength, 10'000, DownLoadSizeError},
        {Fault::HugeLength, 0, DownloadOtherError},
        {Fault::Overlong, 10'000, DownLoadSizeError},
    };
    for (const auto& [fault, size, error] : kCases) {
        SCOPED_TRACE(fmt::format("{} with size {}", NameOf(fault), size));
        folder.Write("new/patch", content.substr(0, 4000));
        server.Misbehave(fault);
        EXPECT_EQ(Download(size), error);
        EXPECT_TRUE(error == Normal ? OnDisk() == content
                                    : packager->GetErrorMessage()->starts_with(url + " | "));
        EXPECT_TRUE(content.starts_with(OnDisk()));
        EXPECT_TRUE(size != 9000 || OnDisk().size() < 9000);

        server.Misbehave(Fault::None);
        EXPECT_EQ(Download(), Normal);
        EXPECT_EQ(OnDisk(), content);
    }
}

TEST_F(PatchDownload, AFileOfManyBuffersArrivesInOrder) {
    for (int i = 0; content.size() < (20 << 20); ++i) content += std::to_string(i);
    server.Serve("/patch", content);
    EXPECT_EQ(Download(0), Normal);
    EXPECT_TRUE(OnDisk() == content);
}

TEST_F(PatchDownload, AnUnfitPathIsAnError) {
    for (const std::string& unfit :
         {std::string("patch"), folder.Path(), folder.Write("file", "") + "/patch"}) {
        path = unfit;
        EXPECT_EQ(Download(), DownloadOtherError) << unfit;
    }
}

TEST_F(PatchDownload, CloseEndsATransferEvenBeforeItsFirstBlock) {
    server.Misbehave(Fault::Silence, 1);
    Start();
    PollUntil([this] { return !server.Requests().empty(); });
    packager->Close();
    EXPECT_EQ(Outcome(), DownLoadSizeError);
    EXPECT_EQ(packager->GetErrorMessage(), url + " | download size: 0\ttotal size: 10000");
}

TEST_F(PatchDownload, ADroppedTransferMakesWayForTheNext) {
    StartAndStall();
    packager = MakeRef<AutoUpdatePackager>();
    EXPECT_EQ(Download(), Normal);
    EXPECT_EQ(OnDisk(), content);
    EXPECT_EQ(server.Requests().back().range, "5000-9999");
}

TEST_F(PatchDownload, AFailedMergeIsHandedBackAndACallbackMayStartMore) {
    packager->SetCallback([&](OptionalText) { packager->SetCallback(note, "inner;", {}); }, "outer", {});
    PollUntil([this] { return commands == "inner;"; });
    packager->PackagePatchV2(folder / "target", path, note, "merged", "failed");
    PollUntil([this] { return commands != "inner;"; });
    EXPECT_EQ(commands, "inner;failed");
    EXPECT_THAT(log.Errors(),
                HasSubstr("RunCallback error:合并补丁出错,ret:0 nErr: 1sErr:the setting \"patchPublicKey\""));
}

}  // namespace
}  // namespace Telvar::test
