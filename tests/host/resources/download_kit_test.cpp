#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "base/files.h"
#include "engine/assets/text_asset.h"
#include "host/core/file_utils.h"
#include "host/resources/kit/nimbra.h"
#include "support/game_test.h"
#include "support/kit_game.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

using namespace std::chrono_literals;
using Request = Ref<NimbraAssetBundleCreateRequest>;

constexpr char kListener[] = R"(
    events, status = {}, ""
    local sdk = SDKInterface.Instance
    sdk:AddLuaCallBack("OnNimbraDownloadSyncStatus", function(payload) status = payload end)
    sdk:AddLuaCallBack("OnNimbraDownloadABFile", function(payload)
      events[#events + 1] = payload
      if onEvent then onEvent(payload) end
    end))";

struct KitTest : GameTest {
    KitTest() {
        for (const std::string name : {"a", "b c", "shipped"}) {
            Write("streaming/ui/" + name, ArchiveNamed(name));
            server.Serve("/nimbra/app/7/ui/" + name, ArchiveNamed(name));
        }
        Write("streaming/nimbra/nimbralist.txt",
              "/ui/a;x;1\r\n\r\n/ui/b c;x;1\r\n/ui/shipped;x;2\r\n/../up;x;1\r\n");
    }

    static std::string ArchiveNamed(const std::string& name) { return ZipOf({{"name.txt", name}}); }

    void Start(const std::string& from = "", const std::string& to = "") {
        Write("streaming/nimbraconfig.txt", Replace(KitConfigFor(server), from, to));
        Boot(kListener);
    }

    static std::string PathOf(const std::string& name) {
        return engine::Application::DataPath() + "!assets/ui/" + name;
    }

    static std::string NameIn(const Ref<engine::Archive>& archive) {
        if (!archive) return "no archive";
        return std::string(archive->LoadAsset("name").As<engine::TextAsset>()->Text());
    }
    std::string Open(const std::string& name) { return NameIn(kit.NimbraAssetBundle(PathOf(name))); }
    Request OpenAsync(const std::string& name) { return kit.NimbraAssetBundleAsync(PathOf(name)); }
    static std::string Await(const Request& request) {
        RunFramesUntil([&] { return request->isDone(); });
        return NameIn(request->assetBundle());
    }

    std::string Events() { return Evaluate("table.concat(events, ' ')"); }
    void AwaitEvent(std::string_view event) {
        RunFramesUntil([&] { return Contains(Events(), event); });
    }
    void AwaitStatus(std::string_view status) {
        RunFramesUntil([&] { return Evaluate("status") == status; });
    }

    LoopbackServer server;
    NimbraSDK_V4::NimbraSDK& kit = Nimbra::Instance();
};

