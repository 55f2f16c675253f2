/*
 * Plays small packed games against a loopback server and checks how they fetch the archives that
 * the package lacks. The fixtures write assets, a list of archives to fetch and a Lua script;
 * packing puts the listed archives into out/server, the server offers them, and a child process
 * plays the result. The tests judge by printed lines, the exit status, the server's requests and
 * the files under data/nimbra. A script has to be written before the packing if "out" is played,
 * and a fault has to be set before the request that it should hit.
 */
#include <sys/stat.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/files.h"
#include "base/numbers.h"
#include "base/zip.h"
#include "support/command_test.h"
#include "support/inflating_zip.h"
#include "support/kit_game.h"

namespace Telvar::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The blocking load runs inside the callback of the asynchronous one. The line "got one and two"
// therefore needs both ways to work, one after the other, and the game quits with 0 after it is
// printed.
constexpr char kLoadsBothWays[] = R"(
    local Loader = Telvar.AssetBundleLoader
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadSyncStatus", function() end)
    Loader.LuaLoad("text/late", "", Engine.TextAsset, function(asset)
      print("got " .. asset.text .. " and " .. Loader.Down("text/blocking", Engine.TextAsset).text)
      Engine.Application.Quit(0)
    end, nil))";

/// The names of the partial downloads of "text/", one a line.
constexpr char kListsPartials[] = R"(
    local function partials()
      local folder = Engine.Application.persistentPath .. "/nimbra/7-1.0-downlaod/text"
      local listing = io.popen('ls "' .. folder .. '" 2>/dev/null')
      local names = listing:read("*a")
      listing:close()
      return names
    end)";

// The smallest game with something to fetch: two listed archives and a third text that is not
// listed and so ships in the package. The constructor's body needs the server's address for the
// kit's configuration, which works because members are built before the body runs.
struct OnDemand : CommandTest {
    OnDemand() {
        Write("assets/text/late.txt", "one");
        Write("assets/text/blocking.txt", "two");
        Write("assets/text/shipped.txt", "three");
        Write("streaming/nimbraconfig.txt", KitConfigFor(server));
        // The entry /res.ztp has no asset behind it, so packing has something to complain about.
        // Lines end in CR LF because packing refuses a list with other line ends.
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
    // A listed archive that does not exist is reported by name, yet the packing still ends with
    // status 0.
    EXPECT_THAT(packed.errors, HasSubstr("/res.ztp"));
    EXPECT_THAT(files::ListRecursively(folder / "out/server"),
                ElementsAre("nimbra/app/7/text/blocking", "nimbra/app/7/text/late"));
    // A listed archive goes to the server's folder instead of the package, where reading it yields
    // nothing.
    EXPECT_THAT(ZipReader::OpenFile(folder / "out/base.apk").Read("assets/text/late"), IsEmpty());

    server.ServeFolder(folder / "out/server");
    for (int run = 0; run < 2; ++run) {
        const CommandResult played = PlayPacked();
        EXPECT_EQ(played.status, 0) << played.errors;
        EXPECT_THAT(played.output, HasSubstr("got one and two"));
        // The count is 2 after the first run and still 2 after the second, which must therefore
        // take both archives from the data folder.
        EXPECT_EQ(server.Requests().size(), 2u);
    }
}

// A player may keep the downloads on their way on another disk, through a link.
TEST_F(OnDemand, ADownloadFolderOnAnotherDiskStillStoresWhatArrives) {
    constexpr char kOtherDisk[] = "/dev/shm";
    struct stat ours {
    }, other{};
    // Two paths on the same file system share st_dev, and then the test would prove nothing.
    // Across file systems a plain rename fails, so a finished download has to reach its place in
    // another way.
    if (stat(folder.Path().c_str(), &ours) != 0 || stat(kOtherDisk, &other) != 0 ||
        ours.st_dev == other.st_dev)
        GTEST_SKIP() << kOtherDisk << " is no other disk here";
    const TempFolder elsewhere(kOtherDisk);
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    std::filesystem::create_directories(folder / "data/nimbra");
    // The link stands where the game puts its partial downloads, while the finished archives
    // belong in 7-1.0 on the first disk. Its parent folder has to exist first.
    std::filesystem::create_directory_symlink(elsewhere.Path(), folder / "data/nimbra/7-1.0-downlaod");

    for (int run = 0; run < 2; ++run) {
        const CommandResult played = PlayPacked();
        EXPECT_EQ(played.status, 0) << played.errors;
        EXPECT_THAT(played.output, HasSubstr("got one and two")) << played.errors;
    }
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra/7-1.0"),
                ElementsAre("text/blocking", "text/late"));
    // Once an archive has been stored, its partial must be gone from the other disk too.
    EXPECT_THAT(files::ListRecursively(elsewhere.Path()), IsEmpty());
}

