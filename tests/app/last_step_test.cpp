/*
 * Works through the code blocks of a documentation page in the order in which they stand there.
 * The title runs first, then a packed game that fetches its town from a loopback server, and last
 * a signed patch that takes the game from 1.0 to 1.1. The stages share one game folder, one data
 * folder and the server's list of requests, so their order matters.
 */
#include <algorithm>
#include <regex>

#include "base/file_operations.h"
#include "base/files.h"
#include "base/text.h"
#include "support/command_test.h"
#include "support/loopback_server.h"
#include "support/patch_keys.h"

namespace Telvar::test {
namespace {

/// The code of the page that ends the first hour, in order, with this test's server in place of the page's.
std::vector<std::string> PageCode(const LoopbackServer& server) {
    const std::string page = files::ReadText(TELVAR_SOURCE_FOLDER "/docs/last-step.md");
    // A block needs a word right after its opening fence and may hold no backtick, since the
    // captured group ends at the first one.
    static const std::regex kBlock("```\\w+\\n([^`]*)```");
    std::vector<std::string> blocks;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), kBlock); it != std::sregex_iterator(); ++it)
        blocks.push_back(Replace((*it)[1].str(), "http://127.0.0.1:8000", server.Url()));
    return blocks;
}

std::size_t RequestsFor(const LoopbackServer& server, std::string_view target) {
    return std::ranges::count(server.Requests(), target, &LoopbackServer::Request::target);
}

class LastStep : public CommandTest {
protected:
    CommandResult Run(const std::string& game, const Words& more = {}) const {
        Words words{"run", game, "--headless", "--size", "640x360", "--frames", "60", "--data", "data"};
        words.insert(words.end(), more.begin(), more.end());
        return Telvar(words);
    }

    LoopbackServer server;
};

TEST_F(LastStep, GoesFromTheTitleToAFetchedTownAndASignedPatchAsThePageTells) {
    const std::vector<std::string> code = PageCode(server);
    // Any other count ends the test here, before the indexing below can run past the end or give a
    // block the wrong name.
    ASSERT_EQ(code.size(), 5u);
    const auto [title, scene, kitConfig, button, updater] =
        std::tuple(code[0], code[1], code[2], code[3], code[4]);
    const Words click{"--input", "enter.input"};
    // The point 320 180 is the middle of the 640x360 that Run asks for.
    folder.Write("enter.input", "5 press 320 180\n6 release 320 180\n");

    Write("lua/Main.lua", title);
    Write("data/version.txt", "1.0");
    EXPECT_THAT(Run("game", click).output, HasSubstr("\nenter\n"));

    const std::size_t handler = title.find("enter.sceneObject:AddComponent(Telvar.MyButton)");
    ASSERT_NE(handler, std::string::npos);
    // Keeps the title up to the handler and puts the button block in place of the rest. Without
    // the check above, a missing handler would give npos, and substr would keep the whole title.
    Write("lua/Main.lua", title.substr(0, handler) + button);
    Write("assets/town.archive/town.scene", scene);
    Write("assets/town.archive/grass.material",
          R"({"shader": "Diffuse", "properties": {"_Color": [0.3, 0.6, 0.25]}})");
    Write("assets/town.archive/wall.material",
          R"({"shader": "Diffuse", "properties": {"_Color": [0.85, 0.75, 0.6]}})");
    Write("streaming/nimbraconfig.txt", kitConfig);
    Write("streaming/nimbra/nimbralist.txt", "/town;town;1\r\n");
    ASSERT_EQ(Telvar({"pack", "game", "--out", "out"}).status, 0);
    server.ServeFolder(folder / "out/server");
    const CommandResult town = Run("out", click);
    EXPECT_THAT(town.output, HasSubstr("download\t10;0;/town\ndownload\t11;0;/town\ndownload\t12;0;/town\n"));
    EXPECT_THAT(town.errors, Not(HasSubstr("town/")));
    EXPECT_EQ(RequestsFor(server, "/nimbra/lantern/1/town"), 1u);

    Write("game.json", kTrustingConfig);
    Write("lua/Main.lua", title.substr(0, handler) + button + "\n" + updater);
    ASSERT_EQ(Telvar({"pack", "game", "--out", "out"}).status, 0);
    // The patch has not been made yet, so a 404 is the right answer, and the game has to report
    // it.
    EXPECT_THAT(Run("out").output, HasSubstr("1.1.patch | the server answered with status 404\n"));
    files::CopyFolder(folder / "game", folder / "game-1.1");
    // This is the one file in which the two folders differ, hence the "patch of 1 file" below.
    folder.Write("game-1.1/data/version.txt", "1.1");
    folder.Write("private.pem", kPrivateKey);
    const CommandResult patched =
        Telvar({"patch", "game", "game-1.1", "--key", "private.pem", "--out", "out/server/1.1.patch"});
    EXPECT_EQ(patched.output, "wrote out/server/1.1.patch: a patch of 1 file\n");
    server.ServeFolder(folder / "out/server");

    // The merge restarts the scripts, which read 1.1 and so ask for no further patch.
    for (int run = 0; run < 2; ++run) {
        const CommandResult played = Run("out", click);
        EXPECT_EQ(played.status, 0) << played.errors;
        EXPECT_THAT(played.errors, Not(HasSubstr("合并补丁出错")));
        // Nothing resets the count between the two passes, so 3 after both means that the second
        // run asks for no patch.
        EXPECT_EQ(RequestsFor(server, "/1.1.patch"), 3u);
    }
    EXPECT_FALSE(files::IsFile(folder / "data/next.patch"));
}

}  // namespace
}  // namespace Telvar::test
