/*
 * Plays small games through the telvar command and checks how a game's script downloads a patch,
 * merges it and restarts into the new script. The fixture writes an old and a new release into a
 * folder, Publish makes a patch between them and has a loopback server offer it, and Misbehave
 * sets the fault with which that server answers until it is set again. The updater script reports
 * through the exit status: 0 comes from the new script, 8 from a failed download and 9 from a
 * refused merge. Scripts must be written before Publish, because the patch is made from them. Runs
 * on one data folder build on each other, which the tests about resuming, restarting and cleaning
 * up rely on.
 */
#include <signal.h>

#include <random>
#include <thread>

#include "base/file_operations.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "support/command_test.h"
#include "support/kit_game.h"
#include "support/patch_keys.h"
#include "support/zip_of.h"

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
            local left = Telvar.FileUtils.Instance:isFileExist(patch)
            updater:RemoveFile(patch)
            print("before the restart: " .. Telvar.FileUtils.Instance:getStringFromFile("motd"), "patch left: " .. tostring(left))
            world.isRestart = true
        else
            updater:RemoveFile(patch)
            Engine.Application.Quit(9)
        end
    end
    updater:DownloadV2("URL", SIZE, patch, Next, "downloaded", false)
    UpdateBeat:Add(function()
        updater:RunCallback()
        if updater:CheckError() ~= Telvar.UpdateErrorCode.Normal then
            print("failed: " .. updater:GetErrorMessage())
            PrintPeakMemory()
            Engine.Application.Quit(8)
        end
        WHILE_WAITING
    end)
)";

// The old release is the folder "game" and the new one "new". They differ in the script and in
// "motd", while "same" is equal in both, so a patch can be checked for leaving it out and the new
// script for still finding it.
class Update : public CommandTest {
protected:
    // The updater script is only a default. A test that writes lua/Main.lua again must do so
    // before it packs or publishes.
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

    /// With the size 0, the server is asked for it.
    std::string Updater(const std::string& whileWaiting = "", const std::string& size = "0") const {
        // The script calls PrintPeakMemory when a download fails, so the part that provides it
        // goes in front. The texts for WHILE_WAITING and SIZE are pasted in as Lua source, which
        // lets a caller pass an expression such as tonumber(...) for the size instead of a number.
        return kPrintsPeakMemory +
               Replace(Replace(Replace(kUpdater, "URL", server.Url("/patch")), "WHILE_WAITING", whileWaiting),
                       "SIZE", size);
    }

    // Takes the text of the key, not a path, and writes it to a file for the command. The result
    // is returned rather than checked here, because a failure is what one caller expects.
    CommandResult Publish(const std::string& key, const std::string& from = "game",
                          const std::string& to = "new") {
        CommandResult made =
            Telvar({"patch", from, to, "--key", folder.Write("key", key), "--out", "www/patch"});
        // After a failure the server goes on offering whatever it had before, so a caller that
        // expects a new patch has to assert the status first.
        if (made.status == 0) server.Serve("/patch", files::ReadText(folder / "www/patch"));
        return made;
    }

    // Each platform has its own data folder, so its first run starts without a merged package. A
    // second run on the same platform goes on from what the first one left.
    CommandResult Run(const std::string& platform = "android") const {
        return Telvar({"run", "game", "--headless", "--data", "data-" + platform, "--platform", platform});
    }

    // As a member it is ready before the constructor's body runs, which already needs its address
    // for the script.
    LoopbackServer server;
};

