/*
 * Plays a chat filter script twice on the same data folder, so that the second run finds the first
 * one's log.
 */
#include "support/command_test.h"

namespace Telvar::test {
namespace {

using ToolboxCommand = CommandTest;

TEST_F(ToolboxCommand, FiltersChatWithTheGamesWordListAndKeepsALog) {
    Write("data/words.txt", "坏蛋\ncheat");
    // The emoji counts as two units, so Substring from 2 skips it, and the 9 units after it are
    // "** *****s".
    const std::string script = R"(
        local words = {}
        for word in Telvar.FileUtils.Instance:getStringFromFile('words.txt'):gmatch('[^\n]+') do
          table.insert(words, word)
        end
        Telvar.Utils.InitStringFilter(words)
        local chat = Engine.Application.persistentPath .. '/chat.log'
        Telvar.Utils.WriteFileData(chat, 'a', Common.Substring(Telvar.Utils.StringFilter('😀坏蛋 cheats!'), 2, 9))
        Common.PrintColor(Runtime.Files.File.ReadText(chat)))";
    EXPECT_EQ(Play(script).status, 0);
    // Mode 'a' appends, hence the line stands there twice.
    EXPECT_THAT(Play(script).output, HasSubstr("<color=#ff0000>\t** *****s** *****s\t</color>"));
}

}  // namespace
}  // namespace Telvar::test