// The added script looks at the partial downloads on each update and quits with 5 as soon as the
// one for text/late appears. The status tells this exit from the 0 that follows a completed load.
// The fourth argument of find turns patterns off, so the dots in the name match only dots.
TEST_F(OnDemand, QuittingInMidTransferLeavesNoArchiveAndTheNextRunSucceeds) {
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    server.Misbehave(Fault::Stall);
    const CommandResult quit = Play(std::string(kLoadsBothWays) + kListsPartials + R"(
        UpdateBeat:Add(function()
          if partials():find("late.dl.asyn.p1.", 1, true) then Engine.Application.Quit(5) end
        end))",
                                    {});
    EXPECT_EQ(quit.status, 5) << quit.errors;
    // A transfer that was cut off must not leave its beginning under the name of a finished
    // archive, where the next run would take it for the whole.
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra/7-1.0"), IsEmpty());

    server.Misbehave(Fault::None);
    EXPECT_THAT(PlayPacked().output, HasSubstr("got one and two"));
}

TEST_F(OnDemand, TwoPlayersOnOneDataFolderBothGetTheArchivesThatTheyFetchAtOnce) {
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    server.Misbehave(Fault::Slow);
    // Both games are started before either is waited for, so that their transfers overlap.
    ChildProcess first = Start({"run", "out", "--headless", "--data", "data"});
    ChildProcess second = Start({"run", "out", "--headless", "--data", "data"});
    for (ChildProcess* player : {&first, &second}) {
        EXPECT_EQ(player->Wait(), 0);
        EXPECT_THAT(player->TakeOutput(), HasSubstr("got one and two"));
        EXPECT_THAT(player->TakeErrors(), Not(HasSubstr("damaged")));
    }
    // Both began at once, and each transfer takes a second.
    const auto requests = server.Requests();
    // Two requests for the same archive show that each player fetched it for itself instead of
    // finding the other's copy.
    EXPECT_EQ(std::ranges::count(requests, "/nimbra/app/7/text/late", &LoopbackServer::Request::target), 2);
    // The listing covers the whole of data/nimbra, so a partial left by either player would show
    // up here beside the two archives.
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"),
                ElementsAre("7-1.0/text/blocking", "7-1.0/text/late"));
}

// The fifth request to wait for a download would be the barrier that every load behind it waits for.
constexpr char kLoadsFiveListedAndAShipped[] = R"lua(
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
        PrintPeakMemory()
        Engine.Application.Quit(0)
      end
    end))lua";

// In this text and the next two, the braces take the digit of one archive. A test parameter
// chooses the text, so it is filled in through fmt::runtime rather than checked when compiled.
constexpr char kFailedCreation[] = "创建AssetBundle文件失败 AssetBundleCreateRequest text/far{}";
constexpr char kDamagedDownload[] = "/text/far{}:the download is damaged: ";
constexpr char kNoLength[] = "/text/far{}:the server did not announce the body's length";

/// The first run of Main.lua asks for the five, and restarts the scripts once each is halfway. The next one
/// asks for them again at once, before any frame has ended what the old scripts left.
constexpr char kRestartsInMidTransfer[] = R"(
    local data = Engine.Application.persistentPath
    local function exists(path)
      local file = io.open(path)
      if file then file:close() end
      return file ~= nil
    end
    if exists(data .. "/restarted") then
      assert(loadstring([==[{}]==]))()
      return
    end
    for far = 1, 5 do Telvar.AssetBundleLoader.LuaLoad("text/far" .. far, "", Engine.TextAsset, nil, nil) end
    {}
    UpdateBeat:Add(function()
      local names = partials()
      for far = 1, 5 do
        if not names:find("far" .. far .. ".dl.asyn.p1.", 1, true) then return end
      end
      io.open(data .. "/restarted", "w"):close()
      Telvar.GameWorld.Instance.isRestart = true
    end))";

// The default for FailedDownload::served, for the faults that leave the archive's bytes alone and
// act on the transfer instead.
std::string AsItIs(std::string archive) {
    return archive;
}

