/*
 * Checks where FileUtils finds a file on each platform: in opened packages, in the data folder or
 * among the shipped files. Install lays out a small device on disk and points the shared FileUtils
 * at it; OpenPackages then makes the package visible, so tests can compare lookups before and
 * after. Asynchronous reads report through hear, which builds one string that shows the order of
 * the callbacks.
 */
#include "base/error.h"
#include "base/files.h"
#include "host/core/file_utils_variants.h"
#include "host/core/game_world.h"
#include "host/core/telvar_lua_dll.h"
#include "support/engine_test.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

using engine::Platform;

class FileUtilsTest : public EngineTest {
protected:
    /// A device with "shipped" among the shipped files, "written" in the data folder, and "both" in both.
    FileUtils& Install(Platform platform) {
        // Windows paths need a drive letter, so C: is mapped to the test folder and used as the
        // top.
        const bool hasDrives = platform == Platform::Windows || platform == Platform::WindowsEditor;
        if (hasDrives) files::MapDrive('C', folder.Path());
        top = hasDrives ? "C:" : folder.Path();
        engine::Application::Configure({platform, top + "/base.apk", top + "/streaming", top + "/data"});

        // The replacement alters the stored bytes of "bad" but not its checksum, and keeps the
        // length so that the other entries stay in place. The entry is therefore found but fails
        // to read.
        const std::string package =
            Replace(ZipOf({{"lua/packed", "packed"}, {"both", "package"}, {"empty", ""}, {"bad", "sound"}}),
                    "sound", "SOUND");
        FileSet archive = {{"classes", ""}, {"assets/bin/x", ""}, {"assets/bingo", ""}};
        for (const auto& [name, content] :
             FileSet{{"shipped", "shipped"}, {"both", "root"}, {"res.ztp", package}}) {
            // On Android the shipped files exist only inside base.apk, under assets/.
            if (platform != Platform::Android) folder.Write("streaming/" + name, content);
            archive["assets/" + name] = content;
        }
        folder.Write("base.apk", ZipOf(archive));
        folder.Write("data/written", "written");
        folder.Write("data/both", "data");
        FileUtils::Instance().setSearchPaths({top + "/data"});
        return FileUtils::Instance();
    }

    // Call after Install, which writes the package and sets the paths that its location comes
    // from. Both flags are set once the package is open.
    static void OpenPackages() {
        const std::string path = GameWorld::GetDefaultZtpFilePath();
        const char* paths[] = {path.c_str()};
        TelvarLuaDLL::luaopen_zt_netio_forlua_c(nullptr, paths, 1, 0);
        GameWorld::ZtpIsBeInit = FileUtils::Instance().IsReadZtp = true;
    }

    std::string top;
    std::string heard;
    // Adds name:content:argument; per callback, with "none" where no bytes came.
    const FileReadCallback hear = [this](Ref<Array<std::uint8_t>> bytes, OptionalText name,
                                         Variant argument) {
        heard += fmt::format("{}:{}:{};", *name, bytes ? AsText(bytes->items) : "none", argument.As<int>());
    };
};

class EveryPlatform : public FileUtilsTest, public testing::WithParamInterface<Platform> {};

INSTANTIATE_TEST_SUITE_P(FileUtils, EveryPlatform,
                         testing::Values(Platform::Android, Platform::Ios, Platform::Mac, Platform::Windows,
                                         Platform::WindowsEditor));

TEST_P(EveryPlatform, PackagesComeBeforeTheCacheAndTheSearchPaths) {
    FileUtils& files = Install(GetParam());
    EXPECT_EQ(files.getStringFromFile("shipped"), "shipped");
    EXPECT_EQ(files.getStringFromFile("written"), "written");
    // Without packages the data folder wins over the shipped copy.
    EXPECT_EQ(files.fullPathForFilename("both"), top + "/data/both");
    EXPECT_FALSE(files.isFileExist("lua/packed"));

    OpenPackages();
    // A packaged file has no path on disk, so its full path is just its name. Lookup in the
    // package ignores case, takes backslashes and drops a leading "./".
    EXPECT_EQ(files.fullPathForFilename("both"), "both");
    EXPECT_EQ(files.getStringFromFile("BOTH"), "package");
    EXPECT_TRUE(files.isFileExist(".\\lua/Packed"));
    EXPECT_TRUE(files.isAseetbundleFileExist("shipped"));
    // An empty file yields empty bytes, distinct from the nullopt of a missing one.
    EXPECT_EQ(files.getFileData("empty"), Bytes());
    EXPECT_EQ(log.Errors(), "");

    EXPECT_EQ(files.fullPathForFilename("nowhere"), "nowhere");
    EXPECT_EQ(files.getFileData("nowhere"), std::nullopt);
    EXPECT_THAT(log.Errors(), HasSubstr("nowhere"));
    // The size in the warning is the 5 bytes of "sound".
    EXPECT_EQ(files.getFileData("bad"), std::nullopt);
    EXPECT_THAT(log.Warnings(), HasSubstr("IOReadData read error! file path: bad file size: 5"));
}

