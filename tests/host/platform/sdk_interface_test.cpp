/*
 * Drives the SDK facade from Lua on several platforms and checks its callbacks, its per-platform
 * answers and its HTTP log queue. CreateFacade configures the platform and the game's `activity`
 * settings before it adds the component, then defines `listen`, which notes each delivered message
 * in the Lua table `heard`. The log tests build on the same fixture and point the queue at a
 * loopback server, whose list of requests shows the order, the numbering and the repeats.
 */
#include "host/platform/sdk_interface.h"

#include "base/game_config.h"
#include "engine/device/screen.h"
#include "host/platform/android_interface.h"
#include "support/bound_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

using engine::Platform;

struct FacadeTest : BoundTest {
    void CreateFacade(Platform platform = Platform::Android, const std::string& activity = "{}") {
        engine::Application::Configure({platform, folder / "app", folder / "streaming", folder / "data"});
        GameConfig::Set(JsonNode::Parse(R"({"activity": )" + activity + "}", "game.json"));
        engine::SceneObject::Create("SDKInterface")->AddComponent<SDKInterface>();
        // `listen` hands on the result of AddLuaCallBack, so a test can assert that a name was
        // accepted.
        Run(R"(sdk, heard = SDKInterface.Instance, {}
               function listen(name)
                 return sdk:AddLuaCallBack(name, function(payload) heard[#heard + 1] = name .. ":" .. payload end)
               end)");
    }

    std::string Heard() { return Evaluate("table.concat(heard, ' ')"); }
};

TEST_F(FacadeTest, DeliversMessagesByName) {
    CreateFacade();
    // A name that is taken is refused and keeps its first function; `error` would raise if it had
    // replaced it. "once" removes itself while it is being called, so its second message finds no
    // function.
    Run(R"(assert(listen("a") and not sdk:AddLuaCallBack("a", error))
           sdk:AddLuaCallBack("once", SDKInterface.EventCallBack(function() sdk:RemoveLuaCallBack("once") end))
           for _, message in ipairs {"a|", "a|b|c", "|a", "a", "once|", "once|"} do sdk:CallluaCallBack(message) end
           sdk:ClearAll()
           sdk:CallluaCallBack("a|late"))");
    // A message is split at its first bar: "a|b|c" gives the name a and the payload "b|c", and
    // "a|" gives an empty payload. An empty name or a missing bar is an error.
    EXPECT_EQ(Heard(), "a: a:b|c");
    EXPECT_EQ(log.Errors(),
              "Error! SDKInterface CallluaCallBack param error! param: |a\n"
              "Error! SDKInterface CallluaCallBack param error! param: a\n"
              "Error! SDKInterface CallluaCallBack callback function is't exist! funcName: once\n"
              "Error! SDKInterface CallluaCallBack callback function is't exist! funcName: a\n");
}

TEST_F(FacadeTest, TheActivityAnswersInALaterFrameAsTheGameSays) {
    // An entry in `answers` replaces the reply to that request: "pay" comes back as a message
    // named Paid, and null means that no reply comes.
    CreateFacade(Platform::Android, R"({"account": "ann", "channel": "shop",
                                        "answers": {"pay": "Paid|declined", "payVerify": null}})");
    Run(R"(listen("OnLogin") listen("Paid")
           SDKInterface.doLogin("{}") SDKInterface.Purchase("{}", "{}") SDKInterface.PurchaseVerify())");
    // Replies must not arrive inside the call that asked for them; they wait for a later frame.
    EXPECT_EQ(Heard(), "");
    RunFrames();
    EXPECT_EQ(Heard(), R"(OnLogin:{"account":"ann","channel":"shop","code":0} Paid:declined)");
    EXPECT_EQ(SDKInterface::GetUserAccount(), "ann");
    EXPECT_EQ(log.Errors(), "");

    EXPECT_EQ(AndroidInterface::advanceFeaturesRet("no JSON"), std::nullopt);
    EXPECT_EQ(log.Count("advanceFeaturesRet error!!!"), 1);
}

struct PlatformCase {
    Platform platform;
    const char* answers;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from FacadeTest.
struct PlatformTest : FacadeTest, testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformTest, EveryOperationRunsAndGivesThePlatformsAnswer) {
    CreateFacade(GetParam().platform, R"({"packages": ["chat"], "device": {"name": "phone"}})");
    engine::Screen::SetResolution(1136, 640);
    // The order matters: Copy2Clipboard("x") and SetScreenBrightness(9) run before `answers` reads
    // them back. Values that may be nil or boolean go through tostring, because table.concat takes
    // only strings and numbers.
    Run(R"lua(
        local S = SDKInterface
        for name in ("showExitView hasLogout doLogout hasChangeAccount ChangeAccount PurchaseVerify GetCpsChannel "
                  .. "VestoSDKChannel GetDeviceBattery StartAutoBrightness StopAutoBrightness GetUserAccount "
                  .. "GetAvailableMemory GetUsedMemory IsAutoBrightness exit"):gmatch("%w+") do S[name]() end
        for name in ("doLogin advanceFeatures openWebPage PostInfoVestoLogin PostInfoVestoRegister shareSetup "
                  .. "shareSendPhoto shareSendWebpage shareSendVideo shareSendMusic registNotification "
                  .. "Copy2Clipboard"):gmatch("%w+") do S[name]("x") end
        S.Purchase("a", "b") S.shareShowAlert("a", "b") S.SubmitUserInfoData('{"a"}', true) S.SetScreenBrightness(9)
        answers = table.concat({tostring(S.GetLoginChannel()), S.GetDeviceInfo("name"), S.GetDeviceInfo("screen"),
                                S.getClipboardText(), S.GetScreenBrightness(), S.isInstalledPackage("chat"),
                                tostring(S.shareCheckCondition("chat")), tostring(S.isNotificationOpen()),
                                tostring(S.hasLogout())}, ","))lua");
    EXPECT_EQ(Evaluate("answers"), GetParam().answers);
    // The bool compares as 1 or 0, so the line must be logged exactly once on Android and not at
    // all elsewhere.
    EXPECT_EQ(log.Count("Android pay\n"), GetParam().platform == Platform::Android);
    // The role info travels as an escaped string and is not parsed: {"a"} is no valid JSON, yet it
    // passes unchanged.
    EXPECT_EQ(
        log.Count(
            R"({"domain":"game","feature":"submit_user_info","roleInfoJson":"{\"a\"}","bcreate":true})"),
        GetParam().platform == Platform::Ios);
}

INSTANTIATE_TEST_SUITE_P(
    , PlatformTest,
    testing::Values(PlatformCase{Platform::Android, "dev,phone,1136*640,x,9,1,true,true,true"},
                    PlatformCase{Platform::Ios, "nil,,,,255,0,false,false,true"},
                    PlatformCase{Platform::Windows, "wkf,r47,1136*640,x,0,0,false,true,true"},
                    PlatformCase{Platform::WindowsEditor, "kf,,,x,0,0,false,true,true"},
                    PlatformCase{Platform::Mac, "kf,,,,0,0,false,true,true"}));

struct LogQueueTest : FacadeTest {
    LogQueueTest() {
        // The apostrophe, the spaces and the ampersand in the name check the escaping in the
        // notice that the last test reads.
        CreateFacade(Platform::Android, R"({"device": {"name": "Ann's phone & tablet"}})");
        server.Serve("/log", "");
        SetGlobal("url", server.Url("/log?"));
        // The second StartSendLog repeats the first, so these tests also cover a sender that is
        // started twice.
        Run("sdk:SetLogLimit(2) sdk:StartSendLog(0, 0.01) sdk:StartSendLog(0, 0.01)");
    }

    // Waits for at least `count` requests but returns all that came, so an exact match also
    // catches surplus ones.
    std::vector<std::string> AwaitTargets(std::size_t count) {
        RunFramesUntil([&] { return server.Requests().size() >= count; });
        std::vector<std::string> targets;
        for (const auto& request : server.Requests()) targets.push_back(request.target);
        return targets;
    }

    LoopbackServer server;
};

TEST_F(LogQueueTest, SendsOneAtATimeAndRepeatsWhatFailed) {
    server.Misbehave(Fault::ServerError, 1);
    Run("sdk:SendHttpLog(url .. 'a') SDKInterface.AddHttpLog(url .. 'b')");
    // The number is given when a record is queued, not when it is sent, so the repeat of the
    // failed record still carries lid=1.
    EXPECT_THAT(AwaitTargets(3), ElementsAre("/log?a&lid=1", "/log?a&lid=1", "/log?b&lid=2"));
}

TEST_F(LogQueueTest, AnAddressThatCannotBeSentIsRefusedAndHoldsUpNobody) {
    const std::string huge = server.Url("/log?") + std::string(2 << 20, 'x');
    const std::pair<std::string, std::string> kUnsendable[] = {
        {server.Url("/log?a b"), server.Url("/log?a b")},
        {"ftp://127.0.0.1/log?", "ftp://127.0.0.1/log?"},
        {"log?", "log?"},
        {"http://[::1/log?", "http://[::1/log?"},
        {"http:///nohost?", "http:///nohost?"},
        {"http://user@:80/log?", "http://user@:80/log?"},
        {huge, fmt::format("{}... ({} bytes)", huge.substr(0, 100), huge.size())},
    };
    for (const auto& [address, shown] : kUnsendable) {
        SetGlobal("address", address);
        Run("sdk:SendHttpLog(address)");
        EXPECT_THAT(log.Warnings(), HasSubstr("the HTTP log address \"" + shown + "\" cannot be sent"))
            << shown;
    }
    EXPECT_LT(log.Warnings().size(), 2000u);
    Run("sdk:SendHttpLog(url .. 'a#top')");
    // The refused addresses took no number, so this record is the first, and its fragment "#top"
    // is not sent.
    EXPECT_THAT(AwaitTargets(1), ElementsAre("/log?a&lid=1"));
}

TEST_F(LogQueueTest, ARecordThatFailsAgainAndAgainIsDroppedWithOneWarning) {
    SetGlobal("missing", server.Url("/missing?"));
    Run("sdk:SendHttpLog(missing .. 'a') sdk:SendHttpLog(url .. 'b')");
    // /missing is not served, so each try fails; the one extra request is the next record, which
    // must get its turn. The warning below spells out 5, so it has to change together with
    // kMostLogTries.
    const std::vector<std::string> targets = AwaitTargets(SDKInterface::kMostLogTries + 1);
    EXPECT_EQ(std::ranges::count(targets, "/missing?a&lid=1"), SDKInterface::kMostLogTries);
    EXPECT_EQ(targets.back(), "/log?b&lid=2");
    EXPECT_EQ(log.Count("the HTTP log record \"" + server.Url("/missing?a&lid=1") +
                        "\" failed 5 times, and is dropped"),
              1);
}

TEST_F(LogQueueTest, AFailureOverTheLimitLeavesOneNotice) {
    server.Misbehave(Fault::ServerError, 2);
    // Three records exceed the limit of 2, so the first failure clears the queue. With no log URL
    // set, the notice becomes an error in the log.
    Run("for i = 1, 3 do sdk:SendHttpLog(url) end");
    RunFramesUntil([&] { return log.Count("Error! Send clear http log url is null.") == 1; });

    Run("sdk:SetLogURL(url .. 'e=') for i = 1, 3 do sdk:SendHttpLog(url) end");
    // Records 1 to 3 and 4 to 6 were cleared after one failed request each, so the notice is the
    // third request. It has lid=7, as the notice that could not be sent took no number.
    EXPECT_THAT(AwaitTargets(3).back(),
                testing::AllOf(testing::StartsWith("/log?e=rm&n=Ann%27s%20phone%20%26%20tablet&m="),
                               testing::EndsWith("&imei=&lac=&ch=dev&acc=&count=3&lid=7")));
}

}  // namespace
}  // namespace Telvar::test