// The steps share the android data folder: a refused patch, then a good one, then no server at
// all. The good patch must therefore also get past whatever the refused one left behind.
TEST_F(Update, AGameDownloadsMergesRestartsAndRunsTheNewScript) {
    EXPECT_EQ(Publish("no key").status, 2);
    // This key is well formed but does not go with the game's config. The patch downloads normally
    // and only the merge turns it down, hence 9 and not 8.
    ASSERT_EQ(Publish(kStrangersKey).status, 0);
    EXPECT_EQ(Run().status, 9);

    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    // A file that is equal in both releases stays out of the patch. The new script prints it all
    // the same, which shows that the merge leaves the game's own files readable.
    EXPECT_EQ(ZipReader::OpenFile(folder / "www/patch").Find("same"), nullptr);
    for (const char* platform : {"android", "ios", "windows-editor"}) {
        const CommandResult run = Run(platform);
        EXPECT_EQ(run.status, 0) << run.errors;
        // The merged package counts only after the restart, so the old script still reads "old
        // news" once the merge is done. The merge itself has removed the patch by then, before the
        // script's own RemoveFile. The tab comes from print, which puts one between its arguments.
        EXPECT_THAT(run.output, HasSubstr("before the restart: old news\tpatch left: false")) << platform;
        EXPECT_THAT(run.output, HasSubstr("new script: fresh news, same")) << platform;
    }

    // The android folder already holds the merged package, so the new script starts at once and
    // needs no server.
    server.Misbehave(Fault::Refused);
    EXPECT_THAT(Run().output, HasSubstr("new script"));
}

// The patch leads from "new" to "newer", but the player runs "game". It expects to replace "fresh
// news" and finds "old news", so the merge has to refuse it and name the file.
TEST_F(Update, APatchForAnotherReleaseIsRefusedAndNamesTheFile) {
    folder.Write("newer/lua/Main.lua", files::ReadText(folder / "new/lua/Main.lua"));
    folder.Write("newer/data/motd", "newest news");
    ASSERT_EQ(Publish(kPrivateKey, "new", "newer").status, 0);
    const CommandResult run = Run();
    EXPECT_EQ(run.status, 9);
    EXPECT_THAT(run.errors, HasSubstr("nErr: 5"));
    EXPECT_THAT(run.errors, HasSubstr("the package's \"motd\" is not the one that this patch was made from"));
}

// Both patches are built directly from a set of files, with names chosen to be impossible in a
// package. The download succeeds and the merge refuses, so the status is 9.
TEST_F(Update, APatchOfNamesThatNoPackageCanHoldIsRefusedAndShowsThemWhole) {
    // The explicit length 5 keeps the zero byte and what follows it; without it the name would end
    // at "mo". The expected text is a raw string, so \x00 there is four visible characters. In the
    // second row the names differ only in case, and the message gives the capitals first although
    // they are listed last.
    const std::pair<FileSet, std::string> kCases[] = {
        {{{std::string("mo\0td", 5), "x"}},
         R"(the patch's list names "mo\x00td", which no package can hold)"},
        {{{"version.txt", "a"}, {"VERSION.TXT", "b"}},
         R"(the patch's names "VERSION.TXT" and "version.txt" clash: a package tells no case apart)"},
    };
    for (const auto& [files, refusal] : kCases) {
        server.Serve("/patch", PatchFrom({}, files));
        const CommandResult run = Run();
        EXPECT_EQ(run.status, 9) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr("nErr: 2sErr:" + refusal));
    }
}