TEST_P(EveryPlatform, OnlyPackagesAreReadAsynchronously) {
    FileUtils& files = Install(GetParam());
    OpenPackages();
    // Throws from the first queued read; the reads after it must still be delivered and the error
    // logged.
    const FileReadCallback fail = [](auto, auto, auto) { throw StateError("broken callback"); };
    EXPECT_TRUE(files.getFileDataAsyn("both", fail, 0));
    EXPECT_TRUE(files.getFileDataAsyn("Lua/Packed", hear, 1));
    EXPECT_TRUE(files.getFileDataAsyn("bad", hear, 2));
    EXPECT_TRUE(files.getFileDataAsyn("lua/packed", hear, 3));
    const bool isAndroid = GetParam() == Platform::Android;
    // A shipped file outside the package is read at once on every platform, but Android returns
    // false even though the callback got the content. For a missing file Android calls back with
    // no bytes, while the others do not call at all.
    EXPECT_EQ(files.getFileDataAsyn("shipped", hear, 4), !isAndroid);
    EXPECT_FALSE(files.getFileDataAsyn("nowhere", hear, 5));
    // Emptying heard here leaves the frames below to account for the packaged reads alone.
    EXPECT_EQ(std::exchange(heard, ""),
              isAndroid ? "shipped:shipped:4;nowhere:none:5;" : "shipped:shipped:4;");

    RunFrames();
    // Callbacks come in the order of the requests, with names in lower case; a failed read still
    // gets its callback.
    EXPECT_EQ(heard, "lua/packed:packed:1;bad:none:2;lua/packed:packed:3;");
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(HasSubstr("broken callback"), HasSubstr("read error! file path: bad")));
}

TEST_F(FileUtilsTest, SearchPathsAreNormalised) {
    FileUtils& files = Install(Platform::Android);
    // Relative paths go under assets/ and each gets a closing slash, so "" becomes assets/ and "b"
    // becomes assets/b/. Adding "assets/b/" then changes nothing, and removing "b" finds the same
    // entry.
    files.setSearchPaths({"", "/a"});
    files.addSearchPath("b");
    files.addSearchPath("assets/b/");
    EXPECT_THAT(files.getSearchPaths()->items, ElementsAre("assets/", "/a/", "assets/b/"));
    files.removeSearchPath("b");
    // Written straight into the live list, this entry skips the normalising, and the lookup below
    // has to cope with it.
    files.getSearchPaths()->items.push_back("relative/");
    EXPECT_THAT(files.getSearchPaths()->items, ElementsAre("assets/", "/a/", "relative/"));
    EXPECT_FALSE(files.isFileExist("nowhere"));
}

TEST_F(FileUtilsTest, AndroidLooksIntoTheApplicationArchive) {
    FileUtils& files = Install(Platform::Android);
    // The path keeps the caller's capital although the archive entry is in lower case.
    EXPECT_EQ(files.fullPathForAssetBundleFilename("Shipped"), top + "/base.apk!assets/Shipped");
    EXPECT_EQ(files.fullPathForAssetBundleFilename("written"), top + "/data/written");
    // A file in the data folder does not count as existing here until gmSkipZtp is set.
    EXPECT_FALSE(files.isFileExist("written"));
    files.gmSkipZtp = true;
    EXPECT_TRUE(files.isFileExist("written"));

    EXPECT_TRUE(files.isFileExist("classes"));
    // Before these frames an entry at the archive's root counts as existing; afterwards it does
    // not. Names under assets/bin/ are left out as well, but bingo, which merely begins with the
    // same letters, is found.
    RunFrames(30);
    EXPECT_FALSE(files.isFileExist("classes"));
    EXPECT_FALSE(files.isFileExist("bin/x"));
    EXPECT_TRUE(files.isFileExist("bingo"));
}

TEST_F(FileUtilsTest, WindowsHasDrivesAndItsOwnCodePage) {
    engine::Application::Configure({Platform::WindowsEditor, "C:/game", "C:/game/Resources", "C:/data"});
    FileUtils& files = FileUtils::Instance();
    // The root is the resource folder's own name with _Local/ added, not a folder inside it.
    EXPECT_EQ(files.GetDefaultResRootPath(), "C:/game/Resources_Local/");
    EXPECT_TRUE(files.isAbsolutePath("d:x"));
    // A drive needs a letter, a colon and something after it: "d:" is too short and "1:" has no
    // letter.
    EXPECT_FALSE(files.isAbsolutePath("d:") || files.isAbsolutePath("/x") || files.isAbsolutePath("1:/x"));
    // The UTF-8 bytes are read in the Chinese code page, two to a character. é is C3 A9 and
    // becomes 茅; 中 is E4 B8 AD, whose first pair becomes 涓 and whose leftover AD becomes a
    // question mark.
    EXPECT_EQ(files.fullPathForFilename("é/中"), "茅/涓?");
}

}  // namespace
}  // namespace Telvar::test
