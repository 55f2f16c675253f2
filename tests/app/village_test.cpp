// The tour of samples/village, through the telvar command.

#include <sstream>

#include "base/files.h"
#include "support/command_test.h"

namespace Telvar::test {
namespace {

const std::string kTour = TELVAR_SAMPLE "/tour.input";

// Plays are cut off at a picture of the tour, so a test runs only as many frames as it needs.
class Village : public CommandTest {
protected:
    /// Plays until the tour's picture of that name.
    CommandResult PlayUntil(const std::string& picture, const Words& options,
                            const Words& launcher = {}) const {
        // All plays of one test share the folder "data", so a later play finds what an earlier one
        // saved.
        Words words{"run", TELVAR_SAMPLE, "--step", "0.05", "--data", "data", "--frames", FrameOf(picture)};
        words.insert(words.end(), options.begin(), options.end());
        return Telvar(words, launcher);
    }

    // The frame is the word before the picture's name, so a line "# picture 120 invite" gives
    // "120" for "invite". The search begins at the first picture line, so the same word further up
    // does no harm. The name must be in the tour.
    static std::string FrameOf(const std::string& picture) {
        const std::string tour = files::ReadText(kTour);
        const std::size_t end = tour.find(" " + picture + "\n", tour.find("\n# picture "));
        const std::size_t begin = tour.rfind(' ', end - 1) + 1;
        return tour.substr(begin, end - begin);
    }

    /// The tour for a screen that is smaller by `divisor`.
    std::string ShrunkenTour(int divisor) const {
        std::istringstream lines(files::ReadText(kTour));
        std::ostringstream shrunken;
        for (std::string line, event; std::getline(lines, line);) {
            int frame, x, y;
            // Lines without a frame, an event and two coordinates are left out, comments among
            // them. The division drops the remainder: with a divisor of 4, the point 645, 362
            // becomes 161, 90.
            if (std::istringstream(line) >> frame >> event >> x >> y) {
                shrunken << frame << ' ' << event << ' ' << x / divisor << ' ' << y / divisor << '\n';
            }
        }
        return folder.Write("tour.input", shrunken.str());
    }

    // Each search starts where the last line was found, so the lines must come in this order,
    // though others may stand between them.
    static void ExpectWholeTour(const CommandResult& run) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        std::size_t place = 0;
        for (const char* line :
             {"The village has been streamed in", "Wren enters as the knight.", "The gate is shut.",
              "The gate is open.", "The dummy is hit, and has 75% left.", "Wren: Good morning, all!",
              "Wren: Jack is a ***********!", "Depth of field is on.", "Bloom is on.", "Blur is on.",
              "Gray is on.", "Gray is off.", "The village is now called 磨坊溪."}) {
            place = run.output.find(line, place);
            ASSERT_NE(place, std::string::npos) << line << " is missing or out of turn in\n" << run.output;
        }
    }
};

// The first play ends in Chinese. The second uses the same data folder and must show Chinese text
// without being told to.
TEST_F(Village, PlaysItsTourHeadlessAndKeepsTheLanguage) {
    const Words options{"--headless", "--input", kTour};
    ExpectWholeTour(PlayUntil("chinese", options));
    EXPECT_THAT(PlayUntil("square", options).output, HasSubstr("点击即可行走"));
}

// Software drawing takes its time by the pixel, so the window is small.
TEST_F(Village, PlaysItsTourInAWindow) {
    // The divisor 4 belongs to this window size, as 320x180 times 4 is 1280x720. Change both
    // together.
    ExpectWholeTour(PlayUntil("chinese", {"--size", "320x180", "--input", ShrunkenTour(4)},
                              {"XDG_CACHE_HOME=" + folder.Path(), "SDL_VIDEODRIVER=x11",
                               "SDL_AUDIODRIVER=dummy", "xvfb-run", "--auto-servernum"}));
}

TEST_F(Village, WithoutADisplayGivesPicturesWhoseInvitationScans) {
    // Both display variables are emptied, so the tool cannot open a window even on a desktop.
    const CommandResult run =
        RunCommand({"env",
                    {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CACHE_HOME=" + folder / "cache",
                     TELVAR_SAMPLE "/../../tools/play-sample", Program(), folder.Path()}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(run.output, HasSubstr("Its pictures are in " + folder.Path()));

    // The pictures are named after frame and name, such as 120-invite.png.
    const std::string invitation = folder / (FrameOf("invite") + "-invite.png");
    EXPECT_EQ(RunCommand({"zbarimg", {"--quiet", "--raw", "--nodbus", invitation}}).output,
              "Join Wren in Millbrook!\n");
}

}  // namespace
}  // namespace Telvar::test