// The runs share the data folder "phone" and so tell one story: no patch, a patch cut in half, the
// rest of it, and finally a start without the server.
TEST_F(Update, AShippedGameFetchesAnArchiveAndResumesAPatchThatWasCutOff) {
    // THEN stands for what the script does once the asset has arrived. Both releases load the same
    // asset, so the last runs can show that the new script gets it without fetching it again.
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
    // The game is packed while it is still the old release, so the shipped copy starts with the
    // updater script.
    ASSERT_EQ(Telvar({"pack", "game", "--out", "shipped"}).status, 0);
    server.ServeFolder(folder / "shipped/server");
    const auto expectRun = [this](int status, const std::string& line) {
        const CommandResult run = Telvar({"run", "shipped", "--headless", "--data", "phone"});
        EXPECT_EQ(run.status, status) << run.errors;
        EXPECT_THAT(run.output, HasSubstr(line));
    };

    expectRun(8, "old script: fetched");  // There is no patch yet.

    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    // The size is needed below to tell where the second download has to take up the first.
    const std::size_t size = files::ReadText(folder / "www/patch").size();
    // Half of the patch arrives and stays in the data folder. The run still ends with 8, because a
    // part is never merged.
    server.Misbehave(Fault::CutBody);
    expectRun(8, "old script: fetched");

    server.Misbehave(Fault::None);
    expectRun(0, "new script: fetched\tfresh news");
    const std::vector<LoopbackServer::Request> requests = server.Requests();
    // The request asks only for the missing half: with a patch of 1001 bytes the range would begin
    // with "500-". It is the last request because the new script, after the restart, finds its
    // asset in the data folder.
    EXPECT_THAT(requests.back().range, testing::StartsWith(fmt::format("{}-", size / 2)));
    // The first run fetched the asset, and neither the later runs nor the restart asked for it
    // again.
    EXPECT_EQ(std::ranges::count_if(requests, [](const auto& one) { return Contains(one.target, "late"); }),
              1);
    EXPECT_FALSE(files::IsFile(folder / "phone/downloads/patch"));

    // With the server gone, both the merged package and the fetched asset must come from the data
    // folder.
    server.Misbehave(Fault::Refused);
    expectRun(0, "new script: fetched\tfresh news");
}

TEST_F(Update, AKillInMidMergeLeavesTheOldPackageAndTheNextStartRemovesItsFile) {
    // What an earlier patch brought makes the merged package large, and the merge slow to write it.
    std::mt19937 random(7);
    // Random bytes hardly compress, so the merged package stays near 200,000 bytes and is sure to
    // pass the limit of 65,536 that ends the first run. The fixed seed gives the same bytes each
    // time.
    std::string large(200'000, '\0');
    for (char& byte : large) byte = static_cast<char>(random());
    const FileSet merged = {{"large", large}};
    const std::string writeDirectory = folder / "phone/qelvo/dev";
    // This stands in for the package that an earlier merge left in the write directory. The next
    // merge has to carry its content over.
    folder.Write("phone/qelvo/dev/res.ztp", ZipOf(merged));
    ASSERT_EQ(Telvar({"pack", "game", "--out", "shipped"}).status, 0);
    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    const auto run = [this](const Words& launcher = {}) {
        return Telvar({"run", "shipped", "--headless", "--data", "phone"}, launcher);
    };
    // Only the names that end in .tmp matter here, since the directory also holds res.ztp itself.
    const auto leftovers = [&] {
        std::vector<std::string> names = files::ListFiles(writeDirectory);
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".tmp"); });
        return names;
    };

    // The system kills the player once the package that it writes grows past 64 KiB.
    EXPECT_EQ(run({"prlimit", "--fsize=65536", "--core=0"}).status, 128 + SIGXFSZ);
    // The merge writes beside res.ztp under a name of its own, so the kill leaves a torn temporary
    // file and not a torn package. The first number in that name is the writer's process id, which
    // the next start uses to tell whether the writer still lives.
    EXPECT_THAT(leftovers(), ElementsAre(testing::MatchesRegex("res\\.ztp\\.[0-9]+-0\\.tmp")));

    // Without a patch to fetch, this run cannot merge. If the leftover is gone afterwards, the
    // start removed it and not a later merge.
    server.Misbehave(Fault::NotFound);
    const CommandResult failed = run();
    EXPECT_EQ(failed.status, 8) << failed.errors;
    EXPECT_THAT(leftovers(), IsEmpty());
    // The package from before the kill is still whole and unchanged.
    EXPECT_EQ(FilesOf(ZipReader::OpenFile(writeDirectory + "/res.ztp")), merged);

    server.Misbehave(Fault::None);
    const CommandResult updated = run();
    EXPECT_EQ(updated.status, 0) << updated.errors;
    EXPECT_THAT(updated.output, HasSubstr("before the restart: old news\tpatch left: false"));
    EXPECT_THAT(updated.output, HasSubstr("new script: fresh news, same"));
    // The update adds the patch to what had been merged earlier and does not replace it.
    EXPECT_EQ(FilesOf(ZipReader::OpenFile(writeDirectory + "/res.ztp")).at("large"), large);
}

