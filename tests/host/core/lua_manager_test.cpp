#include "host/core/lua_manager.h"

#include <limits>

#include "engine/scene/scene_manager.h"
#include "host/core/donot_destory.h"
#include "host/core/lua_behaviours.h"
#include "host/core/manual_fps.h"
#include "support/allocations.h"
#include "support/game_test.h"

namespace Telvar::test {
namespace {

using engine::SceneObject;

using ScriptHostTest = GameTest;

TEST_F(ScriptHostTest, RegistersEachManagerOnceAndChecksItsType) {
    Boot();
    const Facade facade;
    EXPECT_FALSE(facade.AddManager<Manager>("extra"));
    const Ref<Manager> extra = facade.GetManager<Manager>("extra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(GameFacade::Instance().AddManager<Manager>("extra"), extra);
    EXPECT_FALSE(facade.GetManager<Manager>("Extra"));
    EXPECT_THROW(facade.GetManager<GameObjectManager>(ManagerName::Lua), InvalidCastError);
}

TEST_F(ScriptHostTest, ACloneOfTheManagersNeitherStartsNorClosesScripts) {
    Write("lua/Late.lua", "return true");
    Boot(R"(print('entered')
            Engine.Object.DestroyNow(Engine.Object.Clone(Engine.SceneObject.Find('GameManager'))))");
    Run("assert(require 'Late')");
    EXPECT_EQ(log.Count("entered"), 1);
}

TEST_F(ScriptHostTest, FindsModulesAndSaysWhereItLooked) {
    Write("lua/net/Proto.lua", "return 42");
    Boot();
    Run(R"(assert(require 'net.Proto' == 42 and bit.band(6, 3) == 2)
           assert(require 'cjson'.decode('[7]')[1] == 7 and require 'cjson.safe'.decode('[') == nil))");
    EXPECT_THAT(ErrorOf("require 'ui.login'"), HasSubstr("\n\tno file ./Resources/ui/login.lua"));
    EXPECT_THAT(ErrorOf("require 'socket.core'"), HasSubstr("not found"));
    EXPECT_THAT(MessageOf([] { ScriptHost()->DoFile("Gone.lua"); }),
                testing::EndsWith("no file ./Resources/Gone.lua"));
    EXPECT_EQ(LuaLoader::CompiledPath("a.luab"), "lua/arm64/ab.luac");
    EXPECT_EQ(LuaLoader::CompiledPath("x.luac"), "lua/arm64/x.luac");
}

TEST_F(ScriptHostTest, TheWindowsEditorHasSockets) {
    options.platform = "windows-editor";
    Boot();
    Run("assert(require 'socket.core'.tcp() and require 'mime.core'.b64('abc') == 'YWJj')");
}

TEST_F(ScriptHostTest, CallsFunctionsByNameWithUpToNineArguments) {
    Boot(
        "counts = ''; udebug = {Count = function(...) counts = counts .. select('#', ...) end, Fail = "
        "error}");
    for (const int count : {0, 9, 10})
        ScriptHost()->CallFunction("udebug.Count", std::vector<Variant>(count, 1));
    ScriptHost()->CallFunction("missing.Count");
    EXPECT_EQ(Evaluate("counts"), "09");
    EXPECT_THROW(ScriptHost()->CallFunction("udebug.Fail", {"no"}), ScriptError);

    ScriptHost()->Close();
    EXPECT_NO_THROW(ScriptHost()->CallFunction("udebug.Fail", {"no"}));
}

TEST_F(ScriptHostTest, HelpersAnswerScripts) {
    Boot();
    Run(R"(local Helper, World = Telvar.LuaHelper, Telvar.GameWorld
           assert(Helper.GetType('Telvar.LuaBehaviour') == Telvar.LuaBehaviour and Helper.GetType('ManualFps') == ManualFps)
           assert(not Helper.GetType('Engine.Transform') and not Helper.GetType('string') and not Helper.GetType('Telvar'))
           local got = ''
           local function keep(data) got = got .. data end
           Helper.OnCallLuaFunc('a\0b', keep)
           Helper.OnCallLuaFunc(Framework.ByteBuffer.New({99}), keep)
           Helper.OnJsonCallFunc('中', keep)
           assert(got == 'a\0bc中')
           assert(World.CheckObject(World.Instance) > 0 and World.CheckObject(nil) == -1)
           assert(Telvar.GameConst.AppPrefix == 'Telvar_' and Telvar.GameConst.GameFrameRate == 1000))");
    EXPECT_EQ(log.Warnings(),
              "OnCallLuaFunc length:>>3\nOnCallLuaFunc length:>>1\nOnJsonCallback data:>>中 lenght:>>1\n");
}

TEST_F(ScriptHostTest, TwoHundredRestartsLeaveTheMemoryFlat) {
    Boot(R"(local kept = string.rep('x', 10000)
            function OnApplicationPause() return kept end
            UpdateBeat:Add(OnApplicationPause)
            Engine.Application.focusChanged = Engine.Application.focusChanged + OnApplicationPause
            coroutine.start(function() coroutine.wait(1e6) end))");
    Log::SetEnabled(false);
    const auto heapAfter = [this](int restarts) {
        while (restarts-- > 0) {
            Restart();
            RunFrames();
        }
        return HeapInUse();
    };
    const std::size_t warm = heapAfter(20);
    // The allocator counts the free blocks in its thread cache as used. One state is twice the allowance.
    EXPECT_LE(heapAfter(200), warm + 256 * 1024);
}

using Behaviours = GameTest;

constexpr char kBehaviourTables[] = R"(
    zmvc = {behaviourCreate = function(component)
      local self = {number = component.V_INT.Count > 0 and component.V_INT[0] or 0}
      for _, event in ipairs{'Awake', 'Start', 'OnDestroy'} do
        self[event] = function(this) print(event .. ' ' .. this.number) end
      end
      return self
    end})";

TEST_F(Behaviours, ATableRunsTheLifeOfALuaBehaviour) {
    Boot(kBehaviourTables);
    const auto scene =
        R"({"objects": [{"name": "npc", "components": [{"type": "LuaBehaviour", "v_int": [7]}]}]})";
    engine::SceneManager::LoadNow("town", {JsonNode::Parse(scene, "town.scene")});
    RunFrames();
    engine::DestroyNow(SceneObject::Find("npc"));
    EXPECT_THAT(log.All(), HasSubstr("Awake 7\nStart 7\nOnDestroy 7\n~npc was destroy!\n"));
}

TEST_F(Behaviours, ALuaBehaviourFallsSilentWithItsState) {
    Boot(kBehaviourTables);
    const Ref<SceneObject> npc = SceneObject::Create("npc");
    npc->AddComponent<LuaBehaviour>();
    ScriptHost()->Restart();
    RunFrames();
    engine::DestroyNow(npc);
    EXPECT_EQ(log.Count("Start 0") + log.Count("OnDestroy 0"), 0);
    EXPECT_EQ(log.Count("~npc was destroy!"), 1);
}

TEST_F(Behaviours, ALuaBehaviourReportsWhatItsScriptsLack) {
    Boot("zmvc = {}");
    const std::pair<std::string, const char*> kCases[] = {
        {"nil", "zmvc.behaviourCreate does not exist"},
        {"function() end", "returned no table"},
        {"function() return 5 end", "must return a table"},
        {"function() return {} end", "no function Awake"},
        {"function() return {Awake = print} end", "no function Start"},
        {"function() return {Awake = print, Start = print} end", "no function OnDestroy"},
    };
    for (const auto& [create, complaint] : kCases) {
        Run("zmvc.behaviourCreate = " + create +
            "; npc = Engine.SceneObject.New('npc'); npc:AddComponent(Telvar.LuaBehaviour)");
        RunFrames();
        Run("Engine.Object.DestroyNow(npc)");
        EXPECT_THAT(TakeErrors(), HasSubstr(complaint));
    }
}

TEST_F(Behaviours, DynamicEventsNeedTheirSwitchAndKeepTheLatestCallback) {
    Boot(R"(events, npc = {}, Engine.SceneObject.New('npc')
            npc.active = false
            dynamic = npc:AddComponent(DynamicLuaBehaviour)
            dynamic:RegisterEvent('Update', error)
            for event in ('Awake OnEnable Update FixedUpdate LateUpdate OnDisable OnDestroy'):gmatch('%w+') do
              dynamic:RegisterEvent(event, function() table.insert(events, event) end)
            end
            npc.active = true)");
    RunFrames(2);
    Run("dynamic.usingUpdate, dynamic.usingFixedUpdate, dynamic.usingLateUpdate = true, true, true");
    Run("Engine.Object.Destroy(npc)");
    RunFrames(2);
    EXPECT_EQ(Evaluate("table.concat(events, ' ')"),
              "Awake OnEnable FixedUpdate Update LateUpdate OnDisable OnDestroy");
}

TEST_F(Behaviours, TheMemoryCheckRunsOnceAfterThreeSeconds) {
    Boot("udebug = {CheckSnapshot = function() print('snapshot') end}");
    SceneObject::Create("check")->AddComponent<LuaMemoryCheck>();
    RunFrames(148);
    EXPECT_EQ(log.Count("snapshot"), 0);
    RunFrames(200);
    EXPECT_EQ(log.Count("snapshot\n==========LuaMemoryCheck=========="), 1);
}

using SmallComponents = EngineTest;

TEST_F(SmallComponents, TheFrameLimiterSleepsAwayTheBudgetAndForcesABreak) {
    const Ref<ManualFps> limiter = SceneObject::Create("fps")->AddComponent<ManualFps>();
    std::vector<int> sleeps;
    for (const int work : {5, 20, 70, 20, 20}) sleeps.push_back(limiter->SleepAfter(work));
    EXPECT_THAT(sleeps, ElementsAre(11, 0, 0, 10, 0));

    limiter->IsDebug = true;
    for (int frame = 0; frame < 20; ++frame) limiter->SleepAfter(4);
    EXPECT_EQ(limiter->sleepRatio, 75);
    limiter->fps = 0;
    EXPECT_EQ(limiter->SleepAfter(500), 0);

    limiter->fps = 60;
    EXPECT_EQ(limiter->SleepAfter(std::numeric_limits<int>::min()), 16);
    EXPECT_EQ(limiter->SleepAfter(std::numeric_limits<int>::max()), 10);  // Over budget: the forced break.
}

TEST_F(SmallComponents, ASecondKeepAliveRemovesOnlyItself) {
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    const Ref<DonotDestory> first = kept->AddComponent<DonotDestory>(),
                            second = kept->AddComponent<DonotDestory>();
    RunFrames();
    engine::SceneManager::LoadNow("empty", {JsonNode::Parse(R"({"objects": []})", "empty.scene")});
    EXPECT_TRUE(kept && first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Telvar::test