TEST_F(KitTest, WhileOffItOpensPathsAsTheyAre) {
    Start(R"("isUseNimbra": true)", R"("isUseNimbra": false)");
    EXPECT_EQ(Open("a"), "a");
    EXPECT_EQ(Await(OpenAsync("b c")), "b c");
    RunFrames(60);
    EXPECT_EQ(Events() + Evaluate("status"), "");
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(KitTest, TheBlockingRoadFetchesOnceAndOnlyWhatIsListed) {
    Start();
    EXPECT_EQ(Open("b c"), "b c");
    EXPECT_EQ(Open("b c"), "b c");
    EXPECT_EQ(Open("shipped"), "shipped");
    EXPECT_FALSE(kit.NimbraAssetBundle(engine::Application::DataPath() + "!assets/../up"));
    EXPECT_EQ(Events(), "10;0;/ui/b c 11;0;/ui/b c 12;0;/ui/b c");
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(log.Count(R"("feature":"showloading","isShow":false)"), 1);
    EXPECT_EQ(log.Count("Add obb path ztp file name: " + folder / "data/nimbra/7-1.0/res.ztp"), 1);
}

TEST_F(KitTest, RequestsForOneArchiveShareADownload) {
    Start();
    const Request first = OpenAsync("a"), second = OpenAsync("a");
    EXPECT_EQ(Await(second), "a");
    EXPECT_EQ(Await(first), "a");
    AwaitStatus("0;0;1");
    AwaitEvent("12;0;/ui/a");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(KitTest, ABackgroundDownloadSurvivesTwoFailures) {
    Start();
    server.Misbehave(Fault::ServerError, 2);
    EXPECT_EQ(Await(OpenAsync("a")), "a");
    AwaitEvent("12;");
    EXPECT_EQ(Replace(Events(), ";0;/ui/a", ""), "10 11 13 11 13 11 12");
}

struct KitShortBodyTest : KitTest, testing::WithParamInterface<Fault> {
    int Count(std::string_view event) {
        const std::string events = Events();
        int count = 0;
        for (std::size_t at = events.find(event); at != events.npos; at = events.find(event, at + 1)) ++count;
        return count;
    }
};

TEST_P(KitShortBodyTest, IsTriedAgainAndStopsNothing) {
    Start();
    kit.stallTimeout = 20ms;
    server.Misbehave(GetParam(), 2);
    EXPECT_EQ(Await(OpenAsync("a")), "a");
    AwaitEvent("12;0;/ui/a");
    EXPECT_EQ(Count("13;0;/ui/a"), 2);
    EXPECT_EQ(Count("16;0;/ui/a:"), 2);
    EXPECT_EQ(Await(OpenAsync("b c")), "b c");
}

INSTANTIATE_TEST_SUITE_P(, KitShortBodyTest, testing::Values(Fault::CutBody, Fault::Stall, Fault::EmptyBody),
                         [](const auto& row) { return std::string(NameOf(row.param)); });

TEST_F(KitTest, ASilentServerHoldsABlockingLoadOnlyForAWhile) {
    Start();
    kit.stallTimeout = 50ms;
    kit.blockingPatience = 100ms;
    server.Misbehave(Fault::Silence);
    EXPECT_EQ(Open("a"), "no archive");
    EXPECT_LE(server.Requests().size(), 3u);
    EXPECT_EQ(log.Count(R"("msgType":2,"domain":"nimbra","feature":"showDialog")"), 1);
}

struct KitSlowServerTest : KitTest, testing::WithParamInterface<Fault> {};

// Only the load's own deadline can end these: the server never stalls for long.
TEST_P(KitSlowServerTest, CannotHoldABlockingLoadPastItsDeadline) {
    Start();
    kit.blockingPatience = 300ms;
    server.Misbehave(GetParam());
    const auto began = std::chrono::steady_clock::now();
    {
        const auto load = kit.BeginBlockingLoad();
        EXPECT_EQ(Open("a"), "no archive");
        EXPECT_EQ(Open("b c"), "no archive");  // Its dependency, say, has used up the time.
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(log.Count("gave up downloading /ui/"), 2);

    server.Misbehave(Fault::None);
    EXPECT_EQ(Open("b c"), "b c");
}

INSTANTIATE_TEST_SUITE_P(, KitSlowServerTest, testing::Values(Fault::Silence, Fault::Trickle),
                         [](const auto& row) { return std::string(NameOf(row.param)); });

TEST_F(KitTest, AnInterruptionEndsABlockingLoadAtOnce) {
    Start();
    server.Misbehave(Fault::Trickle);
    std::thread interrupter([&] {
        while (server.Requests().empty()) std::this_thread::sleep_for(1ms);
        BackgroundKit::Interrupt();
    });
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(Open("a"), "no archive");
    interrupter.join();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    EXPECT_EQ(Open("b c"), "no archive");
    EXPECT_EQ(server.Requests().size(), 1u);
}

/// On the blocking road or else in the background; an entry's byte flipped, or else no archive at all.
struct KitDamagedCopyTest : KitTest, testing::WithParamInterface<std::tuple<bool, bool>> {
    static bool IsBlocking() { return std::get<0>(GetParam()); }

    static std::string Damaged(std::string archive) {
        if (!std::get<1>(GetParam())) return std::string(archive.size(), '!');
        archive[38] ^= 1;  // The entry's first byte, behind its 30-byte header and its name.
        return archive;
    }

    /// Reads the archive's one asset, and reports a failure as the load queue does.
    std::string LoadOnRoad(const std::string& name) {
        Ref<engine::Archive> archive;
        if (IsBlocking()) {
            archive = kit.NimbraAssetBundle(PathOf(name));
        } else {
            const Request request = OpenAsync(name);
            RunFramesUntil([&] { return request->isDone(); });
            archive = request->assetBundle();
        }
        try {
            return NameIn(archive);
        } catch (const FormatError&) {
            kit.OnLoadFailed(PathOf(name));
            return "no asset";
        }
    }
};

TEST_P(KitDamagedCopyTest, IsDeletedAndFetchedAgainAtTheNextLoad) {
    Start();
    const std::string copy = folder / "data/nimbra/7-1.0/ui/a";
    server.Serve("/nimbra/app/7/ui/a", Damaged(ArchiveNamed("a")));
    EXPECT_EQ(LoadOnRoad("a"), "no archive");
    EXPECT_EQ(log.Count("/ui/a:the download is damaged: "), 3);
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), IsEmpty());
    if (!IsBlocking()) Restart();  // The third failure has stopped background downloads.

    server.Serve("/nimbra/app/7/ui/a", ArchiveNamed("a"));
    EXPECT_EQ(LoadOnRoad("a"), "a");
    files::Replace(copy, Damaged(files::ReadText(copy)));
    EXPECT_EQ(LoadOnRoad("a"), std::get<1>(GetParam()) ? "no asset" : "no archive");
    EXPECT_FALSE(files::IsFile(copy));
    EXPECT_EQ(LoadOnRoad("a"), "a");
    EXPECT_EQ(server.Requests().size(), 5u);
    EXPECT_EQ(log.Count("the local copy of /ui/a is damaged"), 1);
}

INSTANTIATE_TEST_SUITE_P(, KitDamagedCopyTest, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param) ? "Blocking" : "Background") +
                                    (std::get<1>(row.param) ? "EntryDamaged" : "NoArchive");
                         });

