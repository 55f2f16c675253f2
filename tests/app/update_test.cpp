#include "base/files.h"
#include "support/command_test.h"
#include "support/kit_game.h"
#include "support/patch_keys.h"

namespace Telvar::test {
namespace {

/// Fetches and merges a patch and restarts, or quits if the merge fails.
constexpr char kUpdater[] = R"(
    local world, updater = Telvar.GameWorld.Instance, Telvar.AutoUpdatePackager.New()
    local patch = Engine.Application.persistentPath .. "/downloads/patch"
    local function Next(command)
        if command == "downloaded" then
            updater:PackagePatchV2(Telvar.GameWorld.PACTH_DIRECTORY, patch, Next, "merged", "refused")
        elseif command == "merged" then
            updater:RemoveFile(patch)
            print("before the restart: " .. Telvar.FileUtils.Instance:getStringFromFile("motd"))
            world.isRestart = true
        else
            updater:RemoveFile(patch)
            Engine.Application.Quit(9)
        end
    end
    updater:DownloadV2("URL", 0, patch, Next, "downloaded", false)
    UpdateBeat:Add(function()
        updater:RunCallback()
        if updater:CheckError() ~= Telvar.UpdateErrorCode.Normal then Engine.Application.Quit(8) end
        WHILE_WAITING
    end)
)";

class Update : public CommandTest {
protected:
    Update() {
        Write("game.json", kTrustingConfig);
        Write("lua/Main.lua", Updater());
        Write("data/motd", "old news");
        folder.Write("new/data/motd", "fresh news");
        for (const std::string game : {"game", "new"}) folder.Write(game + "/data/same", "same");
        folder.Write("new/lua/Main.lua", R"(
            local files = Telvar.FileUtils.Instance
            print("new script: " .. files:getStringFromFile("motd") .. ", " .. files:getStringFromFile("same"))
            Engine.Application.Quit(0)
        )");
    }

    std::string Updater(const std::string& whileWaiting = "") const {
        return Replace(Replace(kUpdater, "URL", server.Url("/patch")), "WHILE_WAITING", whileWaiting);
    }

    CommandResult Publish(const std::string& key, const std::string& from = "game",
                          const std::string& to = "new") {
        CommandResult made =
            Telvar({"patch", from, to, "--key", folder.Write("key", key), "--out", "www/patch"});
        if (made.status == 0) server.Serve("/patch", files::ReadText(folder / "www/patch"));
        return made;
    }

    CommandResult Run(const std::string& platform = "android") const {
        return Telvar({"run", "game", "--headless", "--data", "data-" + platform, "--platform", platform});
    }

    LoopbackServer server;
};

TEST_F(Update, AGameDownloadsMergesRestartsAndRunsTheNewScript) {
    EXPECT_EQ(Publish("no key").status, 2);
    ASSERT_EQ(Publish(kStrangersKey).status, 0);
    EXPECT_EQ(Run().status, 9);

    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    EXPECT_EQ(ZipReader::OpenFile(folder / "www/patch").Find("same"), nullptr);
    for (const char* platform : {"android", "ios", "windows-editor"}) {
        const CommandResult run = Run(platform);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_THAT(run.output, HasSubstr("before the restart: old news")) << platform;
        EXPECT_THAT(run.output, HasSubstr("new script: fresh news, same")) << platform;
    }

    server.Misbehave(Fault::Refused);
    EXPECT_THAT(Run().output, HasSubstr("new script"));
}

TEST_F(Update, APatchForAnotherReleaseIsRefusedAndNamesTheFile) {
    folder.Write("newer/lua/Main.lua", files::ReadText(folder / "new/lua/Main.lua"));
    folder.Write("newer/data/motd", "newest news");
    ASSERT_EQ(Publish(kPrivateKey, "new", "newer").status, 0);
    const CommandResult run = Run();
    EXPECT_EQ(run.status, 9);
    EXPECT_THAT(run.errors, HasSubstr("nErr: 5"));
    EXPECT_THAT(run.errors, HasSubstr("the package's \"motd\" is not the one that this patch was made from"));
}

TEST_F(Update, AShippedGameFetchesAnArchiveAndResumesAPatchThatWasCutOff) {
    const std::string afterLoading = R"(
        SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
        Telvar.AssetBundleLoader.LuaLoad("text/late", "", Engine.TextAsset, function(asset) THEN end, nil))";
    Write("assets/text/late.txt", "fetched");
    Write("streaming/nimbraconfig.txt", KitConfigFor(server));
    Write("streaming/nimbra/nimbralist.txt", "/text/late;;1\r\n");
    Write("lua/Main.lua", Replace(afterLoading, "THEN", "print('old script: ' .. asset.text)" + Updater()));
    folder.Write("new/lua/Main.lua", Replace(afterLoading, "THEN", R"(
        print("new script: " .. asset.text, Telvar.FileUtils.Instance:getStringFromFile("motd"))
        Engine.Application.Quit(0))"));
    ASSERT_EQ(Telvar({"pack", "game", "--out", "shipped"}).status, 0);
    server.ServeFolder(folder / "shipped/server");
    const auto expectRun = [this](int status, const std::string& line) {
        const CommandResult run = Telvar({"run", "shipped", "--headless", "--data", "phone"});
        EXPECT_EQ(run.status, status) << run.errors;
        EXPECT_THAT(run.output, HasSubstr(line));
    };

    expectRun(8, "old script: fetched");  // There is no patch yet.

    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    const std::size_t size = files::ReadText(folder / "www/patch").size();
    server.Misbehave(Fault::CutBody);
    expectRun(8, "old script: fetched");

    server.Misbehave(Fault::None);
    expectRun(0, "new script: fetched\tfresh news");
    const std::vector<LoopbackServer::Request> requests = server.Requests();
    EXPECT_THAT(requests.back().range, testing::StartsWith(fmt::format("{}-", size / 2)));
    EXPECT_EQ(std::ranges::count_if(requests, [](const auto& one) { return Contains(one.target, "late"); }),
              1);
    EXPECT_FALSE(files::IsFile(folder / "phone/downloads/patch"));

    server.Misbehave(Fault::Refused);
    expectRun(0, "new script: fetched\tfresh news");
}

TEST_F(Update, RestartingAndQuittingInMidTransferWaitForNobody) {
    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    server.Misbehave(Fault::Stall);
    Write("lua/Main.lua", Updater(R"(
        if updater.current_process_ratio > 0 then
            if Telvar.GameWorld.GetCustomData("restarted") then Engine.Application.Quit(5) else world.isRestart = true end
            Telvar.GameWorld.SetCustomData("restarted", "yes")
        end
    )"));
    const CommandResult run = Run();
    EXPECT_EQ(run.status, 5) << run.errors;
}

}  // namespace
}  // namespace Telvar::test