// One way for the five downloads to go wrong, with the message that must then appear in the game's
// output or errors. The last two fields have defaults, so a row names them just where it differs.
struct FailedDownload {
    // Becomes the end of the test's name, so it may hold letters, digits and underscores alone.
    const char* name;
    Fault fault;
    const char* logged;  ///< For each of the five.
    /// What the server sends in place of each archive, of the right length.
    std::string (*served)(std::string archive) = AsItIs;
    /// The scripts restart while the five trickle in, and then the server mends.
    bool restarts = false;
};

/// Five archives on the list, and one shipped.
struct OnDemandFive : OnDemand {
    OnDemandFive() {
        std::string list;
        for (const char far : {'1', '2', '3', '4', '5'}) {
            Write(fmt::format("assets/text/far{}.txt", far), fmt::format("far {}", far));
            list += fmt::format("/text/far{};;1\r\n", far);
        }
        Write("assets/text/kept.txt", "kept");
        // Replaces the list that OnDemand wrote, so text/late and text/blocking now ship in the
        // package, and the five are all there is to fetch.
        Write("streaming/nimbra/nimbralist.txt", list);
    }

    /// In real time, since the server's faults take real time: a game that never quits is ended.
    CommandResult PlayInRealTime() const { return Telvar({"run", "out", "--headless", "--data", "data"}); }
};

struct OnDemandFailure : OnDemandFive, testing::WithParamInterface<FailedDownload> {
    OnDemandFailure() {
        // The restarting script has two pairs of braces: the first takes the loading script inside
        // a Lua long string, to be run after the restart, and the second takes the function that
        // lists the partials. The loading script has braces of its own, which is fine in an
        // argument but would not be in the format string.
        Write("lua/Main.lua",
              kPrintsPeakMemory + (GetParam().restarts
                                       ? fmt::format(fmt::runtime(kRestartsInMidTransfer),
                                                     kLoadsFiveListedAndAShipped, kListsPartials)
                                       : kLoadsFiveListedAndAShipped));
    }
};

// Runs one row of the table below: a game whose five downloads fail, or are interrupted by a
// restart, must still load what was shipped, finish its preload and quit with 0. A second run
// against a mended server then has to get all five, which shows that the failure left nothing
// behind that blocks a later fetch.
TEST_P(OnDemandFailure, EndsInNilForTheLoadsThatWaitedAndHoldsNothingUp) {
    ASSERT_EQ(Pack().status, 0);
    for (const std::string& path : files::ListRecursively(folder / "out/server")) {
        const std::string archive = files::ReadText(folder / "out/server/" + path);
        // The archives are served one by one instead of by ServeFolder, so that a row can put
        // other bytes in place of the true ones.
        server.Serve("/" + path, GetParam().served(archive));
    }
    // With a restart the fault is limited to 5, one for each transfer of the old scripts, so the
    // new scripts' requests are answered properly. Otherwise the fault outlasts the run.
    server.Misbehave(GetParam().fault, GetParam().restarts ? 5 : INT_MAX);

    std::uintmax_t mostOnDisk = 0;
    const CommandResult failed =
        RunMeasuringDisk({"run", "out", "--headless", "--data", "data"}, "data", mostOnDisk);
    EXPECT_EQ(failed.status, 0) << failed.errors;
    fmt::print("{}: the data folder took at most {} KiB on the disk; {}\n", GetParam().name,
               mostOnDisk / 1024, PeakMemoryIn(failed.output));
    // The bound is 4 MiB, or 4194304 bytes, at the highest point of the run and not just at its
    // end. A body without end that was written to disk until it was given up would break it.
    EXPECT_LT(mostOnDisk, 4u << 20);
    const bool arrive = GetParam().restarts;
    std::string heard;
    std::vector<std::string> archives;
    std::vector<testing::Matcher<const std::string&>> kept;
    for (const char far : {'1', '2', '3', '4', '5'}) {
        EXPECT_THAT(failed.output + failed.errors,
                    HasSubstr(fmt::format(fmt::runtime(GetParam().logged), far)));
        // Builds the line that the script prints after sorting. For a failure it starts
        // "text/far1=nil text/far2=nil", and after a restart "text/far1=far 1 text/far2=far 2".
        // The shipped text comes last, since "text/far" sorts before "text/shipped".
        heard += fmt::format("text/far{}={} ", far, arrive ? fmt::format("far {}", far) : "nil");
        archives.push_back(fmt::format("7-1.0/text/far{}", far));
        // The old scripts' transfers were still under way when the new ones had it all, and at the quit.
        if (arrive)
            kept.push_back(testing::MatchesRegex(
                fmt::format("7-1.0-downlaod/text/far{}\\.dl\\.asyn\\.p1\\.[0-9]+-[0-9]+\\.tmp", far)));
    }
    EXPECT_THAT(failed.output, HasSubstr(heard + "text/shipped=three"));
    // In "7-1.0-downlaod" the hyphen, character 45, comes before the slash of "7-1.0/", character
    // 47, and the elements are compared in order.
    if (arrive) kept.insert(kept.end(), archives.begin(), archives.end());  // Sorted after the partials.
    // Made here in case the failed run never needed the folder, so that there is one to list.
    files::CreateFolders(folder / "data/nimbra");
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), testing::ElementsAreArray(kept));

    server.Misbehave(Fault::None);
    // Puts the true archives back in place of whatever the row had served.
    server.ServeFolder(folder / "out/server");
    const CommandResult recovered = PlayInRealTime();
    EXPECT_THAT(recovered.output, HasSubstr("text/far1=far 1"));
    EXPECT_THAT(recovered.output, HasSubstr("text/far5=far 5"));
    // The next start removes what a transfer under way at the quit had begun.
    EXPECT_THAT(files::ListRecursively(folder / "data/nimbra"), testing::ElementsAreArray(archives));
}