TEST_F(KitTest, RecordModeNotesEveryOpenAndFetchesNothing) {
    Start(R"("isRecordMode": false)", R"("isRecordMode": true)");
    EXPECT_EQ(Open("a") + Await(OpenAsync("shipped")) + Open("a"), "ashippeda");
    EXPECT_EQ(files::ReadText(folder / "data/nimbrarecordFile.txt"),
              "/assetbundle\n/ui/a\n/ui/shipped\n/ui/a\n");
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(KitTest, WithoutLeaveToDownloadOnlyTheLatestVersionHoldsBack) {
    Start(R"("isCanDownloadChip": true)", R"("isCanDownloadChip": false)");
    EXPECT_EQ(Open("a") + ", " + Await(OpenAsync("a")), "no archive, no archive");
    EXPECT_EQ(Events(), "10;0;/ui/a 10;0;/ui/a");

    NimbraSDK_V3::NimbraSDK::Instance().Init();
    EXPECT_EQ(NameIn(NimbraSDK_V3::NimbraSDK::Instance().NimbraAssetBundle(PathOf("a"))), "a");
}

TEST_F(KitTest, AConfigurationThatLacksAKeyLeavesItOff) {
    options.platform = "ios";  // The packer would refuse it for Android.
    Start("isCanDownloadChip", "other");
    EXPECT_FALSE(kit.IsUseNimbra());
    EXPECT_THAT(log.Errors(), testing::ContainsRegex("InitAsycn error!!!.*isCanDownloadChip"));
}

TEST_F(KitTest, AnEmptyOrBadListLeavesItOff) {
    Start();
    const auto startsWith = [&](const std::string& list) {
        folder.Write("data/qelvo/dev/nimbra/nimbralist.txt", list);
        FileUtils::Instance().removeFullPathCache();
        NimbraSDK_V4::NimbraSDK fresh;
        fresh.Init();
        return fresh.IsUseNimbra();
    };
    EXPECT_TRUE(startsWith("/a;x;1\n/b;x;1\n"));
    EXPECT_FALSE(startsWith("/a;x;2\r\n"));
    EXPECT_FALSE(startsWith("/a;x;1\r\n/b;x\r\n"));
    EXPECT_EQ(Events(), "15;0;1 15;0;0 15;0;0");
    EXPECT_EQ(log.Count("initNimbraList error!!!"), 1);
}

TEST_F(KitTest, AScriptsErrorLosesNoLaterEvent) {
    Start();
    Run("function onEvent(payload) assert(not payload:find('^16'), 'boom') end");
    server.Misbehave(Fault::CutBody);
    OpenAsync("a");
    AwaitEvent("13;");
    const std::size_t size = ArchiveNamed("a").size();
    EXPECT_THAT(Events(),
                HasSubstr(fmt::format("16;0;/ui/a:fi.Length({}) != inStream.Length({})", size / 2, size)));
    EXPECT_THAT(TakeErrors(), HasSubstr("boom"));
}

TEST_F(KitTest, ADownloadThatARestartLeftBehindCannotStopTheNextGeneration) {
    Start();
    server.Misbehave(Fault::Stall, 1);
    const Request old = OpenAsync("a");
    RunFramesUntil([&] { return !server.Requests().empty(); });
    Restart();
    EXPECT_EQ(Await(old), "no archive");

    server.Misbehave(Fault::None);
    AwaitEvent("13;0;/ui/a");
    EXPECT_EQ(Await(OpenAsync("a")), "a");
}

TEST_F(KitTest, AFullDiskLeavesNothingBehind) {
    Start();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string opened = Open("a");
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(opened, "no archive");
    EXPECT_EQ(log.Count(R"({"type":1,"msgType":1,"domain":"nimbra","feature":"showDialog"})"), 1);
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), IsEmpty());
    EXPECT_EQ(Open("a"), "a");
}

