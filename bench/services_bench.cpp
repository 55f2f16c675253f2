/*
 * Times the decoding of protobuf messages in Lua against cjson on the same hero, and QR scans of a
 * picture with a code and of one with noise. For decoding, a Lua state gets both libraries and a
 * descriptor set compiled by protoc, and a script then defines the two functions that the
 * measurement calls by name.
 */
#include <lua.hpp>
#include <memory>
#include <random>

#include "base/child_process.h"
#include "base/error.h"
#include "base/files.h"
#include "bench.h"
#include "native/entry_points.h"
#include "services/barcode/qr_code.h"
#include "support/temp_folder.h"

extern "C" int luaopen_cjson(lua_State* lua);

namespace Telvar::bench {
namespace {

constexpr int kDecodes = 1000;

// The message and field names must match those that kSetUp uses.
constexpr char kSchema[] = R"(
    syntax = "proto3";
    message Item { int32 id = 1; int32 count = 2; string name = 3; }
    message Hero {
      int64 id = 1; string name = 2; int32 level = 3; bool online = 4; float x = 5; float z = 6;
      repeated int32 skills = 7; repeated Item bag = 8; string motto = 9;
    })";

// Both encodings are made once, here, so that only decoding falls into the timed calls. The
// assertion keeps the message near the 200 bytes that the figure's name claims.
constexpr char kSetUp[] = R"(
    local protobuf = require 'protobuf'
    protobuf.register(set)
    local hero = {id = 123456789012, name = 'Ann of the Hills', level = 57, online = true, x = 12.5, z = -80.25,
                  skills = {101, 205, 307, 412, 518, 623}, bag = {}, motto = 'Never draw a sword before breakfast'}
    for i = 1, 5 do hero.bag[i] = {id = 2000 + i, count = i, name = 'healing herbs ' .. i} end
    local bytes, json = protobuf.encode('Hero', hero), cjson.encode(hero)
    assert(#bytes >= 190 and #bytes <= 210, #bytes)
    function messages(count) for i = 1, count do protobuf.decode('Hero', bytes) end end
    function texts(count) for i = 1, count do cjson.decode(json) end end)";

std::string DescriptorSet() {
    const test::TempFolder folder;
    folder.Write("hero.proto", kSchema);
    // Needs protoc on the machine, and runs it inside the folder so that the relative names hold.
    RunCommand({"protoc", {"-o", "set", "hero.proto"}, folder.Path()});
    return files::ReadText(folder / "set");
}

void MeasureDecoding() {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    luaopen_protobuf_c(lua);
    lua_settop(lua, 0);
    luaopen_cjson(lua);
    lua_setglobal(lua, "cjson");
    const std::string set = DescriptorSet();
    // The descriptor set is binary and may contain zero bytes, so its length goes along.
    lua_pushlstring(lua, set.data(), set.size());
    lua_setglobal(lua, "set");
    if (luaL_dostring(lua, kSetUp)) throw ScriptError(lua_tostring(lua, -1));

    const auto calling = [lua](const char* function) {
        return [=] {
            lua_getglobal(lua, function);
            lua_pushinteger(lua, kDecodes);
            // The call is unprotected, so a Lua error here would end the process through Lua's
            // panic. One argument and no results leave the stack level over repeated runs.
            lua_call(lua, 1, 0);
        };
    };
    Compare("a 200-byte message into a table, against cjson.decode", calling("messages"), calling("texts"),
            kDecodes, 3);
}

void MeasureScans() {
    const auto picture = MakeRef<engine::Texture2D>(640, 480);
    // A scan with the wrong outcome throws, so a quick failure cannot pass for a good time.
    const auto scan = [&](bool hasCode) {
        return Measure([&] {
            if (services::DecodeQrCode(picture->Pixels(), 640, 480).has_value() != hasCode)
                throw Error("a wrong scan");
        });
    };
    services::EncodeQrCode("https://village.example/join?guild=42", 480, 480).PaintTransposed(*picture);
    ReportTime("a 640 x 480 scan that finds a code", scan(true), 0.030);

    std::minstd_rand noise;
    // This overwrites the painted code, so the noise must come second. The generator's default
    // seed gives the same noise in each run.
    for (engine::Color32& pixel : picture->Pixels())
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(noise());
    ReportTime("a 640 x 480 scan of noise", scan(false), 0.030);
}

const Group kServices("services", [] {
    MeasureDecoding();
    MeasureScans();
});

}  // namespace
}  // namespace Telvar::bench
