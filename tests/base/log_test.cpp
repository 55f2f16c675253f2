/*
 * Sends one line of each kind through Log with the threshold at Error, then compares what reached
 * stdout, stderr and a listener.
 */
#include "base/log.h"

#include <string>
#include <vector>

#include "support/matchers.h"

namespace Telvar::test {
namespace {

TEST(Log, ShowsOnlyItsLevelAndAboveAndWhatScriptsPrintButListenersHearAll) {
    std::vector<std::string> heard;
    const Log::Listener listener([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
    Log::ShowFrom(LogLevel::Error);

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("information");
    Log::Print("printed");
    Log::Warning("warning");
    Log::Error("error");
    // Print passes the threshold that holds back Info and Warning, and goes to stdout while errors
    // go to stderr.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "printed\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error\n");
    EXPECT_THAT(heard, ElementsAre("information", "printed", "warning", "error"));
}

}  // namespace
}  // namespace Telvar::test
