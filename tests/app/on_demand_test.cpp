#include <fmt/format.h>

#include <chrono>

#include "base/files.h"
#include "base/zip.h"
#include "support/command_test.h"
#include "support/kit_game.h"

namespace Telvar::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kLoadsBothWays[] = R"(
    local Loader = Telvar.AssetBundleLoader
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadSyncStatus", function() end)
    Loader.LuaLoad("text/late", "", Engine.TextAsset, function(asset)
      print("got " .. asset.text .. " and " .. Loader.Down("text/blocking", Engine.TextAsset).text)
      Engine.Application.Quit(0)
    end, nil))";

struct OnDemand : CommandTest {
    OnDemand() {
        Write("assets/text/late.txt", "one");
        Write("assets/text/blocking.txt", "two");
        Write("assets/text/shipped.txt", "three");
        Write("streaming/nimbraconfig.txt", KitConfigFor(server));
        Write("streaming/nimbra/nimbralist.txt", "/text/late;;1\r\n/text/blocking;;1\r\n/res.ztp;;1\r\n");
        Write("lua/Main.lua", kLoadsBothWays);
    }

    CommandResult Pack() const { return Telvar({"pack", "game", "--out", "out"}); }
    CommandResult PlayPacked() const { return Telvar({"run", "out", "--headless", "--data", "data"}); }

    LoopbackServer server;
};

TEST_F(OnDemand, AShippedGameFetchesWhatItLacksOnce) {
    const CommandResult packed = Pack();
    ASSERT_EQ(packed.status, 0) << packed.errors;
    EXPECT_THAT(packed.errors, HasSubstr("/res.ztp"));
    EXPECT_THAT(files::ListRecursively(folder / "out/server"),
                ElementsAre("nimbra/app/7/text/blocking", "nimbra/app/7/text/late"));
    EXPECT_THAT(ZipReader::OpenFile(folder / "out/base.apk").Read("assets/text/late"), IsEmpty());

    server.ServeFolder(folder / "out/server");
    for (int run = 0; run < 2; ++run) {
        const CommandResult played = PlayPacked();
        EXPECT_EQ(played.status, 0) << played.errors;
        EXPECT_THAT(played.output, HasSubstr("got one and two"));
        EXPECT_EQ(server.Requests().size(), 2u);
    }
}

TEST_F(OnDemand, QuittingInMidTransferLeavesNoArchiveAndTheNextRunSucceeds) {
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    server.Misbehave(Fault::Stall);
    const CommandResult quit = Play(std::string(kLoadsBothWays) + R"(
        local partial = Engine.Application.persistentPath .. "/nimbra/7-1.0-downlaod/text/late.dl.asyn.p1"
        UpdateBeat:Add(function() if io.open(partial) then Engine.Application.Quit(5) end end))",
                                    {});
    EXPECT_EQ(quit.status, 5) << quit.errors;
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra/7-1.0"), IsEmpty());

    server.Misbehave(Fault::None);
    EXPECT_THAT(PlayPacked().output, HasSubstr("got one and two"));
}

// The fifth request to wait for a download would be the barrier that every load behind it waits for.
constexpr char kLoadsFiveListedAndAShipped[] = R"(
    local Loader, manager = Telvar.AssetBundleLoader, ResourceMgr.Instance
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadSyncStatus", function() end)
    local heard = {}
    for _, key in ipairs({"text/far1", "text/far2", "text/far3", "text/far4", "text/far5", "text/shipped"}) do
      Loader.LuaLoad(key, "", Engine.TextAsset, function(asset)
        heard[#heard + 1] = key .. "=" .. (asset and asset.text or "nil")
      end, nil)
    end
    uPreLoadAsset.AddPreLoadAssetFileName("text/kept", true)
    uPreLoadAsset.StartPreLoadAssets()
    UpdateBeat:Add(function()
      if #heard == 6 and manager.taskCount == 0 and manager:IsExist("text/kept") then
        table.sort(heard)
        print(table.concat(heard, " "))
        Engine.Application.Quit(0)
      end
    end))";

constexpr char kFailedCreation[] = "创建AssetBundle文件失败 AssetBundleCreateRequest text/far{}";

struct FailedDownload {
    const char* name;
    Fault fault;
    bool wrongBytes;     ///< Of the right length.
    const char* logged;  ///< For each of the five.
};

struct OnDemandFailure : OnDemand, testing::WithParamInterface<FailedDownload> {
    OnDemandFailure() {
        std::string list;
        for (const char far : {'1', '2', '3', '4', '5'}) {
            Write(fmt::format("assets/text/far{}.txt", far), fmt::format("far {}", far));
            list += fmt::format("/text/far{};;1\r\n", far);
        }
        Write("assets/text/kept.txt", "kept");
        Write("streaming/nimbra/nimbralist.txt", list);
        Write("lua/Main.lua", kLoadsFiveListedAndAShipped);
    }