TEST_F(KitTest, AFullDiskStopsBackgroundDownloadsAtOnce) {
    Start();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const Request request = OpenAsync("a");
    AwaitStatus("0;0;0");
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(Events(), HasSubstr("16;0;/ui/a:"));
    EXPECT_THAT(Events(), Not(HasSubstr("13;0;/ui/a 11;0;/ui/a")));
    EXPECT_EQ(Await(request), "no archive");
    Restart();
    EXPECT_EQ(Await(OpenAsync("a")), "a");
}

TEST_F(KitTest, TheFirstVersionTriesFiveTimesAndTakesWholeLinesForEntries) {
    Start();
    folder.Write("data/qelvo/dev/nimbra/nimbralist.txt", "/ui/a\r\n");
    FileUtils::Instance().removeFullPathCache();
    auto& first = NimbraSDK_V1::NimbraSDK::Instance();
    first.Init();
    EXPECT_EQ(Events(), "14;0;u=1,rm=0,vcode=7,vname=1.0,appid=app,url=" + server.Url() + ",sl=0 15;0;2");

    server.Misbehave(Fault::NotFound, 5);
    EXPECT_FALSE(first.NimbraAssetBundle(PathOf("a")));
    EXPECT_EQ(Evaluate<int>("#events"), 2 + 5 * 4);
    EXPECT_EQ(NameIn(first.NimbraAssetBundle(PathOf("a"))), "a");
}

struct KitFaultTest : KitTest, testing::WithParamInterface<Fault> {
    void Misbehave() {
        Start();
        if (GetParam() == Fault::Stall || GetParam() == Fault::Silence) kit.stallTimeout = 20ms;
        if (GetParam() == Fault::Trickle) kit.stallTimeout = 2s;  // A byte comes every second.
        server.Misbehave(GetParam());
    }

    void ExpectNoTraceAndRecover() {
        files::CreateFolders(folder / "data/nimbra");
        EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), IsEmpty());
        kit.stallTimeout = 30s;
        server.Misbehave(Fault::None);
    }
};

TEST_P(KitFaultTest, TheBlockingRoadGivesUpAndThenSucceeds) {
    Misbehave();
    EXPECT_EQ(Open("a"), "no archive");
    EXPECT_EQ(log.Count(R"("feature":"showDialog")"), 1);
    ExpectNoTraceAndRecover();
    EXPECT_EQ(Open("a"), "a");
}

TEST_P(KitFaultTest, TheBackgroundRoadGivesUpUntilARestart) {
    Misbehave();
    EXPECT_EQ(Await(OpenAsync("a")), "no archive");
    AwaitStatus("0;0;0");
    EXPECT_EQ(log.Count("download error,gave up,filename:/ui/a"), 1);
    ExpectNoTraceAndRecover();
    const Request later = OpenAsync("b c");
    EXPECT_TRUE(later->isDone());
    EXPECT_FALSE(later->assetBundle());
    EXPECT_THAT(Events(), Not(HasSubstr("11;0;/ui/b c")));

    Restart();
    EXPECT_EQ(Await(OpenAsync("a")), "a");
}

INSTANTIATE_TEST_SUITE_P(, KitFaultTest,
                         testing::Values(Fault::NotFound, Fault::ServerError, Fault::Refused, Fault::Silence,
                                         Fault::CutBody, Fault::Stall, Fault::EmptyBody, Fault::NoLength,
                                         Fault::BadRange, Fault::Trickle, Fault::EndlessChunks,
                                         Fault::EndlessBody, Fault::HugeLength, Fault::Overlong),
                         [](const auto& row) { return std::string(NameOf(row.param)); });

}  // namespace
}  // namespace Telvar::test
