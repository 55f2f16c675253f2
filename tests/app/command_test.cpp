/*
 * Runs the telvar command as a separate process on games written into a temporary folder, and
 * judges it by its output, its errors, its exit status and the files it leaves. Write puts files
 * into the game folder and folder.Write beside it, while Play writes the given script as Main.lua
 * and runs the game. Files stay for the length of a test, so later steps often build on what
 * earlier ones wrote. Exit status 2 stands for a refused command line or game, and 1 for a game
 * that failed to start or had a script error.
 */
#include "support/command_test.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "support/inflating_zip.h"
#include "support/patch_keys.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

class Command : public CommandTest {
protected:
    std::string Read(std::string_view path) const { return files::ReadText(folder / path); }

    void Pack(const std::string& platform, const std::string& out = "out") const {
        // Needs lua/Main.lua in the game folder, from Write or an earlier Play. The assertion
        // below leaves only this helper when it fails; the calling test goes on.
        const CommandResult packed = Telvar({"pack", "game", "--out", out, "--platform", platform});
        ASSERT_EQ(packed.status, 0) << packed.errors;
    }

    // Makes an archive unreadable: a zip keeps its directory at the end, which goes with the
    // second half.
    void CutInHalf(std::string_view path) const {
        const std::string whole = Read(path);
        folder.Write(path, whole.substr(0, whole.size() / 2));
    }

    // Plays what Pack left in its default folder, "out". The data folder is the same for each call
    // within a test.
    CommandResult PlayPacked() const { return Telvar({"run", "out", "--headless", "--data", "data"}); }
};

void ExpectOneComplaint(const CommandResult& result, int status, const std::string& complaint) {
    EXPECT_EQ(result.status, status) << complaint;
    EXPECT_THAT(result.errors, HasSubstr(complaint));
    // One line break means one line: a traceback or a usage text after the complaint would fail
    // here.
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

// The pair holds the name that the command line takes and the one that scripts read from
// Engine.Application.platform.
class EveryPlatform : public Command,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(EveryPlatform, PlaysAGameFolderAndItsPackedFiles) {
    const auto [platform, scriptName] = GetParam();
    // The names differ in case from those the script asks for, as with Mesh/town.bytes and
    // 'mesh/town.bytes', so the files must be found whatever the case they were written in.
    Write("lua/UI/Login.lua", "return 'module'");
    Write("data/Mesh/town.bytes", "packaged");
    Write("streaming/lan/note", "shipped");
    const std::string main = R"(
        local files = Telvar.FileUtils.Instance
        UpdateBeat:Add(function()
          print(Engine.Application.platform, require 'UI.Login', files:getStringFromFile('mesh/town.bytes'),
                files:getStringFromFile('lan/note'), files:getStringFromFile('buildid'))
          Engine.Application.Quit(0)
        end))";

    // Comes before Pack, because Play is what writes Main.lua into the game folder.
    const CommandResult fromFolder = Play(main, {"--platform", platform});
    Pack(platform);
    for (const CommandResult& run : {fromFolder, PlayPacked()}) {
        // The tab after the platform's name keeps "Mac" from matching "MacEditor". The last word,
        // "dev", is the build id of a game that ships none.
        EXPECT_THAT(run.output, HasSubstr(std::string(scriptName) + "\tmodule\tpackaged\tshipped\tdev\n"));
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryPlatform,
                         testing::Values(std::pair("android", "Android"), std::pair("ios", "Ios"),
                                         std::pair("mac", "Mac"), std::pair("mac-editor", "MacEditor"),
                                         std::pair("windows", "Windows"),
                                         std::pair("windows-editor", "WindowsEditor")));

TEST_F(Command, ExitStatusFollowsWhatTheScriptsDid) {
    // An exit status has eight bits, so 256 would arrive as 0 and look like success; it becomes 1.
    // A logged error changes nothing, while an uncaught one turns 0 into 1, even after Quit(0) in
    // the same beat. A status that is not 0 already, such as 3, stands.
    const std::pair<const char*, int> kCases[] = {
        {"", 0},
        {"Engine.Application.Quit(7)", 7},
        {"Engine.Application.Quit(256)", 1},
        {"ScriptLog.Error('only a line')", 0},
        {"UpdateBeat:Add(function() error('late') end)", 1},
        {"UpdateBeat:Add(function() Engine.Application.Quit(0); error('late') end)", 1},
        {"Engine.Application.Quit(3); error('after quitting')", 3},
    };
    for (const auto& [main, status] : kCases) EXPECT_EQ(Play(main).status, status) << main;
}

TEST_F(Command, AnErrorInMainEndsTheRunWithFileLineAndTraceback) {
    const CommandResult run = Play("local function Fail()\n  error('boom')\nend\nFail()", {});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, testing::StartsWith("Main.lua:2: boom\nstack traceback:"));
    // The first and the last "boom" are the same one, so the error is told once and not repeated
    // by the traceback or at the end of the run.
    EXPECT_EQ(run.errors.find("boom"), run.errors.rfind("boom"));
}

