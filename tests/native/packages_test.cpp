/*
 * Tests reading from a list of zip packages through the C functions and the Lua module: which
 * package answers for a name, how streams seek and fail, and when changes on disk are noticed.
 * Open hands the list over and the helpers turn a read into text, with "failed" for a negative
 * count. The packages are shared by the process rather than held by the Lua state, so clearing the
 * state and exiting have different effects.
 */
#include <lua.hpp>

#include "base/files.h"
#include "base/text.h"
#include "native/entry_points.h"
#include "support/matchers.h"
#include "support/temp_folder.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

// Globals, because the callbacks that fill them are plain functions without captures. They are not
// emptied between tests.
std::string logged;
std::vector<std::string> delivered;

std::string ReadFrom(zt_Stream* stream, int count = 100) {
    Bytes buffer(count);
    const int read = zt_ZTP_Stream_Read(stream, buffer.data(), count);
    return read < 0 ? "failed" : std::string(AsText(buffer).substr(0, read));
}

std::string Read(const char* name) {
    zt_Stream* stream = zt_ZTP_File_OpenRead(name);
    const std::string content = ReadFrom(stream);
    zt_ZTP_Stream_Close(stream);
    return content;
}

// Reads the stream during the call and leaves closing it to the library.
void Deliver(zt_Stream* stream, const char*, std::intptr_t, std::intptr_t, const char*, int, std::intptr_t) {
    delivered.push_back(ReadFrom(stream));
}

class NativePackages : public testing::Test {
protected:
    NativePackages() {
        luaL_openlibs(lua);
        luainit_setlog_forlua_c([](int, int, const char* line) { logged += line; }, 1);
    }
    ~NativePackages() override { lua_close(lua); }

    void Open(const std::vector<std::string>& paths) {
        std::vector<const char*> addresses;
        for (const std::string& path : paths) addresses.push_back(path.c_str());
        ASSERT_GT(luaopen_zt_netio_forlua_c(lua, addresses.data(), static_cast<int>(paths.size()), 1), 0);
    }

    TempFolder folder;
    lua_State* lua = luaL_newstate();
};

// Later packages win, so "b" comes from the newer one. The cut package is last but unreadable, so
// "a" falls back to the shipped one. A damaged package is logged, an absent one passed over in
// silence.
TEST_F(NativePackages, TheLastSoundPackageAnswers) {
    const std::string shipped = ZipOf({{"a", "shipped a"}, {"b", "shipped b"}}, ZipMethod::Deflated);
    zt_SetOption(zt_kApplicationArchive,
                 folder.Write("base.apk", ZipOf({{"assets/res.ztp", shipped}})).c_str());
    Open({"apk:res.ztp", folder.Write("newer", ZipOf({{"b", "newer b"}})), folder / "missing",
          folder.Write("cut", ZipOf({{"a", "cut a"}}).substr(0, 40))});

    EXPECT_EQ(Read("a"), "shipped a");
    EXPECT_EQ(Read("b"), "newer b");
    EXPECT_EQ(Read("c"), "failed");
    EXPECT_EQ(zt_ZTP_File_Length("c"), -1);
    EXPECT_THAT(logged, HasSubstr(folder / "cut"));
    EXPECT_THAT(logged, Not(HasSubstr("missing")));
}

TEST_F(NativePackages, StreamsSeekButNeverGiveOutPartOfADamagedFile) {
    // Changing the stored text leaves the recorded checksum as it was, so only "bad" is damaged.
    Open({folder.Write("res",
                       Replace(ZipOf({{"good", "0123456789"}, {"bad", "sound data"}}), "data", "DATA"))});
    zt_Stream* good = zt_ZTP_File_OpenRead("good");
    EXPECT_EQ(ReadFrom(good, 3), "012");
    // Moves 2 on from the current position: 3 + 2 = 5. The next seek, to 1 past the end, is
    // refused and leaves the position at 5.
    EXPECT_TRUE(zt_ZTP_Stream_Seek(good, 2, 1));
    EXPECT_FALSE(zt_ZTP_Stream_Seek(good, 1, 2));
    EXPECT_EQ(ReadFrom(good), "56789");
    zt_ZTP_Stream_Close(good);

    zt_Stream* bad = zt_ZTP_File_OpenRead("bad");
    // The first three bytes are intact, yet even they are withheld: the damage must be found
    // before anything is given out.
    EXPECT_EQ(ReadFrom(bad, 3), "failed");
    EXPECT_EQ(ReadFrom(bad), "failed");
    zt_ZTP_Stream_Close(bad);
}

TEST_F(NativePackages, ChangesTakeEffectAtARestartEvenForReadsUnderWay) {
    // The second package is listed while it does not exist, so that it can appear later.
    Open({folder.Write("first", ZipOf({{"a", "old"}})), folder / "late"});
    files::Replace(folder / "first", ZipOf({{"a", "replaced"}}));
    folder.Write("late", ZipOf({{"b", "appeared"}}));
    EXPECT_EQ(Read("a"), "old");
    EXPECT_FALSE(zt_ZTP_File_Exists("b"));
    // Started before the restart but delivered after it, so it must bring the new content.
    ASSERT_TRUE(zt_ZTP_File_OpenReadAsyn("a", Deliver, 0, 0, nullptr));

    ASSERT_GT(zt_Init_LuaReg(lua), 0);
    zt_ZTP_DeliverReads(1);
    EXPECT_THAT(delivered, ElementsAre("replaced"));
    EXPECT_EQ(Read("b"), "appeared");
}

TEST_F(NativePackages, AStateHasTheModulesUntilItIsCleared) {
    Open({folder.Write("res", ZipOf({{"a", "text"}}))});
    // Opening must leave nothing behind on the Lua stack.
    EXPECT_EQ(lua_gettop(lua), 0);
    EXPECT_EQ(luaL_dostring(lua, "local p = require 'ztp' assert(p.read 'a' == 'text' and not p.read 'b')"),
              0);
    // Clearing takes the modules from the state but keeps the packages open; only the exit below
    // closes them.
    zt_ForLua_Clear(lua);
    EXPECT_NE(luaL_dostring(lua, "require 'ztp'"), 0);
    EXPECT_TRUE(zt_ZTP_File_Exists("a"));
    zt_ForLua_Exit(lua);
    EXPECT_FALSE(zt_ZTP_File_Exists("a"));
}

}  // namespace
}  // namespace Telvar::test
