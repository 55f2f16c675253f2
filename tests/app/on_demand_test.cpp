#include "base/files.h"
#include "base/zip.h"
#include "support/command_test.h"
#include "support/kit_game.h"

namespace Telvar::test {
namespace {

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

TEST_F(OnDemand, PackRefusesAListWithOtherLineEnds) {
    Write("streaming/nimbra/nimbralist.txt", "/text/late;;1\r\n/text/blocking;;1\n");
    const CommandResult packed = Pack();
    EXPECT_NE(packed.status, 0);
    EXPECT_THAT(packed.errors, HasSubstr("nimbralist.txt:2: lines must end in CR LF"));
}

}  // namespace
}  // namespace Telvar::test