TEST_F(Command, RunningOutOfScriptMemoryFailsTheScriptAndNotTheGame) {
    Write("game.json", R"({"scriptMemoryMiB": 16})");
    // Exhaust asks for far more than 16 MiB, first under pcall, then under xpcall, and last with
    // nothing to catch it in the first beat. Each time Allocate shows that scripts can allocate
    // again afterwards.
    const CommandResult run = Play(R"(local function Exhaust()
          local t = {} for i = 1, 1e8 do t[i] = {i} end
        end
        local function Allocate() local t = {} for i = 1, 1000 do t[i] = {i} end return #t end
        print(pcall(Exhaust))
        print(xpcall(Exhaust, debug.traceback))
        print("then", Allocate())
        local beats = 0
        UpdateBeat:Add(function()
          beats = beats + 1
          if beats == 1 then Exhaust() end
          print("beat", beats, Allocate())
          if beats == 3 then Engine.Application.Quit(0) end
        end))",
                                   {});
    EXPECT_THAT(run.output, HasSubstr("false\tMain.lua:2: not enough memory\n"
                                      "false\tMain.lua:2: not enough memory\nthen\t1000\n"));
    // Beat 1 prints nothing, because Exhaust throws before its print; beats 2 and 3 prove that the
    // function stays registered.
    EXPECT_THAT(run.output, HasSubstr("beat\t2\t1000\nbeat\t3\t1000\n"));
    // Uncaught, in the first beat: told with its place, and the beats go on.
    EXPECT_THAT(run.errors, testing::StartsWith("Main.lua:2: not enough memory"));
    // The script ends with Quit(0), yet the uncaught error of the first beat decides the status.
    EXPECT_EQ(run.status, 1);
}

TEST_F(Command, RefusesABadCommandLineOrGameFolder) {
    // The order matters from here on: first there is no game folder, then one without Main.lua,
    // and from the first Play on one that has it.
    ExpectOneComplaint(Telvar({"run", "game"}), 2, "game is not a folder");
    Write("lua/Other.lua", "");
    ExpectOneComplaint(Telvar({"run", "game"}), 2, "lua/Main.lua is missing");
    ExpectOneComplaint(Play("", {"--fast"}), 2, "--fast");
    ExpectOneComplaint(Play("", {"--platform", "toaster"}), 2, "toaster");
    ExpectOneComplaint(Play("", {"--size", "800"}), 2, "WIDTHxHEIGHT");
    ExpectOneComplaint(Play("", {"--log", "debug"}), 2, "--log: debug not in {info,warning,error}");
    ExpectOneComplaint(Play("\n\nx = = 1"), 2, "game/lua/Main.lua:3: unexpected symbol");
    // Packs the broken Main.lua that the Play above left behind. The refusal must come before
    // anything is written, so there is no out folder afterwards.
    ExpectOneComplaint(Telvar({"pack", "game", "--out", "out"}), 2, "game/lua/Main.lua:3:");
    EXPECT_FALSE(files::IsFolder(folder / "out"));
    // Other.lua is still there, and both names become other.luac in lower case. This needs a file
    // system that tells the two names apart.
    Write("lua/other.lua", "");
    ExpectOneComplaint(Play(""), 2, "already packed as lua/arm64/other.luac");
    // The two clashing scripts are still in place, but the one complaint is about game.json, which
    // is therefore checked before the scripts are packed.
    Write("game.json", R"({"layers": {"Enemy": 40}})");
    ExpectOneComplaint(Play(""), 2, "game.json: layers.Enemy");
}

