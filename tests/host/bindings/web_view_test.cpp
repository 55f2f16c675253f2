/*
 * Loads pages from a loopback server into a script-made web view and compares the order of its
 * events as one string. The view's handlers append to the global heard, each entry closed by a
 * semicolon, and the C++ side reads it back after running frames. Server faults are set just
 * before the load they should spoil.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "support/bound_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

class WebViewTest : public BoundTest {
protected:
    // The server must be serving before the script runs, since hear strips the length of site from
    // each started address and leaves a path such as /news.
    WebViewTest() {
        server.Serve("/news", "all quiet");
        SetGlobal("site", server.Url());
        Run(R"(view, heard = Engine.SceneObject.New('web'):AddComponent(WebView), ''
               function hear(text) heard = heard .. text .. ';' end
               view.pageStarted = view.pageStarted + function(self, url) assert(self == view) hear(url:sub(#site + 1)) end
               view.pageFinished = function(_, status) hear(status) end
               view.pageError = function(_, code, message) assert(#message > 0) hear(code) end)");
    }

    // Frames run once before isLoading is polled, so a chunk that starts no load, such as
    // GetContent, gets some too.
    std::string HeardAfter(std::string_view chunk) {
        Run("heard = ''");
        Run(chunk);
        RunFrames();
        RunFramesUntil([&] { return !Evaluate<bool>("view.isLoading"); });
        return Evaluate("heard");
    }

    LoopbackServer server;
};

TEST_F(WebViewTest, ReportsHowEachLoadEnds) {
    // A 404 still finishes the page and reports its status; pageError is for loads that break, as
    // below.
    EXPECT_EQ(HeardAfter("view:Load(site .. '/none')"), "/none;404;");
    // The second Load replaces the first before anything is heard of it, even its start.
    EXPECT_EQ(HeardAfter("view:Load(site .. '/replaced') view:Load(site .. '/news')"), "/news;200;");
    EXPECT_EQ(HeardAfter("view:GetContent(hear)"), "all quiet;");
    EXPECT_EQ(HeardAfter("view:EvaluateScript('1', function(result) hear(result.resultCode) end)"), "-1;");
    server.Misbehave(Fault::CutBody);
    EXPECT_EQ(HeardAfter("view:Reload()"), "/news;-2;");
    server.Misbehave(Fault::Refused);
    EXPECT_EQ(HeardAfter("view:Reload()"), "/news;-1;");

    // A telvar address becomes a message and raises no page event. In the arguments + turns into a
    // space and %26 into &, while the lone % of 5% stays as it is.
    EXPECT_EQ(HeardAfter(R"(view.messageReceived = function(_, message)
                              hear(message.path) hear(message.arguments:Get('item')) hear(message.arguments:Get('off'))
                            end
                            view:Load('telvar://buy?item=red+axe%26&off=5%'))"),
              "buy;red axe&;5%;");
}

TEST_F(WebViewTest, SlidesInTurnsWithTheScreenAndAsksBeforeEscapeClosesIt) {
    Run(R"(view.orientationChanged = function(_, to) hear(tostring(to)) end
           view.keyReceived = function(_, key) hear(key) end
           view.shouldClose = function() return mayClose == true end
           view:Show(WebViewEdge.Left, 0.2, function() hear('shown') end))");
    // Five frames catch the view in mid-slide, still left of the screen; the next seven let it
    // arrive and call back.
    RunFrames(5);
    EXPECT_NEAR(Evaluate<float>("view.currentFrame.x"), -640, 1);
    RunFrames(7);
    engine::Screen::SetOrientation(engine::Orientation::Portrait);
    const auto escape = [] {
        engine::Input::InjectKey(engine::Key::Escape, true);
        engine::Input::InjectKey(engine::Key::Escape, false);
        RunFrames(3);
    };
    // mayClose is still nil here, so shouldClose answers false: the key is heard as 27 and the
    // view stays.
    escape();
    EXPECT_EQ(Evaluate("heard"), "shown;Portrait;27;");

    // The silent server keeps the load pending, so Escape has to destroy the view in the middle of
    // it.
    server.Misbehave(Fault::Silence);
    Run("assert(view.isShown) mayClose = true view:Load(site)");
    escape();
    EXPECT_FALSE(Evaluate<bool>("Engine.Object.IsAlive(view)"));
}

}  // namespace
}  // namespace Telvar::test