    /// Frames take no time, but downloads do: the limit is only there for a game that would never quit.
    CommandResult PlayStepped() const {
        return Telvar({"run", "out", "--headless", "--step", "0.02", "--frames", "100000", "--data", "data"});
    }
};

TEST_P(OnDemandFailure, EndsInNilForTheLoadsThatWaitedAndHoldsNothingUp) {
    ASSERT_EQ(Pack().status, 0);
    for (const std::string& path : files::ListRecursively(folder / "out/server")) {
        const std::string archive = files::ReadText(folder / "out/server/" + path);
        server.Serve("/" + path, GetParam().wrongBytes ? std::string(archive.size(), '!') : archive);
    }
    server.Misbehave(GetParam().fault);

    const CommandResult failed = PlayStepped();
    EXPECT_EQ(failed.status, 0) << failed.errors;
    EXPECT_THAT(failed.output, HasSubstr("text/far1=nil text/far2=nil text/far3=nil text/far4=nil "
                                         "text/far5=nil text/shipped=three"));
    for (const char far : {'1', '2', '3', '4', '5'}) {
        EXPECT_THAT(failed.output + failed.errors,
                    HasSubstr(fmt::format(fmt::runtime(GetParam().logged), far)));
    }
    files::CreateFolders(folder / "data/nimbra");
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), IsEmpty());

    server.Misbehave(Fault::None);
    server.ServeFolder(folder / "out/server");
    const CommandResult recovered = PlayStepped();
    EXPECT_THAT(recovered.output, HasSubstr("text/far1=far 1"));
    EXPECT_THAT(recovered.output, HasSubstr("text/far5=far 5"));
}

INSTANTIATE_TEST_SUITE_P(, OnDemandFailure,
                         testing::Values(FailedDownload{"NotFound", Fault::NotFound, false, kFailedCreation},
                                         FailedDownload{"Stopped", Fault::Refused, false, kFailedCreation},
                                         FailedDownload{"WrongBytes", Fault::None, true,
                                                        "the local copy of /text/far{} is no archive"}),
                         [](const auto& row) { return std::string(row.param.name); });

constexpr char kBlockingLoad[] = R"(
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadSyncStatus", function() end)
    zmvc = {closeSocket = function() print("closed") end}
    print("blocking: " .. tostring(Telvar.AssetBundleLoader.Down("text/blocking", Engine.TextAsset)))
    Engine.Application.Quit(0))";

TEST_F(OnDemand, ABlockingLoadGivesUpWithinTwentySecondsOnAServerThatTrickles) {
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    server.Misbehave(Fault::Trickle);
    Write("lua/Main.lua", kBlockingLoad);
    const Clock::time_point began = Clock::now();
    const CommandResult played = Telvar({"run", "game", "--headless", "--data", "data"});
    EXPECT_LT(Clock::now() - began, 30s);
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_THAT(played.output, HasSubstr("blocking: nil"));
    EXPECT_THAT(played.errors,
                testing::ContainsRegex("gave up downloading /text/blocking after 20(\\.[0-9]+)? s"));
}

struct OnDemandInterruption : OnDemand, testing::WithParamInterface<Fault> {};

TEST_P(OnDemandInterruption, EndsABlockingLoadAndTheGameClosesAsWhenItQuits) {
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    server.Misbehave(GetParam());
    Write("lua/Main.lua", std::string(R"(
        os.execute("(sleep 0.5; kill -TERM " .. io.open("/proc/self/stat"):read("*n") .. ") &"))") +
                              kBlockingLoad);
    const Clock::time_point began = Clock::now();
    const CommandResult played = Telvar({"run", "game", "--headless", "--data", "data"});
    EXPECT_LT(Clock::now() - began, 10s);
    EXPECT_EQ(played.status, 143) << played.errors;
    EXPECT_THAT(played.output, HasSubstr("blocking: nil\n"));
    EXPECT_THAT(played.output, HasSubstr("closed\n"));
    EXPECT_GE(server.Requests().size(), 1u);
    files::CreateFolders(folder / "data/nimbra");
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, OnDemandInterruption, testing::Values(Fault::Silence, Fault::Trickle),
                         [](const auto& row) { return std::string(NameOf(row.param)); });

TEST_F(OnDemand, PackRefusesAListWithOtherLineEnds) {
    Write("streaming/nimbra/nimbralist.txt", "/text/late;;1\r\n/text/blocking;;1\n");
    const CommandResult packed = Pack();
    EXPECT_NE(packed.status, 0);
    EXPECT_THAT(packed.errors, HasSubstr("nimbralist.txt:2: lines must end in CR LF"));
}

}  // namespace
}  // namespace Telvar::test
