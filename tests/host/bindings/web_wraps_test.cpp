/*
 * Sends web requests from scripts to a loopback server and polls the script globals frame by frame
 * until they are settled. The server's own record of requests shows what was really sent.
 */
#include "support/bound_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

struct WebRequestTest : BoundTest {
    WebRequestTest() {
        server.Serve("/news", "all quiet");
        SetGlobal("url", server.Url("/news"));
    }

    LoopbackServer server;
};

TEST_F(WebRequestTest, PostsFormsAndReportsFailures) {
    // Neither request may be done within the chunk that starts it, not even the one whose address
    // cannot work.
    Run(R"(local form = Engine.WebForm.New()
           form:AddField("name", "a b&c")
           form:AddField("level", 3)
           good, bad = Engine.WebRequest.Post(url, form), Engine.WebRequest.Get("nowhere")
           assert(not good.isDone and not bad.isDone))");
    RunFramesUntil([&] { return Evaluate<bool>("good.isDone and bad.isDone"); });
    Run("assert(good.error == nil and good.status == 200 and good.text == 'all quiet' and bad.error)");
    // The space is sent as %20 and the & inside the value as %26, so it cannot be taken for the
    // one that parts the fields.
    EXPECT_EQ(server.Requests().at(0).body, "name=a%20b%26c&level=3");
}

TEST_F(WebRequestTest, RequestsWaitTheirTurnBehindOneThatHangsUntilItIsAborted) {
    server.Misbehave(Fault::Silence, 1);
    Run("hanging = Engine.WebRequest.Get(url)");
    // Wait until the server has the hanging request, so that the one silence goes to it and not to
    // a post.
    RunFramesUntil([&] { return !server.Requests().empty(); });
    Run(R"(answers = 0
           for i = 1, 40 do
             Engine.WebRequest.Post(url, "x").completed = function(request) answers = answers + #request.text end
           end)");
    // Each answer is "all quiet", 9 bytes, so 40 of them add up to 360 while the first request
    // still hangs.
    RunFramesUntil([&] { return Evaluate<int>("answers") == 40 * 9; });
    Run("assert(not hanging.isDone) hanging:Abort()");
    RunFramesUntil([&] { return Evaluate<bool>("hanging.error ~= nil"); });
}

}  // namespace
}  // namespace Telvar::test
