#include "host/core/game_world.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "app/packer.h"
#include "base/child_process.h"
#include "base/files.h"
#include "engine/scene/scene_manager.h"
#include "host/core/file_utils.h"
#include "host/core/player_prefs.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

using engine::SceneObject;
using testing::StartsWith;

class StartUp : public GameTest {
protected:
    /// Runs frames until something outside the game has happened.
    void Await(const std::function<bool()>& happened) {
        for (int tries = 0; !happened(); ++tries) {
            ASSERT_LT(tries, 30'000);
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(StartUp, RunsMainAtTheEndOfTheSecondFrameAndBeatsFromTheThird) {
    Write("streaming/buildid", "1.2.3");
    Boot(R"(frames = {Engine.Time.frameCount}
            UpdateBeat:Add(function() table.insert(frames, Engine.Time.frameCount) end))");
    RunFrames(2);
    EXPECT_EQ(Evaluate("table.concat(frames, ' ')"), "2 3 4");
    EXPECT_EQ(log.Count("!LAUNCH TIME!"), 4);
    for (const char* stage :
         {"Awake Begin Time", "Awake End USED TIME", "Start Begin USED TIME", "Start END USED TIME"}) {
        EXPECT_EQ(log.Count(fmt::format("<color=#ff0000ff>!LAUNCH TIME! GameWorld {}:</color> ", stage)), 1);
    }

    const std::string writeDirectory = folder / "data/qelvo/1.2.3/";
    EXPECT_TRUE(files::IsFolder(writeDirectory));
    EXPECT_THAT(FileUtils::Instance().getSearchPaths()->items,
                ElementsAre(writeDirectory, "assets/", engine::Application::StreamingPath() + "/"));
    EXPECT_EQ(Evaluate("Telvar.GameWorld.Instance.PACTH_DIRECTORY"), writeDirectory);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(StartUp, TheMarkerHasScriptsReadFromFolders) {
    folder.Write("data/noztpQm7TzRw2NcVbKy9HdJsE.txt", "");
    folder.Write("data/qelvo/dev/lua/arm64/ScriptRuntime.luac", "");
    folder.Write("data/qelvo/dev/lua/arm64/Main.luac", "origin = 'folder'");
    Boot("origin = 'package'");
    EXPECT_EQ(Evaluate("origin"), "folder");
    EXPECT_EQ(log.Count("no ztp read file from dir"), 1);
    EXPECT_EQ(log.Count("IsReadZtp is: False ztp file count: 0"), 1);
}

TEST_F(StartUp, FailsWithoutTheManagersObject) {
    Write("lua/Main.lua", "");
    app::Player player(options);
    engine::DestroyNow(SceneObject::Find("GameManager"));
    RunFrames(3);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(GameWorld::Initialize);
    EXPECT_THAT(TakeErrors(), HasSubstr("no object \"GameManager\""));
}

TEST_F(StartUp, OutlastsSceneLoadsAndRefusesASecondWorld) {
    Boot("beats = 0; UpdateBeat:Add(function() beats = beats + 1 end)");
    const Ref<GameWorld> world = GameWorld::Instance();
    const auto scene = R"({"objects": [{"name": "rival", "components": [{"type": "GameWorld"}]}]})";
    engine::SceneManager::LoadNow("town", {JsonNode::Parse(scene, "town.scene")});
    RunFrames(4);
    EXPECT_THAT(TakeErrors(), HasSubstr("only one GameWorld"));
    EXPECT_EQ(GameWorld::Instance(), world);
    Run(R"(local world, objects = Telvar.GameWorld.Instance, Telvar.LuaHelper.GetGameObjectManager()
           assert(beats == 4 and world.mainCamera and world.uiCamera and world.uiLayer)
           assert(objects.UI.name == 'UI' and objects.GameWorldGO == world.transform))");
}

constexpr char kCountRuns[] = R"(
    local World = Telvar.GameWorld
    run = tonumber(World.GetCustomData('runs') or 0) + 1
    World.SetCustomData('runs', tostring(run))
    zmvc = {closeSocket = function() print('closing run ' .. run) end}
    function OnApplicationPause() print('pausing run ' .. run) end
    UpdateBeat:Add(function() print('beat of run ' .. run) end)
    coroutine.start(function() coroutine.step(3); print('woke in run ' .. run) end)
)";

TEST_F(StartUp, RestartReplacesTheStateAndKeepsTheRest) {
    Boot(kCountRuns);
    Run("leftOver = true; Telvar.GameWorld.GraphLevel = 2");
    Restart();
    RunFrames(3);
    engine::Application::SetPaused(true);

    Run("assert(run == 2 and not leftOver and Telvar.GameWorld.GraphLevel == 2)");
    EXPECT_FALSE(GameWorld::Instance()->isRestart);
    const std::pair<const char*, int> kLines[] = {
        {"closing run 1", 1},
        {"beat of run 1", 1},
        {"beat of run 2", 3},
        {"woke in run 1", 0},
        {"woke in run 2", 1},
        {"pausing run 2", 1},
        {"Import Init_zt_RegLua succeed!", 1},
        {"Import luaopen_zt_netio_forlua_c succeed!", 1},
    };
    for (const auto& [line, count] : kLines) EXPECT_EQ(log.Count(line), count) << line;
}

TEST_F(StartUp, AFailedRestartIsNotRepeatedAndAnotherCanFollow) {
    Boot(std::string(kCountRuns) + "if run == 2 then error('bad patch') end");
    Restart();
    RunFrames(5);
    EXPECT_EQ(log.Count("bad patch"), 1);
    TakeErrors();
    Restart();
    RunFrames();
    EXPECT_EQ(log.Count("beat of run 3"), 1);
}

TEST_F(StartUp, SurvivesAnEntryScriptThatDestroysTheManagers) {
    Boot("Engine.Object.DestroyNow(Engine.SceneObject.Find('GameManager')); print('still here')");
    RunFrames(2);
    EXPECT_EQ(log.Count("still here"), 1);
    EXPECT_TRUE(GameWorld::HasStartUpFailed());
    EXPECT_EQ(ScriptHost()->CheckObject(GameWorld::Instance()), -1);
}

TEST_F(StartUp, CustomDataTakesNilAsRemovalOnlyForAKeyThatIsThere) {
    Boot();
    Run(R"(local Get, Set = Telvar.GameWorld.GetCustomData, Telvar.GameWorld.SetCustomData
           Set('k', 'nil'); assert(Get('k') == 'nil')
           Set('k', 'v');   assert(Get('k') == 'v')
           Set('k', 'nil'); assert(Get('k') == nil)
           Set('', 'v'); Set(nil, 'v'); assert(Get('') == nil and Get(nil) == nil))");
}

TEST_F(StartUp, ComparesTheStoredVersionWithTheBuildId) {
    Write("streaming/buildid", "2.0");
    Boot();
    const std::string matches = "版本号正确，开始游戏！ local version: ";
    const std::tuple<const char*, std::string, int> kCases[] = {
        {R"({"version": "2.0"})", matches + "2.0 file version: 2.0\n", 0},
        {R"({"version": "1.9"})", "版本号不一致，需要删除补丁！local version: 1.9 file version: 2.0\n", 0},
        {"{}", matches + " file version: 2.0\n", 1},
        {"no JSON", matches + " file version: 2.0\n", 0},
    };
    for (const auto& [userData, verdict, complaints] : kCases) {
        PlayerPrefs::SetString("USERDATA", userData);
        log.Clear();
        GameWorld::Instance()->CheckBigVersion();
        EXPECT_THAT(log.All(), testing::EndsWith(verdict));
        EXPECT_EQ(log.Count("Don't exist local version number. error: "), complaints) << userData;
    }
}

TEST_F(StartUp, TheOwnPreferencesTellMissingKeysAndValuesOfAnotherKind) {
    Boot();
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2);
    PlayerPrefs::SetString("text", "t");
    log.Clear();
    EXPECT_EQ(PlayerPrefs::GetFloat("int"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("float"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("text", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("gone"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("gone", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 5);
    EXPECT_EQ(log.All(),
              "GetFloat Error! key:int, The type of the value is not float !\n"
              "GetInt Error! key:float, The type of the value is not int !\n"
              "GetString Error! key:int, The type of the value is not string !\n"
              "GetInt Error! key:text,The type of the value is not int !\n"
              "GetFloat Error! key:text, The type of the value is not float !\n"
              "GetInt Error! key:gone, value is null !\n");
}

TEST_F(StartUp, CleaningRemovesEveryBuildsWriteDirectory) {
    folder.Write("data/qelvo/old/deep/res.ztp", "");
    folder.Write("data/other", "");
    Boot("Telvar.GameWorld.Instance:cleanPackDirectory()");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data/qelvo"));
    EXPECT_TRUE(files::IsFile(folder / "data/other"));
}

TEST_F(StartUp, EditorsListTheirResourcesAndRunTheTextCheck) {
    const std::string python = folder.Write("bin/python", "#!/bin/sh\necho \"found in $1\"; echo broken >&2");
    std::filesystem::permissions(python, std::filesystem::perms::owner_all);
    setenv("PATH", (folder / "bin").c_str(), true);
    Write("lua/Main.lua", "");
    Write("assets/Text/Motd.txt", "hello");
    app::Pack(options.game, app::PlatformLayout::Named("mac-editor"), folder / "packed; game");
    folder.Write("packed; game/tool/FindAbnormalChineseTool/FindChinese.py", "");
    options.game = folder / "packed; game";
    Boot();

    EXPECT_EQ(GameWorld::GetResourcesFilePath("TEXT/motd"), "Assets/Resources_Local/Text/Motd.txt");
    EXPECT_EQ(GameWorld::GetResourcesFilePath("text/none"), std::nullopt);
    Await([&] { return log.Count("结束--不合理中文检测") == 1; });
    EXPECT_THAT(log.Errors(), StartsWith("found in " + options.game + "/Assets/../tool/"));
    EXPECT_EQ(log.Count("遇到错误：\nbroken"), 1);
}

TEST_F(StartUp, TheWindowsPlayerHandsARestartToItsOwnCopier) {
    options.platform = "windows";
    Boot(kCountRuns);
    Restart();
    EXPECT_EQ(log.Count("error:not exist copy file exe:"), 1);

    const std::string noztp = "data/installed/r47_Data/StreamingAssets/noztp/";
    const std::string copier =
        folder.Write(noztp + "copyFile.exe", "#!/bin/sh\nprintf \"$*\" >new; mv new argument");
    std::filesystem::permissions(copier, std::filesystem::perms::owner_all);
    const auto startSleeper = [&](const std::string& name, const std::string& workingFolder) {
        std::filesystem::copy_file("/bin/sleep", folder / name, std::filesystem::copy_options::skip_existing);
        const int id = LaunchCommand({folder / name, {"120"}, folder / workingFolder});
        Await([&] { return files::ReadText(fmt::format("/proc/{}/comm", id)) == name + "\n"; });
        return id;
    };
    const int stale[] = {startSleeper("copyFile", noztp), startSleeper("copyFile", noztp)};
    const int bystanders[] = {startSleeper("copyFiles", noztp), startSleeper("copyFile", "game")};

    Restart();
    Await(
        [&] { return files::IsFile(folder / noztp + "argument") && kill(stale[0], 0) && kill(stale[1], 0); });
    EXPECT_EQ(files::ReadText(folder / noztp + "argument"), std::to_string(getpid()));
    for (const int id : bystanders) EXPECT_EQ(kill(id, SIGKILL), 0);
    EXPECT_EQ(Evaluate<int>("run"), 1);
}

class Probes : public StartUp {
protected:
    Probes() {
        Boot(R"(world, answers = Telvar.GameWorld.Instance, {}
                Telvar.GameWorld.wwwTimeOutInterval = 1e6
                function ok(text) table.insert(answers, 'ok ' .. (text or '')) end
                function failed(text) table.insert(answers, 'failed ' .. (text or '')) end)");
        SetGlobal("port", server.Port());
        SetGlobal("url", server.Url("/notice"));
        server.Serve("/notice", "welcome");
    }

    std::string AnswerTo(const std::string& call) {
        Run("answers = {}; world:" + call + "; assert(#answers == 0)");
        Await([&] { return Evaluate<bool>("#answers > 0"); });
        RunFrames(2);
        return Evaluate("table.concat(answers, '|')");
    }

    LoopbackServer server;
};

TEST_F(Probes, TcpTellsOpenPortsFromClosedOnes) {
    EXPECT_EQ(AnswerTo("startTcpConnect('127.0.0.1', port, 1e6, ok, failed)"), "ok ");
    EXPECT_EQ(AnswerTo("startTcpConnect('localhost', port, 1e6, ok, failed)"), "ok ");
    EXPECT_EQ(AnswerTo("startTcpConnect(nil, -1, 1e6, ok, failed)"), "failed ");
    server.Misbehave(Fault::Refused);
    EXPECT_EQ(AnswerTo("startTcpConnect('127.0.0.1', port, 1e6, ok, function() failed(); error('oops') end)"),
              "failed ");
    EXPECT_THAT(log.Errors(), StartsWith("Error!!! cb failed:test:1: oops"));
}

TEST_F(Probes, TcpGivesUpOnAConnectThatHangs) {
    // A listener whose queue is full leaves further connects unanswered.
    const int listener = socket(AF_INET, SOCK_STREAM, 0), filler = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, name, size) | listen(listener, 0) | getsockname(listener, name, &size), 0);
    ASSERT_EQ(connect(filler, name, size), 0);
    pollfd queued{listener, POLLIN};
    ASSERT_EQ(poll(&queued, 1, 60'000), 1);
    SetGlobal("port", int{ntohs(address.sin_port)});

    Run("for _, timeout in ipairs{1, 100, 100} do world:startTcpConnect('127.0.0.1', port, timeout, ok, "
        "failed) end");
    RunFrames(49);
    Run("assert(#answers == 0)");
    RunFrames(2);
    Run("assert(#answers == 1); world:stopAllTcpConnect()");
    RunFrames();
    EXPECT_EQ(Evaluate("table.concat(answers)"), "failed failed failed ");
}

TEST_F(Probes, HttpAnswersWithTheBodyOrTheFailure) {
    EXPECT_EQ(AnswerTo("getHttpMessage(url, function(text) ok(text); error('swallowed') end, failed)"),
              "ok welcome");
    Run("world:postHttpMessage(url, '', ok, failed); form = Engine.WebForm.New(); form:AddField('a', 'b c')");
    EXPECT_EQ(AnswerTo("postHttpMessage(url, 'text', ok, failed)"), "ok welcome");
    EXPECT_EQ(AnswerTo("postHttpMessage(url, form, ok, failed)"), "ok welcome");
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests()[1].body, "text");
    EXPECT_THAT(server.Requests()[2].body, StartsWith("a=b"));
    EXPECT_THAT(AnswerTo("getHttpMessage(url .. '/none', ok, failed)"), HasSubstr("404"));

    server.Misbehave(Fault::Silence);
    GameWorld::wwwTimeOutInterval = 0.1f;
    EXPECT_EQ(AnswerTo("getHttpMessage(url, ok, failed)"), "failed Error! Http time out!");
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Probes, OutliveTheStateThatStartedThem) {
    Run("world:getHttpMessage(url, ok, failed); world:startTcpConnect('127.0.0.1', port, 9, ok, failed)");
    ScriptHost()->Restart();
    Await([&] { return server.Requests().size() == 1; });
    RunFrames(20);
    Run("assert(#answers == 0)");
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace Telvar::test