// The first value is the server's fault, the second the expected message, whose {} takes the
// patch's size.
struct UpdateFromEndlessBodies : Update, testing::WithParamInterface<std::pair<Fault, const char*>> {};

// A server that never stops sending must not fill the disk, and what it sent must not spoil the
// next download.
TEST_P(UpdateFromEndlessBodies, StopAtThePatchsSizeAndTheNextTrySucceeds) {
    // The script takes the size from a file, since the patch is made from the script.
    Write("lua/Main.lua",
          Updater("", R"(tonumber(io.open(Engine.Application.persistentPath .. "/size"):read("*a")))"));
    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    const std::size_t size = files::ReadText(folder / "www/patch").size();
    // Run uses the same data folder, so the script finds this file in both runs. It must be there
    // before the first one starts.
    folder.Write("data-android/size", std::to_string(size));
    const auto [fault, refusal] = GetParam();
    server.Misbehave(fault);
    // RunMeasuringDisk fills this in while the player runs, since a file that grew and was then
    // removed would not show afterwards.
    std::uintmax_t mostOnDisk = 0;
    const CommandResult failed =
        RunMeasuringDisk({"run", "game", "--headless", "--data", "data-android"}, "data-android", mostOnDisk);
    EXPECT_EQ(failed.status, 8) << failed.errors;
    // The refusal comes from the test's parameter, so its format is known only at run time, and
    // fmt wants that said with fmt::runtime.
    EXPECT_THAT(failed.output, HasSubstr(fmt::format("failed: {} | {}", server.Url("/patch"),
                                                     fmt::format(fmt::runtime(refusal), size))));
    fmt::print("{}: the data folder took at most {} KiB on the disk; {}\n", NameOf(fault), mostOnDisk / 1024,
               PeakMemoryIn(failed.output));
    // The bound is 4 MiB, or 4,194,304 bytes. It leaves room for the player's other files but not
    // for a body without end.
    EXPECT_LT(mostOnDisk, 4u << 20);
    // The file is there but empty. If it kept the bytes of the bad body, the next try would resume
    // after them and end up with a broken patch.
    EXPECT_EQ(files::ReadText(folder / "data-android/downloads/patch"), "");

    server.Misbehave(Fault::None);
    const CommandResult mended = Run();
    EXPECT_THAT(mended.output, HasSubstr("new script: fresh news, same")) << mended.errors;
}

// The fault's name becomes part of the test's name. GoogleTest wants such names unique, so a fault
// can have only one row.
INSTANTIATE_TEST_SUITE_P(
    , UpdateFromEndlessBodies,
    testing::Values(std::pair(Fault::EndlessChunks, "the body went on past the {} bytes that are taken"),
                    std::pair(Fault::EndlessBody, "the body went on past the {} bytes that are taken"),
                    std::pair(Fault::HugeLength,
                              "the server announced 1152921504606846976 bytes, more than the {} "
                              "that are taken"),
                    std::pair(Fault::Overlong, "the server sent more than the {} bytes that it announced")),
    [](const auto& row) { return std::string(NameOf(row.param.first)); });

