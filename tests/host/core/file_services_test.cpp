/*
 * Exercises the file services that scripts use: reading through search paths, the language
 * overlay, file handles and digests. Each test writes its inputs to the test's folder, then works
 * on them from Lua or through LanMgr. LanMgr keeps what it has read, so a changed config needs a
 * Reset before it is looked at.
 */
#include <thread>

#include "base/files.h"
#include "engine/scene/preferences.h"
#include "host/core/file_utils.h"
#include "host/core/lan_mgr.h"
#include "support/bound_test.h"

namespace Telvar::test {
namespace {

class FileServices : public BoundTest {
protected:
    FileServices() {
        engine::Application::Configure(
            {engine::Platform::Ios, folder.Path(), folder.Path(), folder / "data"});
        // Joining an empty name leaves a slash at the end, so scripts can append a file name
        // directly.
        SetGlobal("root", folder / "");
    }
};

TEST_F(FileServices, ScriptsReadThroughTheFileSystem) {
    folder.Write("mesh/a", "abc");
    // Byte arrays count from 0, so index 1 of "abc" is b, 98. The list from getSearchPaths is the
    // live one: adding to it makes plain "a" found. The callback has already run when
    // getFileDataAsyn returns, as the next assert relies on.
    Run(R"(
        local files = Telvar.FileUtils.Instance
        assert(files:getFileData("mesh/a")[1] == 98 and not files:isFileExist(nil))
        files:getSearchPaths():Add(root .. "mesh/")
        local heard
        assert(files:getFileDataAsyn("a", function(bytes, name, argument)
            heard = Common.ByteToString(bytes) .. name .. argument.word
        end, {word = "!"}, nil))
        assert(heard == "abca!")
    )");
}

TEST_F(FileServices, TheLanguageOverlayNeedsAnOperatorAndALanguage) {
    engine::Preferences::SetString("current_lan", "en");
    // With en preferred, the first case keeps it because it is on offer; the second falls back to
    // th, the first offered, and drops the line end. A missing operator or language empties all
    // three values, leaving just the two joining spaces.
    const std::pair<const char*, const char*> kCases[] = {{"op1|zh:en|more", "op1 en zh|en"},
                                                          {"op1|th:zh\r\n", "op1 th th|zh"},
                                                          {"op1|", "  "},
                                                          {"op1", "  "},
                                                          {"|zh", "  "}};
    for (const auto& [config, expected] : kCases) {
        folder.Write("lan/config", config);
        LanMgr::Reset();
        EXPECT_EQ(LanMgr::GetCurrYYS() + " " + LanMgr::GetCurrLan() + " " + LanMgr::GetSupportLans(),
                  expected);
    }
}

TEST_F(FileServices, ListedArchivesFollowTheLanguage) {
    folder.Write("lan/config", "op|zh:en");
    folder.Write("lan/op/zh/list", "ui/main|ui/login");
    folder.Write("lan/op/en/list", "ui/main");
    // With no language chosen the first one, zh, applies, and its list names ui/login.
    EXPECT_EQ(LanMgr::AssetBundleParseFile("ui/login"), "lan/op/zh/ui/login");
    EXPECT_FALSE(LanMgr::SetCurrLan("fr"));
    EXPECT_TRUE(LanMgr::SetCurrLan("en"));
    // The en list lacks ui/login, so the name comes back unchanged.
    EXPECT_EQ(LanMgr::AssetBundleParseFile("ui/login"), "ui/login");
    // The choice of en outlives the Reset, as the path below shows.
    LanMgr::Reset();
    EXPECT_EQ(LanMgr::AssetBundleParseFile("ui/main"), "lan/op/en/ui/main");
}

TEST_F(FileServices, AFileHandleObeysItsMode) {
    // The handle is reopened without a close, yet nothing written is lost: three bytes from "wb"
    // plus c make the position 4. A seek from an unknown origin ignores its offset and reports
    // that 4. Seeking to 3 before the end gives 1, and the write there replaces b even in append
    // mode. On a handle never opened, read gives an empty string and seek raises an error.
    Run(R"(
        local file, path = Telvar.LuaFile.New(), root .. "file"
        assert(not file:open(path, "r") and not file:open(path, "r+") and not file:open(root, "r"))
        assert(not file:write("x") and file:read() == "" and not pcall(file.seek, file, "set"))
        assert(file:open(path, "w") and file:write("old") and file:read() == "")
        assert(file:open(path, "wb") and file:write("ab\255"))
        assert(file:open(path, "a") and file:write("c") and tostring(file:seek("nowhere", 1)) == "4")
        assert(tostring(file:seek("end", -3)) == "1" and file:write("B") and file:close() and not file:close())
        assert(file:open(path, "r") and not file:write("x") and not pcall(file.seek, file, "cur", -1))
    )");
    EXPECT_EQ(files::ReadText(folder / "file"), "aB\377c");
}

TEST_F(FileServices, AFileHandleReadsLines) {
    // The 3-byte mark and 1020 letters put \r at byte 1024 and \n just after it, so a pair split
    // by a 1024-byte block must still count as one line end.
    folder.Write("utf8", "\xEF\xBB\xBF" + std::string(1020, 'x') + "\r\ny\r\rz");
    // The length is given because the text holds zero bytes, which would cut a plain literal
    // short.
    folder.Write("utf16", std::string("\xFF\xFE\x2D\x4E\n\0b\0", 8));
    // A lone \r ends a line too, so y\r\rz reads as y, an empty line and z. At the end a line read
    // gives nil but "*a" an empty string, and "*all" returns the line ends untouched.
    Run(R"(
        local file = Telvar.LuaFile.New()
        file:open(root .. "utf8", "r")
        assert(#file:read() == 1020 and file:read("*l") == "y" and file:read() == "" and file:read() == "z")
        assert(file:read() == nil and file:read("*a") == "")
        file:seek("end", -4)
        assert(file:read("*all") == "y\r\rz")
        file:open(root .. "utf16", "r")
        assert(file:read() == "中" and file:read() == "b")
    )");
}

TEST_F(FileServices, DigestsArePolledAndACallbackMayAskForMore) {
    folder.Write("abc", "abc");
    // The first worker is dropped unpolled and collected, perhaps with its digest still under way.
    // The second starts a new job from inside its own callback, so result is set only by a later
    // RunCallback.
    Run(R"(
        Telvar.Md5Async.New():md5Files({root .. "abc"}, error)
        collectgarbage()
        worker = Telvar.Md5Async.New()
        assert(not worker:RunCallback())
        worker:md5Files({root .. "abc", root .. "none"}, function(first)
            worker:md5Files({}, function(second) result = first[0] .. "," .. first[1] .. "," .. second.Count end)
        end)
    )");
    while (!Evaluate<bool>("worker:RunCallback() and result ~= nil")) std::this_thread::yield();
    // The missing file gives an empty digest in its place, and the empty list gives a count of 0.
    EXPECT_EQ(Evaluate("result"), "900150983cd24fb0d6963f7d28e17f72,,0");
    EXPECT_FALSE(Evaluate<bool>("worker:RunCallback()"));
    EXPECT_THAT(log.Errors(), HasSubstr("error,md5file() fail:"));
}

}  // namespace
}  // namespace Telvar::test