TEST_F(Command, SaysSoWhenNoSceneBringsTheHost) {
    Write("game.json", R"({"firstScene": "start/title"})");
    // A valid scene, but without a GameWorld, and so Main.lua is not run. That is no failure: the
    // status stays 0 and only the errors mention it.
    Write("assets/start.archive/title.scene", R"({"objects": [{"name": "box"}]})");
    const CommandResult run = Play("print('ran')");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, Not(HasSubstr("ran")));
    EXPECT_THAT(run.errors, HasSubstr("no scene has brought a GameWorld"));
    // A run of two frames is over before the complaint is due.
    EXPECT_EQ(Play("print('ran')", {"--frames", "2"}).errors, "");
}

TEST_F(Command, FailsToStartOnDamagedFilesOrAnUnusableDataFolder) {
    Write("lua/Main.lua", "Engine.Application.Quit(0)");
    Pack("android");
    // Both archives are damaged after packing, so the fault shows only when the packed game
    // starts. That gives status 1, not the 2 of a refused command line.
    CutInHalf("out/base.apk");
    ExpectOneComplaint(PlayPacked(), 1, "base.apk");

    Pack("ios");
    CutInHalf("out/Data/StreamingAssets/res.ztp");
    ExpectOneComplaint(PlayPacked(), 1, "res.ztp is missing or damaged");

    // With a plain file called "blocked", no folder can be made at blocked/data.
    folder.Write("blocked", "a file");
    ExpectOneComplaint(Telvar({"run", "game", "--headless", "--data", "blocked/data"}), 1, "blocked/data");
}

TEST_F(Command, AFileThatFailsItsCheckInAPackageIsReadFromNowhereElse) {
    // Loose copies of the script go to both places, with and without the arm64 folder, so that
    // each path require might try has a file it must not use.
    const char* kCompiled[] = {"lua/evil.luac", "lua/arm64/evil.luac"};
    FileSet package = {{"mesh/a.bytes", "package's copy"}};
    for (const char* path : kCompiled) {
        package[path] = "print('package code')";
        folder.Write(path, "print(\"stranger's code ran\")");
    }
    // The contents are changed inside the finished archive, with words of the same length. Sizes
    // and offsets still fit, and only the checksums are wrong. The capital letters reach the
    // contents and not the names, so the entries can still be found.
    const std::string damaged = Replace(Replace(ZipOf(package), "copy", "COPY"), "code'", "CODE'");
    folder.Write("mesh/a.bytes", "stranger's copy");
    // Tries three ways to read: the direct one answers with an empty string, require fails, and
    // the asynchronous one starts normally but hands nil to its callback, which then ends the
    // game.
    Write("lua/Main.lua", R"(
        local files = Telvar.FileUtils.Instance
        print("read: " .. files:getStringFromFile("mesh/a.bytes") .. ";", "required: " .. tostring(pcall(require, "evil")))
        print("started: " .. tostring(files:getFileDataAsyn("mesh/a.bytes", function(bytes, name)
          print("heard: " .. tostring(bytes) .. " " .. name)
          Engine.Application.Quit(0)
        end, nil))))");

    // Each of these has a file system of its own.
    for (const std::string platform : {"android", "ios", "mac", "windows-editor"}) {
        // A data folder for each platform keeps one run's files out of the next one's.
        folder.Write("data-" + platform + "/qelvo/dev/res.ztp", damaged);
        const CommandResult run = Telvar({"run", "game", "--headless", "--step", "0.02", "--frames", "20",
                                          "--data", "data-" + platform, "--platform", platform});
        EXPECT_EQ(run.status, 0) << platform << run.errors;
        EXPECT_THAT(run.output, HasSubstr("read: ;\trequired: false\nstarted: true\n")) << platform;
        EXPECT_THAT(run.output, HasSubstr("heard: nil mesh/a.bytes\n")) << platform;
        // The loose files all contain this word, so its absence shows that none of them was read
        // or run.
        EXPECT_THAT(run.output, Not(HasSubstr("stranger's"))) << platform;
        EXPECT_THAT(run.errors, HasSubstr("the package's \"mesh/a.bytes\" cannot be read")) << platform;
    }
}

