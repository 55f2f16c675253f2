// A resource package, as a file of its own and inside the application archive.

#include <lua.hpp>

#include "fuzzer.h"
#include "native/entry_points.h"
#include "support/zip_of.h"

namespace Telvar::fuzz {
namespace {

// Try looks for these names in whatever package it gets, so a changed package may lack them. One
// content is long and repetitive, one short and one empty.
const test::FileSet kFiles = {{"lua/main.luac", std::string(300, 'x')}, {"data/motd", "news"}, {"empty", ""}};

void Read(const char* name) {
    const std::int64_t length = zt_ZTP_File_Length(name);
    zt_Stream* stream = zt_ZTP_File_OpenRead(name);
    // The extra byte exposes a stream that is longer than its stated length: for length 4 the
    // buffer has 5 bytes, and a read of 5 breaks the promise. A negative length still gives a
    // buffer of one byte.
    Bytes buffer(std::max<std::int64_t>(length, 0) + 1);
    const int read = zt_ZTP_Stream_Read(stream, buffer.data(), std::ssize(buffer));
    Require(read == -1 || read == length, "a file arrives whole or not at all");
    zt_ZTP_Stream_Seek(stream, -1, 2);
    zt_ZTP_Stream_Read(stream, buffer.data(), 1);
    zt_ZTP_Stream_Close(stream);
}

void ReadPackage(const char* path) {
    static lua_State* const lua = luaL_newstate();
    luaopen_zt_netio_forlua_c(lua, &path, 1, 0);
    for (const auto& [name, content] : kFiles) Read(name.c_str());
    zt_ForLua_Exit(lua);
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const ZipMethod method : {ZipMethod::Stored, ZipMethod::Deflated}) {
        seeds.push_back(test::ZipOf(kFiles, method));
        // The new archive is built from seeds.back() before it is appended, so it wraps the
        // package just made. Its entry assets/res.ztp is what "apk:res.ztp" asks for in Try.
        seeds.push_back(test::ZipOf({{"assets/res.ztp", seeds.back()}}, method));
    }
    return seeds;
}

void Try(std::string_view input) {
    const std::string path = WriteScratch("package", input);
    zt_SetOption(zt_kApplicationArchive, path.c_str());
    ReadPackage(path.c_str());
    ReadPackage("apk:res.ztp");

    const ZipReader archive = ZipReader::OpenBytes(ToBytes(input), "input");
    // Require aborts instead of throwing, so Refuses skips an unreadable entry but cannot hide one
    // of the wrong size.
    for (const ZipEntry& entry : archive.Entries())
        Refuses([&] { Require(archive.Read(entry).size() == entry.size, "an entry has its size"); });
}

}  // namespace Telvar::fuzz
