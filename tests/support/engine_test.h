#pragma once

#include <unistd.h>

#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/slowdown.h"
#include "support/temp_folder.h"

namespace Telvar::test {

/// An engine with stepped time and a folder of its own. An uncaught error fails the test unless it was
/// taken with TakeErrors.
class EngineTest : public testing::Test {
protected:
    static constexpr double kStep = 0.02;

    EngineTest() {
        engine::Time::SetStep(kStep);
        engine::Application::Configure(
            {engine::Platform::Android, folder / "base.apk", folder / "streaming", folder / "data"});
    }

    void TearDown() override {
        engine::FrameLoop::Shutdown();
        EXPECT_EQ(Log::UncaughtCount(), uncaughtTaken_) << log.Errors();
    }

    static void RunFrames(int count = 1) {
        while (count-- > 0) engine::FrameLoop::RunFrame();
    }

    /// For what a worker or a server must do first. Fails the test after 30 seconds (longer under a sanitizer).
    static void RunFramesUntil(const std::function<bool()>& reached) {
        for (int waited = 0; !reached(); ++waited) {
            if (waited == 30'000 * kSlowdown) FAIL() << "waited in vain";
            RunFrames();
            usleep(1000);
        }
    }

    /// The error lines since the last call, which were expected.
    std::string TakeErrors() {
        uncaughtTaken_ = Log::UncaughtCount();
        std::string errors = log.Errors();
        log.Clear();
        return errors;
    }

    TempFolder folder;
    LogCapture log;

private:
    int uncaughtTaken_ = 0;
};

}  // namespace Telvar::test