// Each row expects the message of the check that ought to end it, so a download that fails for
// another reason does not pass. The length announced in HugeLength is 2 to the power of 60, and
// the limit in its message is 2 to the power of 31, less 1.
INSTANTIATE_TEST_SUITE_P(
    , OnDemandFailure,
    testing::Values(FailedDownload{"NotFound", Fault::NotFound, kFailedCreation},
                    FailedDownload{"Stopped", Fault::Refused, kFailedCreation},
                    FailedDownload{"WrongBytes", Fault::None, kDamagedDownload,
                                   [](std::string archive) { return std::string(archive.size(), '!'); }},
                    // The directory still opens, but an entry fails its checksum.
                    FailedDownload{"FlippedByte", Fault::None, kDamagedDownload,
                                   [](std::string archive) {
                                       // Flips the lowest bit of one byte. The length stays right,
                                       // so comparing sizes would not notice the damage.
                                       archive[44] ^= 1;
                                       return archive;
                                   }},
                    FailedDownload{"Trickle", Fault::Trickle,
                                   "/text/far{}:the server sends fewer than 100 bytes"},
                    // Bodies without end are refused before their first byte, or at
                    // the first byte past what they announced.
                    FailedDownload{"EndlessChunks", Fault::EndlessChunks, kNoLength},
                    FailedDownload{"EndlessBody", Fault::EndlessBody, kNoLength},
                    FailedDownload{"HugeLength", Fault::HugeLength,
                                   "/text/far{}:the server announced 1152921504606846976 "
                                   "bytes, more than the 2147483647 that are taken"},
                    FailedDownload{"Overlong", Fault::Overlong, "/text/far{}:the server sent more than the "},
                    // The new scripts ask the kit again, rather than join
                    // what the old ones began.
                    FailedDownload{"RestartedInMidTransfer", Fault::Trickle,
                                   "资源缺失，需要下载：/text/far{}", AsItIs, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Takes three runs: the first stores the five archives, the second meets the damaged copy of
// text/far1 and removes it, and the third fetches it anew.
TEST_F(OnDemandFive, ACopyWhoseEntryIsDamagedOnTheDeviceIsFetchedAgainAtTheNextRun) {
    Write("lua/Main.lua", kPrintsPeakMemory + std::string(kLoadsFiveListedAndAShipped));
    ASSERT_EQ(Pack().status, 0);
    server.ServeFolder(folder / "out/server");
    ASSERT_THAT(PlayInRealTime().output, HasSubstr("text/far1=far 1"));
    const std::string copy = folder / "data/nimbra/7-1.0/text/far1";
    std::string bytes = files::ReadText(copy);
    bytes[44] ^= 1;
    files::Replace(copy, bytes);

    const CommandResult damaged = PlayInRealTime();
    // The run that finds the damage gives nil for that text and does not fetch it again, while the
    // other archives load from their copies as before.
    EXPECT_THAT(damaged.output, HasSubstr("text/far1=nil text/far2=far 2"));
    EXPECT_THAT(damaged.errors, HasSubstr("the local copy of /text/far1 is damaged"));
    // The removal is what makes the next run treat the archive as missing and ask the server for
    // it.
    EXPECT_FALSE(files::IsFile(copy));
    EXPECT_THAT(PlayInRealTime().output, HasSubstr("text/far1=far 1"));
    // Five requests in the first run, none in the second and one in the third.
    EXPECT_EQ(server.Requests().size(), 6u);
}

/// Each run of Main.lua prints the resident memory in KiB and the generation, waits until the server is
/// ready for it, loads the five, which all fail, and restarts the scripts. The generation is counted in a
/// file, since nothing else outlives the scripts.
constexpr char kFailsAgainAndAgain[] = R"lua(
    local data = Engine.Application.persistentPath
    local function read(name)
      local file = io.open(data .. "/" .. name)
      if not file then return 0 end
      local value = file:read("*n")
      file:close()
      return value or 0
    end
    local status = io.open("/proc/self/status")
    print("resident " .. status:read("*a"):match("VmRSS:%s*(%d+)"))
    status:close()
    local generation = read("generation") + 1
    if generation > {} then return Engine.Application.Quit(0) end
    local file = io.open(data .. "/generation", "w")
    file:write(generation)
    file:close()

    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
    SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadSyncStatus", function() end)
    local asked, heard = false, 0
    UpdateBeat:Add(function()
      if not asked and read("ready") == generation then
        asked = true
        for far = 1, 5 do
          Telvar.AssetBundleLoader.LuaLoad("text/far" .. far, "", Engine.TextAsset, function(asset)
            assert(not asset, "an archive came")
            heard = heard + 1
          end, nil)
        end
      elseif heard == 5 and ResourceMgr.Instance.taskCount == 0 then
        Telvar.GameWorld.Instance.isRestart = true
      end
    end))lua";

// The test and the game take turns through two files. The game writes its generation and waits;
// the test sets the server's fault for that generation and writes the same number to data/ready;
// the game then starts its five loads. After they have failed the scripts restart, and the next
// generation begins in the same process, so memory that is not given back adds up.
TEST_F(OnDemandFive, MemoryStaysFlatWhileDownloadsFailAgainAndAgain) {
    constexpr int kGenerations = 200, kWarmUp = 100;
    Write("lua/Main.lua", fmt::format(fmt::runtime(kFailsAgainAndAgain), kGenerations));
    ASSERT_EQ(Pack().status, 0);
    ChildProcess game =
        Start({"run", "out", "--headless", "--step", "0.02", "--data", "data"}, FreeingAtOnce());
    // A server that answers 404, and then none at all, in turns.
    for (int ready = 0; !game.Status(); std::this_thread::sleep_for(1ms)) {
        const std::string counted = folder / "data/generation";
        // A file that is absent or still empty counts as 0, which no generation bears since the
        // script starts at 1. A later turn of the loop reads the real number.
        const int generation =
            files::IsFile(counted) ? TryParse<int>(files::ReadText(counted)).value_or(0) : 0;
        if (generation == ready) continue;
        server.Misbehave(generation % 2 ? Fault::NotFound : Fault::Refused);
        // Written after the fault is set, because the game starts loading as soon as it reads this
        // number. In the other order a load could still meet the previous generation's fault.
        folder.Write("data/ready", std::to_string(ready = generation));
    }
    const std::string output = game.TakeOutput();
    ASSERT_EQ(game.Wait(), 0) << game.TakeErrors();

    std::vector<long> resident;
    // The word and its space take 9 characters, so the number starts at + 9, and stol stops at the
    // end of its line.
    for (std::size_t at = output.find("resident "); at != output.npos; at = output.find("resident ", at + 1))
        resident.push_back(std::stol(output.substr(at + 9)));
    // The script prints its memory before it checks the limit, so the run that finds generation
    // 201 and quits adds one more line: 201 in all.
    ASSERT_EQ(resident.size(), kGenerations + 1u);
    // Compares the last figure with the one at index 100, which leaves 100 generations of growth
    // to judge.
    const long grown = resident.back() - resident[kWarmUp];
    fmt::print("{} generations, resident {} KiB and then {:+} KiB\n", kGenerations, resident[kWarmUp], grown);
    // The allocator settles within the warm-up; a generation that left a record or a thread behind adds up.
#ifdef __SANITIZE_ADDRESS__
    constexpr long kAllowed = 1024;  // The sanitizer's own records grow by about 4 KiB a generation.
#else
    // Spread over those 100 generations this is about 1.3 KiB for each. Losing 2 KiB a generation
    // would come to 200 KiB and fail.
    constexpr long kAllowed = 128;
#endif
    EXPECT_LT(grown, kAllowed) << grown << " KiB";
}

// A download of 2 MB whose text asset would inflate to 2 GiB, more than the scripts' 1024 MiB.
TEST_F(OnDemand, ATextAssetLargerThanTheScriptMemoryLimitIsRefusedBeforeItIsInflated) {
    Write("lua/Main.lua", R"(
        SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadABFile", function() end)
        SDKInterface.Instance:AddLuaCallBack("OnNimbraDownloadSyncStatus", function() end)
        local Loader = Telvar.AssetBundleLoader
        Loader.LuaLoad("text/late", "", Engine.TextAsset, function(asset)
          print("late: " .. tostring(asset) .. ", blocking: " .. Loader.Down("text/blocking", Engine.TextAsset).text)
          Engine.Application.Quit(0)
        end, nil))");
    ASSERT_EQ(Pack().status, 0);
    // 2047 shifted left by 20 is 2146435072, the size that the message below must name.
    const std::string huge = InflatingZip("text/late.txt", std::uint64_t{2047} << 20);
    server.ServeFolder(folder / "out/server");
    // Comes after ServeFolder so that it replaces one archive of the folder. The true
    // text/blocking is still served, and loading it shows that the refusal does no harm to later
    // loads.
    server.Serve("/nimbra/app/7/text/late", huge);
    const CommandResult played = PlayPacked();
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_THAT(played.output, HasSubstr("late: nil, blocking: two"));
    EXPECT_THAT(played.errors, HasSubstr("\"text/late.txt\" in \""));
    EXPECT_THAT(played.errors,
                HasSubstr("\" inflates to 2146435072 bytes, more than the 1073741824 that scripts "
                          "may hold"));
    const long peak = PeakOfChildrenMiB();
    fmt::print("{} bytes downloaded, peak {} MiB\n", huge.size(), peak);
    // The message alone could also be written after the text had been inflated; the low peak shows
    // that it was not.
    EXPECT_LT(peak, kSmallGameMiB);
}

// Down returns its result directly, so the script stands still until the load ends, and tostring
// turns a missing asset into "nil". The closeSocket function prints a line by which a test can see
// that the game closed in the regular way.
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
    // Written after the packing, which is fine here because the run below plays "game" and not
    // "out". The packing serves to fill the server's folder.
    Write("lua/Main.lua", kBlockingLoad);
    const Clock::time_point began = Clock::now();
    const CommandResult played = Telvar({"run", "game", "--headless", "--data", "data"});
    // Allows 10 seconds beyond the 20 of the load itself, for starting and closing the game.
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
    // Lua reads the first number of /proc/self/stat, which is the game's own process id; read by
    // the shell, it would be another's. The final ampersand lets os.execute return at once, so the
    // signal arrives half a second later, while the blocking load is waiting.
    Write("lua/Main.lua", std::string(R"(
        os.execute("(sleep 0.5; kill -TERM " .. io.open("/proc/self/stat"):read("*n") .. ") &"))") +
                              kBlockingLoad);
    const Clock::time_point began = Clock::now();
    const CommandResult played = Telvar({"run", "game", "--headless", "--data", "data"});
    // Well below the 20 seconds after which the load would give up by itself, so it must be the
    // signal that ended it.
    EXPECT_LT(Clock::now() - began, 10s);
    // 143 is 128 plus 15, the number of SIGTERM, as a shell reports a process ended by that
    // signal.
    EXPECT_EQ(played.status, 143) << played.errors;
    EXPECT_THAT(played.output, HasSubstr("blocking: nil\n"));
    EXPECT_THAT(played.output, HasSubstr("closed\n"));
    // Shows that the load had reached the server and was not cut off before it began.
    EXPECT_GE(server.Requests().size(), 1u);
    files::CreateFolders(folder / "data/nimbra");
    // The whole of data/nimbra is listed, so neither an archive nor a partial download may remain.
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
