/*
 * Checks that files are replaced whole or not at all, that errors name the path, and that drive
 * letters lead to mapped folders. Each test works in a temporary folder of its own.
 */
#include "base/files.h"

#include "base/error.h"
#include "support/matchers.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

TEST(Files, AReplacementIsWholeOrAbsent) {
    const TempFolder folder;
    const std::string path = folder.Write("save", "old");
    // This replacement is written to but never completed, so it must vanish with its temporary
    // file.
    files::Replacement(path).Write(AsBytes("abandoned"));
    EXPECT_EQ(files::ReadText(path), "old");
    files::Replace(path, "new");
    EXPECT_EQ(files::ReadText(path), "new");
    EXPECT_THAT(files::ListRecursively(folder.Path()), ElementsAre("save"));
}

TEST(Files, FailuresNameThePath) {
    const TempFolder folder;
    EXPECT_THAT(MessageOf<IoError>([&] { files::ReadBytes(folder / "none"); }), HasSubstr(folder / "none"));
    EXPECT_THROW(files::ReadBytes(folder.Path()), IoError);
    EXPECT_THROW(files::Replace(folder / "no/folder", ""), IoError);
    // The file "a" exists, so a path cut off at the zero byte would wrongly be found.
    EXPECT_FALSE(files::IsFile(folder.Write("a", "") + std::string("\0b", 2)));
}

TEST(Files, ADriveLetterIsAFolder) {
    const TempFolder folder;
    folder.Write("games/a.txt", "here");
    files::MapDrive('C', folder.Path());
    EXPECT_EQ(files::ReadText("c:\\games/a.txt"), "here");
    EXPECT_FALSE(files::IsFile("D:/games/a.txt"));
}

}  // namespace
}  // namespace Telvar::test