// A package entry of 1 MB that inflates to 1 GiB, read once each way and then three times at once.
TEST_F(Command, APackageEntryLargerThanTheScriptMemoryLimitIsRefusedBeforeItIsInflated) {
    Write("game.json", R"({"scriptMemoryMiB": 256})");
    // 1 << 30 is 1073741824 bytes, four times the 256 MiB that scripts may use.
    folder.Write("data/qelvo/dev/res.ztp", InflatingZip("big.bytes", 1 << 30));
    // The same refusal takes three forms: getFileData throws, which pcall turns into false and a
    // message; read returns nil and a message; getFileDataAsyn gives its callback nil. The game
    // quits after the third answer, and --frames ends it if one is missing.
    const CommandResult run = Play(R"(
        local files, answers = Telvar.FileUtils.Instance, 0
        print(pcall(files.getFileData, files, "big.bytes"))
        print(require("ztp").read("big.bytes"))
        for i = 1, 3 do
          files:getFileDataAsyn("big.bytes", function(bytes, name, i)
            print("async", i, bytes, name)
            answers = answers + 1
            if answers == 3 then Engine.Application.Quit(0) end
          end, i)
        end)",
                                   {"--frames", "100"});
    // Stops before the end of the sentence, so that it serves both for the output and for counting
    // in the errors.
    const std::string refusal = "\"big.bytes\" in \"" + (folder / "data/qelvo/dev/res.ztp") +
                                "\" inflates to 1073741824 bytes, more than the ";
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.output, HasSubstr("false\t" + refusal));
    EXPECT_THAT(run.output,
                testing::ContainsRegex("nil\t\"big.bytes\" in \"[^\"]*\" inflates to 1073741824 "
                                       "bytes, more than the script memory limit still allows\n"));
    EXPECT_THAT(run.output, HasSubstr("async\t1\tnil\tbig.bytes\nasync\t2\tnil\tbig.bytes\nasync\t3\tnil"));
    // The callbacks get no reason, so each of the three asynchronous reads has to leave one in the
    // errors. The first two reads have given theirs to the script and are not told again.
    std::size_t refusals = 0;
    for (std::size_t at = run.errors.find(refusal); at != run.errors.npos;
         at = run.errors.find(refusal, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u) << run.errors;
    // The messages alone would not show that the refusal came first. The peak does, since the
    // inflated entry by itself would take 1024 MiB.
    const long peak = PeakOfChildrenMiB();
    EXPECT_LT(peak, kSmallGameMiB);
    fmt::print("peak {} MiB\n", peak);
}

// The bytes that scripts hold count, and so do those on their way: 24 MiB fits 64 twice, not three times.
TEST_F(Command, BytesThatScriptsHoldCountAgainstTheScriptMemoryLimit) {
    Write("game.json", R"({"scriptMemoryMiB": 64})");
    folder.Write("data/qelvo/dev/res.ztp", InflatingZip("part.bytes", 24 << 20));
    // Two held results make 48 MiB, and a third would make 72, above the limit of 64. After held =
    // nil the next read must succeed without the script collecting garbage itself. The three
    // asynchronous reads then overlap, so the third is refused because of the two on their way,
    // although no callback has the bytes yet.
    const CommandResult run = Play(R"(
        local files = Telvar.FileUtils.Instance
        local held = {files:getFileData("part.bytes"), files:getFileData("part.bytes")}
        print("held", held[1].Count + held[2].Count, pcall(files.getFileData, files, "part.bytes"))
        held = nil
        print("dropped", files:getFileData("part.bytes").Count)
        local answers, count = {}, 0
        for i = 1, 3 do
          files:getFileDataAsyn("part.bytes", function(bytes, name, i)
            answers[i], count = bytes and bytes.Count or "nil", count + 1
            if count == 3 then print("async", table.concat(answers, " ")) Engine.Application.Quit(0) end
          end, i)
        end)",
                                   {"--frames", "100"});
    EXPECT_EQ(run.status, 0) << run.errors;
    // 50331648 is twice 25165824, the 24 MiB of one entry.
    EXPECT_THAT(run.output, HasSubstr("held\t50331648\tfalse\t\"part.bytes\" in "));
    EXPECT_THAT(run.output, HasSubstr("dropped\t25165824\n"));
    EXPECT_THAT(run.output, HasSubstr("async\t25165824 25165824 nil\n"));
}