// Leftovers must be judged by whether a living player still uses them. The first player is held in
// mid download while a second one starts and cleans up, and then it is killed and a third one
// starts.
TEST_F(Update, ASecondPlayerKeepsWhatTheFirstIsWritingUntilThatOneIsKilled) {
    Write("assets/text/late.txt", "fetched");
    Write("streaming/nimbraconfig.txt", KitConfigFor(server));
    Write("streaming/nimbra/nimbralist.txt", "/text/late;;1\r\n");
    // The file "second" makes every later player quit at once, after its start has cleaned up. The
    // first field of /proc/self/stat is the player's own process id, and the dot after it marks
    // where the number ends.
    Write("lua/Main.lua", R"(
        if io.open(Engine.Application.persistentPath .. "/second") then Engine.Application.Quit(0) end
        print("player " .. io.open("/proc/self/stat"):read("*n") .. ".")
        SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
        Telvar.AssetBundleLoader.LuaLoad("text/late", "", Engine.TextAsset, function() end, nil))");
    ASSERT_EQ(Telvar({"pack", "game", "--out", "shipped"}).status, 0);
    server.ServeFolder(folder / "shipped/server");
    server.Misbehave(Fault::Stall);
    const Words play = {"run", "shipped", "--headless", "--data", "phone"};

    // The first player's download stands still, its file open.
    ChildProcess first = Start(play);
    const std::string partial = folder / "phone/nimbra/7-1.0-downlaod/text/late.dl.asyn.p1";
    std::string output, downloading;
    // Waits until both the id has been printed and the partial file exists, for at most 6000 looks
    // of 10 ms, about a minute.
    for (int look = 0; look < 6000 && !(!downloading.empty() && Contains(output, "player ")); ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        output += first.TakeOutput();
        downloading = PartialDownloadOf(partial);
    }
    // Skips the 7 characters of "player ", so "player 4242." yields "4242". If the word never
    // came, the sum wraps around to 6, and the check below has to catch whatever is cut out from
    // there.
    const std::size_t said = output.find("player ") + 7;
    const std::string id = said < output.size() ? output.substr(said, output.find('.', said) - said) : "";
    const pid_t player = TryParse<pid_t>(id).value_or(0);
    // The id is about to be passed to kill, where 0 would mean the whole process group and 1 is
    // the system's first process. The link must also lead to the telvar program, so no other
    // process can be hit. An id that did not parse stops at the first condition.
    ASSERT_TRUE(player > 1 && std::filesystem::read_symlink("/proc/" + id + "/exe") == Program()) << output;
    // A failed assertion below must not leave the stalled player running. Once the first player
    // has ended, its id may belong to another process, so then nothing is killed.
    const ScopeExit killed([&] {
        if (!first.Status()) kill(player, SIGKILL);
    });
    ASSERT_TRUE(files::IsFile(downloading));

    // One file is the download that the first player really holds open, the other only bears its
    // id in the name.
    const std::string firsts[] = {downloading, folder.Write("phone/qelvo/dev/res.ztp." + id + "-0.tmp", "")};
    // The test's own process is alive but runs another program, so its id protects nothing. The id
    // 4194305 lies above 4194304, the most that Linux allows.
    const std::string strays[] = {
        folder.Write(fmt::format("phone/qelvo/dev/res.ztp.{}-1.tmp", getpid()), ""),  // Not a player.
        folder.Write("phone/qelvo/dev/userInfoLocalFile.4194305-0.tmp", ""),          // No process at all.
        folder.Write("phone/nimbra/7-1.0-downlaod/text/earlier.dl.sync", ""),         // Open nowhere.
    };
    // It ends in .tmp but lacks the name of a leftover, so it must outlive both clean-ups.
    const std::string other = folder.Write("phone/qelvo/dev/notes.tmp", "");
    folder.Write("phone/second", "");
    EXPECT_EQ(Telvar(play).status, 0);
    for (const std::string& path : firsts) EXPECT_TRUE(files::IsFile(path)) << path;
    for (const std::string& path : strays) EXPECT_FALSE(files::IsFile(path)) << path;

    kill(player, SIGKILL);
    // Until the first player has ended, its id still stands for a process and its files would
    // rightly be kept.
    first.Wait();
    EXPECT_EQ(Telvar(play).status, 0);
    for (const std::string& path : firsts) EXPECT_FALSE(files::IsFile(path)) << path;
    EXPECT_TRUE(files::IsFile(other));
}

