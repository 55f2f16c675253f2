/*
 * Drives the on-screen log window through injected input and reads the result back from its stored
 * lines, its scroll position and the pixels of a screenshot. The fixture fixes the screen at 400
 * by 300, because the click points are pixel positions in that layout. The tests cover what is
 * kept, what happens when several threads log at once, and how scrolling behaves as lines arrive.
 */
#include "services/log_viewer/log_viewer.h"

#include <atomic>
#include <thread>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/device/input.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using services::LogViewer;
using services::LogViewerLine;

class LogViewerTest : public WithPixels<EngineTest> {
protected:
    // Pixels from the top left of a 400 by 300 screen: the window leaves a margin of 20.
    static constexpr Vector2 kClose{346, 35}, kUp{54, 265}, kNewest{186, 265}, kList{200, 150};

    LogViewerTest() { Screen::SetResolution(400, 300); }

    Ref<LogViewer> MakeViewer(int capacity) {
        const auto viewer = SceneObject::Create("log")->AddComponent<LogViewer>();
        viewer->capacity = capacity;
        return viewer;
    }

    static void Click(Vector2 point) {
        // Input counts y from the bottom, the constants from the top: kUp at 265 is pressed at 300
        // - 265 = 35.
        point.y = Screen::Size().y - point.y;
        Input::InjectPress(point);
        Input::InjectRelease(point);
        RunFrames(3);
    }

    // Press, move and release get a frame each, so that the window sees the pointer travel while
    // held. A positive `down` is subtracted because y grows upwards here.
    static void Drag(Vector2 from, float down) {
        from.y = Screen::Size().y - from.y;
        Input::InjectPress(from);
        RunFrames();
        Input::InjectMove(from - Vector2(0, down));
        RunFrames();
        Input::InjectRelease(from - Vector2(0, down));
        RunFrames();
    }

    /// Pixels of the colour in which errors are written.
    static int ErrorPixels() {
        const Ref<Texture2D> picture = Screenshot();
        int count = 0;
        for (const Color32& pixel : picture->Pixels()) {
            // Allows a little deviation around red 255, green 115, blue 102, so that blended glyph
            // edges are mostly left out.
            count += pixel.r > 240 && std::abs(pixel.g - 115) < 8 && std::abs(pixel.b - 102) < 8;
        }
        return count;
    }
};

TEST_F(LogViewerTest, KeepsTheLatestLinesWithTheirLevelsCutToSize) {
    Log::Info("before it was there");
    const Ref<LogViewer> viewer = MakeViewer(3);
    std::string longLine;
    // Three bytes each in UTF-8, 3000 in all. A cut at a multiple of three, as checked below,
    // splits no character.
    for (int i = 0; i < 1000; ++i) longLine += "中";
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c\nand its traceback");
    Log::Info(longLine);

    const std::deque<LogViewerLine>& lines = viewer->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (LogViewerLine{LogLevel::Warning, "b"}));
    EXPECT_EQ(lines[1], (LogViewerLine{LogLevel::Error, "c\nand its traceback"}));
    EXPECT_EQ(lines[2].level, LogLevel::Info);
    EXPECT_LE(lines[2].text.size(), LogViewer::kLongestLine);
    EXPECT_EQ(lines[2].text, longLine.substr(0, lines[2].text.size()));
    EXPECT_EQ(lines[2].text.size() % 3, 0u);

    viewer->Clear();
    EXPECT_TRUE(viewer->Lines().empty());
    DestroyNow(viewer);
    Log::Info("after it went");
}

TEST_F(LogViewerTest, HearsWritersOnOtherThreadsWhileTheGameReads) {
    constexpr int kWriters = 4, kLines = 2000;
    const Ref<LogViewer> viewer = MakeViewer(100);
    std::atomic<int> done = 0;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([writer, &done] {
            for (int line = 0; line < kLines; ++line) Log::Warning(fmt::format("{} {}", writer, line));
            ++done;
        });
    }
    viewer->Show();
    while (done < kWriters) RunFrames();
    for (std::thread& writer : writers) writer.join();

    // Lines of different writers may mix, but each writer's own numbers must rise. Starting at -1
    // lets number 0 pass.
    std::vector<int> latest(kWriters, -1);
    ASSERT_EQ(viewer->Lines().size(), 100u);
    for (const LogViewerLine& line : viewer->Lines()) {
        const std::vector<std::string> parts = Split(line.text, ' ');
        ASSERT_EQ(parts.size(), 2u) << line.text;
        const int writer = Parse<int>(parts[0]), number = Parse<int>(parts[1]);
        EXPECT_GT(number, latest.at(writer)) << line.text;
        latest[writer] = number;
    }
    // The very last line logged is the final one of its writer, so at least one writer must end at
    // 1999. The others may have been pushed out of the 100 kept.
    EXPECT_TRUE(std::ranges::count(latest, kLines - 1) >= 1);
}

TEST_F(LogViewerTest, ScrollsHoldsItsPlaceAsLinesArriveAndCloses) {
    const Ref<LogViewer> viewer = MakeViewer(500);
    for (int i = 0; i < 100; ++i) Log::Info(fmt::format("line {}", i));
    RunFrames();
    // No error colour while hidden, nor when shown with plain lines alone, so the pixels counted
    // later must come from the error.
    EXPECT_EQ(ErrorPixels(), 0);
    viewer->Show();
    RunFrames();
    EXPECT_EQ(ErrorPixels(), 0);

    Input::InjectMove({kList.x, 300 - kList.y});
    Input::InjectWheel({0, 2});
    RunFrames();
    // Two notches of the wheel move three rows each.
    EXPECT_EQ(viewer->RowsBelow(), 6);
    // This line takes two rows. The view is scrolled up, so the rows below it grow from 6 to 8
    // instead of the text moving.
    Log::Error("broken\n  at the second row");
    RunFrames();
    EXPECT_EQ(viewer->RowsBelow(), 8) << "the rows in view stay";
    Click(kUp);
    const int page = viewer->RowsBelow() - 8;
    EXPECT_GT(page, 5);
    // A row is 16 pixels high, so dragging down by 48 brings three older rows into view.
    Drag(kList, 3 * 16);
    EXPECT_EQ(viewer->RowsBelow(), 8 + page + 3);

    Click(kNewest);
    EXPECT_EQ(viewer->RowsBelow(), 0);
    EXPECT_GT(ErrorPixels(), 20) << "the error and its level are in their own colour";
    Click(kClose);
    EXPECT_FALSE(viewer->IsShown());
    EXPECT_EQ(ErrorPixels(), 0);
}

}  // namespace
}  // namespace Telvar::test