TEST_F(Command, PackRepeatsItselfAndRemovesOnlyItsOwnStaleFiles) {
    Write("lua/Main.lua", "print(1)");
    Write("streaming/old.txt", "");
    Pack("android", "first");
    // The same text again gives the file a new modification time. The two packages must still be
    // equal byte for byte, so no such time may get into them.
    Write("lua/Main.lua", "print(1)");
    Pack("android", "second");
    EXPECT_EQ(Read("first/base.apk"), Read("second/base.apk"));
    // The game's files are in an archive within the archive, so it takes two steps to reach them.
    const ZipReader package = ZipReader::OpenFile(folder / "first/base.apk").OpenInner("assets/res.ztp");
    // Compiled Lua begins with an escape character and "Lua"; source text in its place would fail.
    EXPECT_THAT(AsText(package.Read("lua/arm64/main.luac")), testing::StartsWith("\x1bLua"));

    Pack("mac");
    // Written between the two packs: the second must remove old.txt, which the first one wrote and
    // the game no longer has, but leave notes.txt, which did not come from packing.
    folder.Write("out/notes.txt", "mine");
    std::filesystem::remove(folder / "game/streaming/old.txt");
    Pack("mac");
    EXPECT_THAT(files::ListRecursively(folder / "out"),
                ElementsAre("Data/StreamingAssets/assetbundle", "Data/StreamingAssets/buildid",
                            "Data/StreamingAssets/lan/config", "Data/StreamingAssets/res.ztp",
                            "installed.txt", "notes.txt"));
}

TEST_F(Command, PackAndPatchSayInOneLineWhatTheyWrote) {
    Write("lua/Main.lua", "print(1)");
    const CommandResult packed = Telvar({"pack", "game", "--out", "out", "--platform", "ios"});
    EXPECT_EQ(packed.output, "packed game for ios into out: 4 files\n") << packed.errors;

    // The new game differs in two files, a changed Main.lua and a motd that the old game lacks,
    // hence "a patch of 2 files".
    folder.Write("new/lua/Main.lua", "print(2)");
    folder.Write("new/data/motd", "news");
    const std::string key = folder.Write("key.pem", kPrivateKey);
    // The second case compares the game with itself. An empty patch is a success too, and it goes
    // to the same path as the patch before it.
    const std::pair<const char*, const char*> kPatches[] = {
        {"new", "wrote patches/one: a patch of 2 files\n"},
        {"game", "wrote patches/one: an empty patch, since the two games have the same scripts and data\n"},
    };
    for (const auto& [newGame, said] : kPatches) {
        const CommandResult patched =
            Telvar({"patch", "game", newGame, "--key", key, "--out", "patches/one"});
        EXPECT_EQ(patched.output, said) << patched.errors;
        EXPECT_EQ(patched.status, 0);
    }
}