// Each row prepares a data folder, starts a player that quits at once, and then looks at what its
// start removed. Anything reached through a link must stay, and the player has to say which link
// it left alone.
TEST_F(Update, TheCleanUpFollowsNoLinkAndRemovesOnlyWhatTheHostLeft) {
    Write("streaming/nimbraconfig.txt", KitConfigFor(server));
    Write("streaming/nimbra/nimbralist.txt", "/text/late;;1\r\n");
    Write("lua/Main.lua", "Engine.Application.Quit(0)");
    ASSERT_EQ(Telvar({"pack", "game", "--out", "shipped"}).status, 0);

    // "D/" is the data folder, "O/" a folder outside it. Each link is made from the first path to the second;
    // every other path is a file. PID 1 runs no player.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
        // Every path in kept must still be there after the run and every path in removed must be
        // gone.
        std::vector<std::string> kept, removed;
        // The link that the warning must name, or null if no warning about a link may appear.
        const char* warned;
    };
    // In the rows with linked folders, a leftover elsewhere is still removed, so one link does not
    // stop the whole clean-up. A link that itself bears a leftover's name is removed while its
    // target stays. The last row sets the limits: res.ztp.1-2.tmp goes from the write directory,
    // but res.ztp.1-x.tmp, without a second number, stays, and so does res.ztp.1-2.tmp in the save
    // directory.
    const Case kCases[] = {
        {"the download folder is a link",
         {{"D/nimbra/7-1.0-downlaod", "O/cache"}},
         {"O/cache/precious.txt", "O/cache/text/late.dl.asyn.p1", "O/cache/late.dl.sync.1-0.tmp"},
         {},
         "D/nimbra/7-1.0-downlaod"},
        {"the save directory is a link",
         {{"D/nimbra/7-1.0", "O/saved"}},
         {"O/saved/precious.txt", "O/saved/text/late.dl.1-0.tmp"},
         {"D/nimbra/7-1.0-downlaod/text/late.dl.asyn.p1"},
         "D/nimbra/7-1.0"},
        {"a folder on the way is a link",
         {{"D/nimbra", "O/nimbra"}},
         {"O/nimbra/7-1.0-downlaod/late.dl.sync", "O/nimbra/7-1.0/late.dl.1-0.tmp"},
         {"D/qelvo/dev/res.ztp.1-0.tmp"},
         "D/nimbra"},
        {"the write directory is a link",
         {{"D/qelvo/dev", "O/dev"}},
         {"O/dev/res.ztp.1-0.tmp"},
         {"D/nimbra/7-1.0/text/late.dl.1-0.tmp"},
         "D/qelvo/dev"},
        {"a folder below the download folder is a link",
         {{"D/nimbra/7-1.0-downlaod/text", "O/text"}},
         {"O/text/late.dl.asyn.p1"},
         {"D/nimbra/7-1.0-downlaod/other/late.dl.asyn.p1"},
         "D/nimbra/7-1.0-downlaod/text"},
        {"links named like leftovers",
         {{"D/qelvo/dev/res.ztp.1-0.tmp", "O/precious.txt"},
          {"D/nimbra/7-1.0-downlaod/text/late.dl.asyn.p1", "O/precious.txt"},
          {"D/nimbra/7-1.0/text/late.dl.1-0.tmp", "O/folder"}},
         {"O/precious.txt", "O/folder/late.dl.1-0.tmp"},
         {"D/qelvo/dev/res.ztp.1-0.tmp", "D/nimbra/7-1.0-downlaod/text/late.dl.asyn.p1",
          "D/nimbra/7-1.0/text/late.dl.1-0.tmp"},
         nullptr},
        {"files that only look like leftovers",
         {},
         {"D/qelvo/dev/notes.1-2.tmp", "D/qelvo/dev/res.ztp.tmp", "D/qelvo/dev/res.ztp.1-x.tmp",
          "D/nimbra/7-1.0/text/late.1-2.tmp", "D/nimbra/7-1.0/res.ztp.1-2.tmp",
          "D/nimbra/7-1.0-downlaod/notes.txt", "D/nimbra/7-1.0-downlaod/late.dl.asyn.px"},
         {"D/qelvo/dev/res.ztp.1-2.tmp", "D/qelvo/dev/userInfoLocalFile.1-0.tmp",
          "D/nimbra/7-1.0/text/late.dl.1-2.tmp", "D/nimbra/7-1.0-downlaod/text/late.dl.sync",
          "D/nimbra/7-1.0-downlaod/text/late.dl.sync.1-3.tmp",
          "D/nimbra/7-1.0-downlaod/text/late.dl.asyn.p2.1-4.tmp"},
         nullptr},
    };
    int row = 0;
    for (const auto& [name, links, kept, removed, warned] : kCases) {
        const std::string data = fmt::format("data-{}", row),
                          outside = folder / fmt::format("outside-{}", row);
        ++row;
        // Keeps the slash after the letter: in row 0, "D/nimbra" becomes data-0/nimbra and
        // "O/cache" becomes outside-0/cache, both in the test's folder.
        const auto at = [&](const std::string& path) {
            return path.starts_with("D/") ? folder / (data + path.substr(1)) : outside + path.substr(1);
        };
        // symlink_status looks at the link itself, so a link counts as there even if its target is
        // gone.
        const auto isThere = [&](const std::string& path) {
            return std::filesystem::exists(std::filesystem::symlink_status(at(path)));
        };
        const auto isLink = [&](const std::string& path) {
            return std::ranges::any_of(links, [&](const auto& link) { return link.first == path; });
        };
        // The links come first, since the files that follow may lie in the folders made here. A
        // target ending in .txt gets only its folder; the file itself is written with the kept
        // ones.
        for (const auto& [from, to] : links) {
            std::filesystem::create_directories(at(to).ends_with(".txt") ? outside : at(to));
            std::filesystem::create_directories(std::filesystem::path(at(from)).parent_path());
            std::filesystem::create_symlink(at(to), at(from));
        }
        for (const auto& paths : {kept, removed}) {
            for (const std::string& path : paths) {
                // A link already stands at this path, and writing a file there would spoil the
                // case.
                if (isLink(path)) continue;
                files::CreateFolders(files::FolderOf(at(path)));
                files::Replace(at(path), "");
            }
        }

        const CommandResult run = Telvar({"run", "shipped", "--headless", "--data", data});
        EXPECT_EQ(run.status, 0) << name << run.errors;
        for (const std::string& path : kept) EXPECT_TRUE(isThere(path)) << name << ": " << path;
        for (const std::string& path : removed) EXPECT_FALSE(isThere(path)) << name << ": " << path;
        if (warned)
            EXPECT_THAT(run.errors, HasSubstr("left \"" + at(warned) + "\" alone: it is a link")) << name;
        else
            EXPECT_THAT(run.errors, Not(HasSubstr("it is a link"))) << name;
    }
}

// The server stops in the middle of the body, so the transfer never ends by itself. The run can
// finish only if neither the restart nor the quit waits for it.
TEST_F(Update, RestartingAndQuittingInMidTransferWaitForNobody) {
    ASSERT_EQ(Publish(kPrivateKey).status, 0);
    server.Misbehave(Fault::Stall);
    // The ratio is above 0 once some of the patch has come. The first time, the script asks for a
    // restart and sets a mark that outlives it; the second time it finds the mark and quits with
    // 5, so that status proves both steps.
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
