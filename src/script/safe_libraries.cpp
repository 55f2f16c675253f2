#include "script/safe_libraries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/application.h"
#include "script/stack.h"

namespace Telvar::script {
namespace {

// Lua's matcher recurses once for each capture and each quantified item, with no limit of its own.
constexpr int kMostPatternNesting = 200;

/// Runs the library function that a wrapper stands for, its first upvalue, in the wrapper's own frame. The
/// libraries' functions keep nothing in upvalues of their own, and a stack level means to them what it
/// would have meant without the wrapper.
int RunOriginal(lua_State* lua) {
    return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

constexpr const char* kCompiledRefused = "compiled code is refused: scripts load source text only";

/// nil and the reason, as the loaders answer a chunk they cannot take.
int Refuse(lua_State* lua, const std::string& reason) {
    lua_pushnil(lua);
    Push(lua, reason);
    return 2;
}

int LoadString(lua_State* lua) {
    std::size_t size = 0;
    const char* code = luaL_checklstring(lua, 1, &size);
    if (IsCompiled({code, size})) return Refuse(lua, kCompiledRefused);
    return RunOriginal(lua);
}

/// Stands for `load`'s reader, whose first piece of text it checks. Its upvalues are the reader and whether
/// that has been done.
int TextPieces(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_call(lua, 0, 1);
    if (lua_toboolean(lua, lua_upvalueindex(2)) || !lua_isstring(lua, -1) || lua_objlen(lua, -1) == 0)
        return 1;
    if (IsCompiled(Stack<std::string_view>::Read(lua, -1))) return luaL_error(lua, kCompiledRefused);
    lua_pushboolean(lua, true);
    lua_replace(lua, lua_upvalueindex(2));
    return 1;
}

int Load(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    lua_pushvalue(lua, 1);
    lua_pushboolean(lua, false);
    lua_pushcclosure(lua, TextPieces, 2);
    lua_replace(lua, 1);
    return RunOriginal(lua);
}

/// Gives a file to the parser a block at a time. Like Lua's own, it skips a first line that starts with "#",
/// keeping the line count.
struct FileReader {
    std::FILE* file;
    bool started = false;
    char block[LUAL_BUFFERSIZE];

    static const char* Read(lua_State* lua, void* data, std::size_t* size) {
        auto& reader = *static_cast<FileReader*>(data);
        if (!std::exchange(reader.started, true) && reader.SkipsFirstLine(lua)) {
            *size = 1;
            return "\n";
        }
        *size = std::fread(reader.block, 1, sizeof reader.block, reader.file);
        return *size > 0 ? reader.block : nullptr;
    }

    bool SkipsFirstLine(lua_State* lua) {
        int first = std::getc(file);
        const bool skips = first == '#';
        if (skips) {
            while (first != EOF && first != '\n') first = std::getc(file);
            first = std::getc(file);
        }
        if (first == LUA_SIGNATURE[0]) luaL_error(lua, kCompiledRefused);
        if (first != EOF) std::ungetc(first, file);
        return skips;
    }
};

int LoadFileAt(lua_State* lua, const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return Refuse(lua, "cannot open " + path);
    FileReader reader{file.get()};
    if (lua_load(lua, FileReader::Read, &reader, ("@" + path).c_str()) == 0) return 1;
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

/// Lua's own would read the console without a name, and wait for it.
int LoadFile(lua_State* lua) {
    return LoadFileAt(lua, luaL_checkstring(lua, 1));
}

int DoFile(lua_State* lua) {
    const std::string path = luaL_checkstring(lua, 1);
    lua_settop(lua, 0);
    if (LoadFileAt(lua, path) != 1) return lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Lua's own counts the values in an int, and the optimiser may drop its check for the overflow.
int Unpack(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    const int first = luaL_optint(lua, 2, 1);
    const int last = lua_isnoneornil(lua, 3) ? luaL_getn(lua, 1) : luaL_checkint(lua, 3);
    if (first > last) return 0;
    const std::int64_t count = std::int64_t{last} - first + 1;
    if (count > std::numeric_limits<int>::max() || !lua_checkstack(lua, static_cast<int>(count)))
        return luaL_error(lua, "too many results to unpack");
    for (std::int64_t at = first; at <= last; ++at) lua_rawgeti(lua, 1, static_cast<int>(at));
    return static_cast<int>(count);
}

/// The thread that a debug function works on, and where its own arguments begin.
lua_State* ThreadArgument(lua_State* lua, int& first) {
    first = lua_isthread(lua, 1) ? 2 : 1;
    return first == 2 ? lua_tothread(lua, 1) : lua;
}

/// What the compiler and the native side keep in a frame has a name in parentheses, and the code that
/// uses it trusts its type.
int SetLocal(lua_State* lua) {
    int first = 1;
    lua_State* thread = ThreadArgument(lua, first);
    lua_Debug frame;
    if (lua_getstack(thread, luaL_checkint(lua, first), &frame)) {
        const char* name = lua_getlocal(thread, &frame, luaL_checkint(lua, first + 1));
        if (name) {
            lua_pop(thread, 1);
            if (name[0] == '(') return luaL_argerror(lua, first + 1, "only named local variables can be set");
        }
    }
    return RunOriginal(lua);
}

/// Asked for a stack level, Lua would take whatever lies on top of that thread's stack for the function that
/// ">" names.
int GetInfo(lua_State* lua) {
    int first = 1;
    ThreadArgument(lua, first);
    const char* options = lua_isstring(lua, first + 1) ? lua_tostring(lua, first + 1) : "";
    if (std::strchr(options, '>')) return luaL_argerror(lua, first + 1, "invalid option");
    return RunOriginal(lua);
}

/// The native side tells its userdata apart by their metatables and environments, and native functions
/// find their own data in their environments.
template <bool kNativeFunctionsToo>
int LeavesNativeValues(lua_State* lua) {
    const bool native = lua_type(lua, 1) == LUA_TUSERDATA || (kNativeFunctionsToo && lua_iscfunction(lua, 1));
    if (native) return luaL_argerror(lua, 1, "it belongs to the native side");
    return RunOriginal(lua);
}

/// Where the set that begins at `at` ends, as the matcher reads it: a "]" straight after the "[" or "[^"
/// belongs to the set.
std::size_t SetEnd(std::string_view pattern, std::size_t at) {
    if (at < pattern.size() && pattern[at] == '^') ++at;
    do {
        if (at >= pattern.size()) return at;
        if (pattern[at++] == '%') ++at;
    } while (at < pattern.size() && pattern[at] != ']');
    return at;
}

/// Sets, escapes and the delimiters of "%b" do not nest.
int PatternNesting(std::string_view pattern) {
    int nesting = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        switch (pattern[at]) {
            case '%': at += pattern.substr(at + 1).starts_with('b') ? 3 : 1; break;
            case '[': at = SetEnd(pattern, at + 1); break;
            case '(':
            case ')':
            case '?':
            case '*':
            case '+':
            case '-': ++nesting; break;
            default: break;
        }
    }
    return nesting;
}

/// `string.find` takes a fourth argument that makes the pattern plain text.
template <bool kMayBePlain>
int CheckedPattern(lua_State* lua) {
    std::size_t size = 0;
    const char* pattern = lua_isstring(lua, 2) ? lua_tolstring(lua, 2, &size) : nullptr;
    const bool plain = kMayBePlain && lua_toboolean(lua, 4);
    if (pattern && !plain && PatternNesting({pattern, size}) > kMostPatternNesting)
        return luaL_argerror(lua, 2, "pattern too complex");
    return RunOriginal(lua);
}

int Exit(lua_State* lua) {
    engine::Application::Quit(lua_isboolean(lua, 1) ? (lua_toboolean(lua, 1) ? EXIT_SUCCESS : EXIT_FAILURE)
                                                    : luaL_optint(lua, 1, EXIT_SUCCESS));
    return 0;
}

struct Restriction {
    const char* library;
    const char* name;
    lua_CFunction replacement;  ///< Null takes the function away.
};

constexpr Restriction kRestrictions[] = {
    {"_G", "loadstring", Guarded<LoadString>},
    {"_G", "load", Guarded<Load>},
    {"_G", "loadfile", Guarded<LoadFile>},
    {"_G", "dofile", Guarded<DoFile>},
    {"_G", "unpack", Unpack},
    {"debug", "getregistry", nullptr},
    {"debug", "debug", nullptr},
    {"debug", "getinfo", GetInfo},
    {"debug", "setlocal", SetLocal},
    {"debug", "setmetatable", LeavesNativeValues<false>},
    {"debug", "getfenv", LeavesNativeValues<true>},
    {"debug", "setfenv", LeavesNativeValues<true>},
    {"string", "find", CheckedPattern<true>},
    {"string", "match", CheckedPattern<false>},
    {"string", "gmatch", CheckedPattern<false>},
    {"string", "gsub", CheckedPattern<false>},
    {"os", "exit", Guarded<Exit>},
};

}  // namespace

void RestrictLibraries(lua_State* lua) {
    for (const Restriction& restriction : kRestrictions) {
        lua_getglobal(lua, restriction.library);
        if (restriction.replacement) {
            lua_getfield(lua, -1, restriction.name);
            lua_pushcclosure(lua, restriction.replacement, 1);
        } else {
            lua_pushnil(lua);
        }
        lua_setfield(lua, -2, restriction.name);
        lua_pop(lua, 1);
    }
}

}  // namespace Telvar::script