TEST_F(Command, FailedLoadsAndMergesGoToStderrWithTheirTagsAsWritten) {
    // A map of a single row, ".#.", whose middle cell is blocked, so there is no way from x = 0.5
    // to x = 2.5. The three bytes in front are a UTF-8 byte order mark, which reading the map has
    // to cope with.
    Write("data/mesh/town.bytes", std::string("\xEF\xBB\xBF") + "0,0,0\n100,100\n1,3\n.#.\n");
    const CommandResult run = Play(R"(
        Telvar.AssetBundleLoader.Down("no/such/archive", Engine.TextAsset)
        Telvar.AutoUpdatePackager.New():PackagePatch(Engine.Application.persistentPath, "no/such/patch")
        uMap.mapName = "town"
        uMap.LoadMapPathing(1)
        uMap.Pathing(Vector3.New(0.5, 0, 0.5), Vector3.New(2.5, 0, 0.5))
        print("<color=#00ff00>said</color>"))");
    for (const char* line : {"\n加载资源文件失败,文件不存在 no/such/archive\n", "\n合并补丁出错,nErr: "}) {
        // The added line break lets a message match even when it is the very first line of the
        // errors.
        EXPECT_THAT("\n" + run.errors, HasSubstr(line));
        EXPECT_THAT(run.output, Not(HasSubstr(line)));
    }
    // No way there is an answer, which scripts act on.
    EXPECT_THAT(run.output, HasSubstr("\n<color=#ff0000>寻路出错...code = 4</color>\n"));
    EXPECT_THAT(run.output, HasSubstr("\n<color=#00ff00>said</color>\n"));
    // Colour tags stay as the script wrote them; turned into terminal colours, they would bring
    // escape characters.
    EXPECT_THAT(run.output + run.errors, Not(HasSubstr("\x1b")));
    EXPECT_EQ(run.status, 0);
}

TEST_F(Command, LogShowsTheEngineLinesOfItsLevelAndAboveAndEveryPrint) {
    const char* main = R"(
        print("printed")
        ScriptLog.Info("said")
        Telvar.AssetBundleLoader.Down("no/such/archive", Engine.TextAsset)
        Telvar.AutoUpdatePackager.New():PackagePatch(Engine.Application.persistentPath, "no/such/patch"))";
    // information is for the engine's own lines and ScriptLog.Info, warnings for the failed load.
    // The failed merge is an error and print has no level, so neither needs a flag: they appear in
    // each case.
    struct Case {
        Words options;
        bool information, warnings;
    };
    const Case kCases[] = {
        {{}, true, true},
        {{"--log", "info"}, true, true},
        {{"--log", "warning"}, false, true},
        {{"--log", "error"}, false, false},
    };
    for (const auto& [options, information, warnings] : kCases) {
        Words words{"--frames", "4"};
        words.insert(words.end(), options.begin(), options.end());
        const CommandResult run = Play(main, words);
        const std::string level = options.empty() ? "none" : options.back();
        if (information) {
            EXPECT_THAT(run.output, HasSubstr("!LAUNCH TIME!")) << level;
            EXPECT_THAT(run.output, HasSubstr("\nprinted\nsaid\n")) << level;
        } else {
            // An exact comparison, so that from "warning" on any other line in the output fails
            // the test.
            EXPECT_EQ(run.output, "printed\n") << level;
        }
        EXPECT_EQ(run.errors.find("加载资源文件失败,文件不存在 no/such/archive") != std::string::npos,
                  warnings)
            << level;
        EXPECT_THAT(run.errors, HasSubstr("合并补丁出错,nErr: ")) << level;
        EXPECT_EQ(run.status, 0) << level;
    }
}

TEST_F(Command, RunRepacksWhatChangedAndNothingElse) {
    EXPECT_THAT(Play("print('one')").output, HasSubstr("one\n"));
    EXPECT_THAT(Play("print('two', Telvar.GameWorld.PACTH_DIRECTORY)").output, HasSubstr("two\t"));

    // Both runs so far were of the same game, so its folder is the only one in the cache and the
    // first entry will do.
    const std::filesystem::path cache = *std::filesystem::directory_iterator(folder / ".cache/telvar");
    const auto packageBuilt = std::filesystem::last_write_time(cache / "package.zip");
    // Changes a streaming file alone. The new build id must show in the data path, in place of
    // "dev", while package.zip keeps its time because it was not built again.
    Write("streaming/buildid", "1.2.3");
    // Calls the command itself, since Play would write Main.lua again and so touch a script as
    // well.
    EXPECT_THAT(Telvar({"run", "game", "--headless", "--frames", "3"}).output,
                HasSubstr("two\t" + folder / ".local/share/telvar/game/qelvo/1.2.3/\n"));
    EXPECT_EQ(std::filesystem::last_write_time(cache / "package.zip"), packageBuilt);
}

