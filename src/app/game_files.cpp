/*
 * Checks a game folder, reads it into memory and turns it into the content of a package.
 * PackageContent drives the rest: it compiles the base script and the game's Lua files, adds the
 * files of data/, and sends each through AddToPackage, which refuses two files of one lower-case
 * name. The first problem throws, so a caller gets a whole package or none.
 */
#include "app/game_files.h"

#include <lauxlib.h>

#include "base/error.h"
#include "base/files.h"
#include "base/lines.h"
#include "base/scope.h"
#include "base/stock.h"
#include "base/text.h"
#include "host/core/lua_loader.h"
#include "script/state.h"

namespace Telvar::app {
namespace {

// lua_dump hands over the code piece by piece, so each call appends to the Bytes behind the last
// pointer. Returning 0 tells Lua to go on.
int AppendCode(lua_State*, const void* piece, std::size_t size, void* code) {
    const auto* start = static_cast<const std::uint8_t*>(piece);
    Bytes& bytes = *static_cast<Bytes*>(code);
    bytes.insert(bytes.end(), start, start + size);
    return 0;
}

/// The code keeps its line numbers and its name below lua/, which is how errors will refer to it.
Bytes Compile(std::string_view source, const std::string& name, const std::string& path) {
    source = WithoutByteOrderMark(source);

    lua_State* lua = luaL_newstate();
    // Closes the state when loading throws as well. The message is a view into that state, so the
    // error must be formatted before this runs.
    const ScopeExit close([lua] { lua_close(lua); });
    if (luaL_loadbuffer(lua, source.data(), source.size(), ("@" + name).c_str()) != 0) {
        // Lua shortens long names, so the path takes the name's place.
        const std::string_view message = lua_tostring(lua, -1);
        // For "Main.lua:12: '=' expected" the text after ".lua:" is "12: '=' expected", and the
        // path goes before it.
        const std::size_t nameEnd = message.find(".lua:");
        throw FormatError("{}:{}", path, nameEnd == message.npos ? message : message.substr(nameEnd + 5));
    }
    Bytes code;
    lua_dump(lua, AppendCode, &code);
    return code;
}

void AddToPackage(Files& package, std::string_view name, Bytes content, std::string_view source) {
    // emplace keeps an entry that has the same key and reports false, so UI.txt and ui.txt end in
    // an error instead of one hiding the other.
    if (!package.emplace(ToLower(name), std::move(content)).second) {
        throw FormatError("{}: another file is already packed as {}", source, ToLower(name));
    }
}

void AddScript(Files& package, const std::string& name, std::string_view source, const std::string& path) {
    AddToPackage(package, LuaLoader::CompiledPath(name), Compile(source, name, path), path);
}

}  // namespace

void RequireGame(const std::string& game) {
    if (!files::IsFolder(game)) throw ArgumentError("{} is not a folder", game);
    if (!files::IsFile(game + "/lua/Main.lua"))
        throw ArgumentError("{} is not a game: lua/Main.lua is missing", game);
}

Files ReadFolder(const std::string& folder) {
    Files content;
    if (!files::IsFolder(folder)) return content;
    for (const std::string& name : files::ListRecursively(folder)) {
        content[name] = files::ReadBytes(folder + "/" + name);
    }
    return content;
}

std::optional<JsonNode> ReadConfig(const std::string& folder) {
    const std::string path = folder + "/" + kConfigFile;
    if (!files::IsFile(path)) return std::nullopt;
    JsonNode config = JsonNode::Parse(files::ReadText(path), path);
    if (!config.IsObject()) config.Fail("an object expected");
    return config;
}

Files PackageContent(const std::string& game) {
    Files package;
    const std::string baseScript(script::kBaseScriptName);
    // Goes in first, so a game script that would take the same packed name is the one refused.
    AddScript(package, baseScript, ReadStockFile("lua/" + baseScript), baseScript);
    for (const auto& [name, source] : ReadFolder(game + "/lua")) {
        if (name.ends_with(".lua")) AddScript(package, name, AsText(source), game + "/lua/" + name);
    }
    for (auto& [name, content] : ReadFolder(game + "/data")) {
        AddToPackage(package, name, std::move(content), game + "/data/" + name);
    }
    return package;
}

}  // namespace Telvar::app
