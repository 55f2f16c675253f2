/*
 * Calls the current activity by method name with loosely typed arguments, and checks the values
 * and errors that come back, then the request that a log call sends to a loopback server.
 */
#include "services/activity/activity.h"

#include "base/error.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

struct ActivityTest : EngineTest {
    services::Activity& activity = services::Activity::Current();
};

TEST_F(ActivityTest, AMethodIsKnownByItsNameAndItsArguments) {
    activity.Call("setScreenBrightness", {40});
    EXPECT_EQ(activity.Call("getScreenBrightness").As<int>(), 40);

    EXPECT_EQ(MessageOf([&] { activity.Call("fly"); }), "the activity has no method fly()");
    EXPECT_THROW(activity.Call("setScreenBrightness"), ArgumentError);
    EXPECT_THROW(activity.Call("setScreenBrightness", {"40"}), ArgumentError);
}

TEST_F(ActivityTest, SendsFailedLogsAgainWhenAsked) {
    LoopbackServer server;
    server.Serve("/log", "");
    server.Misbehave(Fault::ServerError, 1);
    activity.Call("sendHttpLog", {server.Url("/log"), "f", "a b"});
    // Asked again in each frame, since the first attempt must have failed before there is a log to
    // resend. Request 0 is that attempt, so request 1 is the repeat.
    RunFramesUntil([&] {
        activity.Call("reSendLog", {1});
        return server.Requests().size() == 2;
    });
    EXPECT_EQ(server.Requests()[1].body, "flag=f&logs=a%20b");
}

}  // namespace
}  // namespace Telvar::test