TEST_F(Command, TheWindowsPlayerKeepsWhatItWroteUntilTheGameReplacesIt) {
    const std::string main =
        "print(Telvar.FileUtils.Instance:getStringFromFile('note'), Engine.Screen.width)";
    const Words windows = {"--platform", "windows", "--frames", "3"};
    Write("streaming/note", "shipped");
    EXPECT_THAT(Play(main, windows).output, HasSubstr("ztps name:r47_Data/StreamingAssets/res.ztp\n"));
    // Changes the installed copy, not the game's. It survives the next run because the game's own
    // note is still the same; once that changes to "newer", the installed copy is replaced.
    folder.Write("data/installed/r47_Data/StreamingAssets/note", "patched");
    EXPECT_THAT(Play(main, windows).output, HasSubstr("patched\t1136\n"));
    Write("streaming/note", "newer");
    EXPECT_THAT(Play(main, windows).output, HasSubstr("newer\t"));
}

TEST_F(Command, ReplaysInputForExactlyItsFrames) {
    // Each line is a frame number and what happens in it. With six frames the resume at 7 lies
    // beyond the end, so the game closes while still paused, at frame 6.
    folder.Write("input.txt", "4 pause\n5 blur\n7 resume\n");
    const CommandResult run = Play(R"(
        function OnApplicationPause(paused) print('pause', paused, Engine.Time.frameCount) end
        function OnApplicationFocus(focused) print('focus', focused, Engine.Screen.width) end
        zmvc = {closeSocket = function() print('closed', Engine.Time.frameCount) end})",
                                   {"--input", "input.txt", "--frames", "6", "--size", "320x200"});
    // One unbroken piece of output, so a resume or a second pause in between would fail the test.
    EXPECT_THAT(run.output,
                HasSubstr("pause\ttrue\t4\nReturn to background or back game! state: "
                          "False\nfocus\tfalse\t320\nclosed\t6\n~GameManager_zt was destroyed\n"));
}

TEST_F(Command, SavesTheLastFrameOrSaysWhyNot) {
    const CommandResult run =
        Play("", {"--frames", "3", "--size", "64x48", "--screenshot", "shots/last.png"});
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string png = Read("shots/last.png");
    // Asserted, so that the bytes below are not looked up in an empty or foreign file.
    ASSERT_THAT(png, testing::StartsWith("\x89PNG"));
    // A PNG stores its width in bytes 16 to 19 and its height in 20 to 23, highest byte first.
    // Both sizes are below 256, so the last byte of each tells it all.
    EXPECT_EQ(std::pair(png[19], png[23]), std::pair(char{64}, char{48}));
    // last.png is a file by now, from the run above, and cannot serve as a folder for next.png.
    ExpectOneComplaint(Play("", {"--frames", "3", "--screenshot", "shots/last.png/next.png"}), 1, "last.png");
}

TEST_F(Command, AnInterruptionLetsTheGameClose) {
    // The first number in /proc/self/stat is the process's own id. The game opens the file itself,
    // before the shell starts, so the signal goes to the game and not to the shell.
    const CommandResult run = Play(R"(
        zmvc = {closeSocket = function() print('closed') end}
        os.execute('kill -TERM ' .. io.open('/proc/self/stat'):read('*n')))",
                                   {});
    EXPECT_THAT(run.output, HasSubstr("closed\n"));
    // 143 is 128 + 15, the usual status for an end by SIGTERM, even though the game closed in an
    // orderly way.
    EXPECT_EQ(run.status, 143);
}

#ifndef __SANITIZE_THREAD__  // Which holds a signal back until the program next calls into the C library.
TEST_F(Command, AnInterruptionEndsEvenAGameThatHangs) {
    const auto began = std::chrono::steady_clock::now();
    // The endless loop does not return to the frame loop, so a signal that is only looked at
    // between frames would not end this game.
    const CommandResult run = Play(R"(
        print('hanging')
        os.execute('kill -TERM ' .. io.open('/proc/self/stat'):read('*n'))
        while true do end)",
                                   {});
    // A generous bound, meant to tell an end from a hang and not to measure speed.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    // What was printed before the hang must not be lost when the process is ended.
    EXPECT_THAT(run.output, HasSubstr("hanging\n"));
    EXPECT_EQ(run.status, 143);
}
#endif

}  // namespace
}  // namespace Telvar::test
