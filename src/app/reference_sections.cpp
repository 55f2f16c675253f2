/*
 * Writes two sections of the reference that come from source text and a live Lua state instead of
 * the registrations. ScriptHooks prints a stub for each row of kHostCalls, after checking the rows
 * in both directions against the calls it finds in the host's sources. Modules opens the native
 * libraries, takes the new keys of package.loaded and package.preload as the modules, and requires
 * each one to list its functions. Descriptions and parameters of native functions are read from
 * their C++ source by patterns, so the way that source is written decides what the reference can
 * say.
 */
#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include <lua.hpp>

#include "app/declarations.h"
#include "app/source_reading.h"
#include "base/error.h"
#include "base/text.h"
#include "host/core/telvar_lua_dll.h"
#include "script/state.h"

extern "C" {
// Declared with C linkage, as the libraries define them; with C++ linkage the names would not be
// found at link time.
int luaopen_bit(lua_State*);
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
}

// The parts of the reference that no registration gives: the script functions that the host calls, and the
// modules that `require` gives.

namespace Telvar::app {
using namespace reading;

namespace {

// Sees only names written as a literal first argument. A name held in a variable would escape the
// check in ScriptHooks.
const std::regex kCall(
    R"re((?:^|\W)(?:lua->GetFunction|CallFunction|CallBehaviourFunction)\s*\(\s*"([\w.]+)")re");
// The groups are check or opt, the kind of value and the argument's place: luaL_optinteger(L, 2,
// 0) gives "opt", "integer" and 2. The place must be written in digits.
const std::regex kRead(R"(luaL_(check|opt)(string|number|integer|lstring|int)\s*\(\s*\w+\s*,\s*(\d+))");
// Matched against the text before a read, to find the variable that receives it, through casts and
// calls around the read: "const int port = static_cast<int>(" gives "port".
const std::regex kName(R"((\w+)\s*(?:=|\(|\{)\s*(?:\w+(?:<[^>]*>)?\s*\()*\s*$)");
// Matches one row of a function table, {"name", Function} or {"name", Raising<Function>}, and
// gives the script's name and the C++ function's.
const std::regex kEntry(R"re(\{\s*"(\w+)"\s*,\s*(?:Raising<)?(\w+)>?\s*\})re");

/// The script functions that the host calls by name, when the game's scripts have them.
struct HostCall {
    // A dotted name makes its first part a table in the reference, declared before its first
    // function.
    std::string_view name;
    // Each part needs its ": ", because ScriptHooks cuts the name and the type apart there.
    std::string_view parameters;  ///< "name: type", separated by ", ".
    // Put after "---@return " as it is; when empty, no such line is written.
    std::string_view results;
    std::string_view description;
};
// Must hold exactly the names that kCall finds in the host's sources. The order of the rows is the
// order in the reference.
constexpr HostCall kHostCalls[] = {
    {"OnApplicationPause", "paused: boolean", "",
     "When the game goes into the background (true) and comes back (false)."},
    {"OnApplicationFocus", "focused: boolean", "",
     "When the game's window gains (true) or loses (false) the focus."},
    {"zmvc.behaviourCreate", "behaviour: Telvar.LuaBehaviour", "table",
     "For each LuaBehaviour as it wakes: the table whose functions Awake, Start and OnDestroy, given the "
     "table, "
     "run its life."},
    {"zmvc.closeSocket", "", "", "Before the scripts close, at a restart or at the end."},
    {"HelperFunc.MapDelayProcess", "", "", "When the parts of a map that load late have all loaded."},
    {"HelperFunc.PlayUISound", "id: number", "", "When a PlayUISound component starts, with its sound's id."},
    {"GlobalFunc.CallBackEntry", "text: string|nil, transform: Engine.Transform", "",
     "For an animation event \"CallBack\": its text, and the transform of the animated object."},
    {"udebug.CheckLuaMemory", "", "", "When a LuaMemoryCheck's check comes due."},
    {"udebug.CheckSnapshot", "", "", "Right after udebug.CheckLuaMemory."},
};

// An empty text gives no parts, so a hook without parameters gets no "---@param" lines.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t comma = text.find(", ");
        parts.emplace_back(text.substr(0, comma));
        text = comma == std::string_view::npos ? "" : text.substr(comma + 2);
    }
    return parts;
}

}  // namespace

std::string Declarations::ScriptHooks() const {
    // A set, since the host may call the same function from several places.
    std::set<std::string> called;
    for (const auto& [file, text] : hostSources_) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator();
             ++it)
            called.insert((*it)[1]);
    }
    std::set<std::string> listed;
    for (const HostCall& call : kHostCalls) listed.emplace(call.name);
    // Both directions are checked, so neither a new call in the host nor a row whose call has been
    // removed can pass unnoticed.
    for (const std::string& name : called) {
        if (!listed.contains(name))
            throw Error("the host calls the script function {}, which the reference's list lacks", name);
    }
    for (const std::string& name : listed) {
        if (!called.contains(name))
            throw Error("the reference lists the script function {}, which the host no longer calls", name);
    }

    std::string text =
        "\n-- The functions that the host calls in the game's scripts, when the scripts have them.\n";
    std::set<std::string> tables;
    for (const HostCall& call : kHostCalls) {
        const std::string name(call.name);
        // The insert succeeds only for the first function of a table: zmvc.behaviourCreate writes
        // "zmvc = {}" and zmvc.closeSocket does not. A second assignment would make the table look
        // empty again.
        if (const std::size_t dot = name.find('.');
            dot != std::string::npos && tables.insert(name.substr(0, dot)).second)
            text += fmt::format("\n{} = {{}}\n", name.substr(0, dot));
        text += fmt::format("--- {}\n", call.description);
        std::string names;
        for (const std::string& parameter : SplitList(call.parameters)) {
            const std::size_t colon = parameter.find(": ");
            text += fmt::format("---@param {} {}\n", parameter.substr(0, colon), parameter.substr(colon + 2));
            names += (names.empty() ? "" : ", ") + parameter.substr(0, colon);
        }
        if (!call.results.empty()) text += fmt::format("---@return {}\n", call.results);
        text += fmt::format("function {}({}) end\n", name, names);
    }
    return text;
}

namespace {

/// What a native function reads of its arguments, from its body: "host: string", "port: number", ...
std::vector<std::pair<std::string, std::string>> NativeParameters(const std::string& body) {
    // Keyed by the argument's place, because the body may read its arguments in any order. A later
    // read of the same place replaces an earlier one.
    std::map<int, std::pair<std::string, std::string>> byPlace;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kRead); it != std::sregex_iterator();
         ++it) {
        const std::size_t at = it->position(0);
        // The statement begins after the last ";" or "{" before the read. When there is none, npos
        // + 1 wraps to 0, the start of the body.
        const std::size_t start = body.find_last_of(";{", at) + 1;
        const std::string statement = body.substr(start, at - start);
        std::smatch match;
        // A read whose value goes to no recognisable variable has no name to show, and leaves its
        // place empty.
        if (!std::regex_search(statement, match, kName)) continue;
        const std::string kind = (*it)[2];
        const std::string type = kind == "string" || kind == "lstring" ? "string" : "number";
        byPlace[std::stoi((*it)[3])] = {match[1].str() + ((*it)[1] == "opt" ? "?" : ""), type};
    }
    std::vector<std::pair<std::string, std::string>> parameters;
    // Stops at the first gap: with places 1 and 3 known, only 1 is given, since the third name
    // would otherwise stand second in the signature.
    for (int place = 1; byPlace.contains(place); ++place) parameters.push_back(byPlace[place]);
    return parameters;
}

/// As the script host opens them for a game.
void OpenModules(script::State& state) {
    // Modules compares the package tables before and after these calls, so a library appears in
    // the reference only if it leaves a new key in one of them.
    state.OpenLibrary(luaopen_bit);
    state.OpenLibrary(TelvarLuaDLL::luaopen_protobuf_c);
    state.OpenLibrary(luaopen_cjson, "cjson");
    state.OpenLibrary(luaopen_cjson_safe, "cjson.safe");
    TelvarLuaDLL::luaopen_zt_netio_forlua_c(state.Lua(), nullptr, 0, 1);
}

}  // namespace

std::string Declarations::Modules(script::State& state) const {
    lua_State* lua = state.Lua();
    const auto Keys = [lua](const char* table) {
        std::set<std::string> keys;
        lua_getglobal(lua, "package");
        lua_getfield(lua, -1, table);
        // lua_next needs the previous key on top of the stack, so each round pops the value alone.
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            // The type is tested first because lua_tostring turns a number key into a string in
            // place, which would confuse lua_next.
            if (lua_type(lua, -2) == LUA_TSTRING) keys.insert(lua_tostring(lua, -2));
        }
        // The last lua_next has removed the key, which leaves the package table and its field.
        lua_pop(lua, 2);
        return keys;
    };
    // Taken before OpenModules, so that what the state already had is not listed as a module.
    const std::set<std::string> loaded = Keys("loaded"), preloaded = Keys("preload");
    OpenModules(state);
    // A module found in both tables is listed once, and the set keeps the names sorted.
    std::set<std::string> modules;
    for (const std::string& name : Keys("loaded")) {
        if (!loaded.contains(name)) modules.insert(name);
    }
    for (const std::string& name : Keys("preload")) {
        if (!preloaded.contains(name)) modules.insert(name);
    }

    // The native functions of our own modules, by the names that their tables give them.
    std::map<std::string, std::pair<std::string, std::string>> natives;  // name: {description, body}
    for (const auto& [file, text] : nativeSources_) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kEntry); it != std::sregex_iterator();
             ++it) {
            // Asks for the exact form "int Name(lua_State* L) {" in the same file as the table.
            // The brace rules out a mere declaration.
            const std::regex definition("int " + (*it)[2].str() + R"(\(lua_State\* \w+\) \{)");
            std::smatch match;
            if (!std::regex_search(text, match, definition)) continue;
            const std::size_t open = match.position(0) + match.length(0) - 1;
            const std::size_t close = Matching(text, open);
            std::string description;
            const std::size_t lineStart = text.rfind('\n', match.position(0));
            std::size_t above = lineStart;
            // Climbs from the definition over the "///" lines right above it. Each line found is
            // put in front, since they are met from the last to the first.
            while (above != std::string::npos && above > 0) {
                const std::size_t previous = text.rfind('\n', above - 1);
                const std::string line = Trim(text.substr(previous + 1, above - previous - 1));
                if (!line.starts_with("///")) break;
                description = CommentText(line) + (description.empty() ? "" : " " + description);
                above = previous;
            }
            // The key is the function's script name without its module, so of two entries with the
            // same name the later one stays.
            natives[(*it)[1]] = {description, text.substr(open, close - open + 1)};
        }
    }

    std::string text =
        "\n-- The modules that `require` gives: local netio = require \"netio\". Those that are set without "
        "`local` are globals too.\n";
    for (const std::string& name : modules) {
        lua_getglobal(lua, "require");
        lua_pushstring(lua, name.c_str());
        // A failed call leaves its error message and a successful one its result, so a single pop
        // clears the stack in either case.
        if (lua_pcall(lua, 1, 1, 0) != 0 || !lua_istable(lua, -1)) {
            lua_pop(lua, 1);
            continue;
        }
        std::vector<std::string> functions;
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING && lua_isfunction(lua, -1))
                functions.emplace_back(lua_tostring(lua, -2));
        }
        // A module that is also a global, as `bit` is, needs no `require`.
        lua_getglobal(lua, name.c_str());
        // Compares identity, not content: the global must be the very table that require gave.
        const bool isGlobal = lua_rawequal(lua, -1, -2);
        lua_pop(lua, 2);
        // lua_next gives no fixed order; sorting keeps the text the same from run to run.
        std::ranges::sort(functions);
        // A dot would make the name a field instead of a variable: "cjson.safe" becomes
        // "cjson_safe".
        const std::string local = Replace(name, ".", "_");
        text += fmt::format("\n---@class {}\n{}{} = {{}}\n", local, isGlobal ? "" : "local ", local);
        for (const std::string& function : functions) {
            std::string names = "...";
            // The lookup goes by function name alone, so the cjson modules are kept out lest they
            // take the description of a namesake in our own sources.
            if (const auto found = natives.find(function);
                found != natives.end() && !name.starts_with("cjson")) {
                if (!found->second.first.empty()) text += fmt::format("--- {}\n", found->second.first);
                names.clear();
                for (const auto& [parameter, type] : NativeParameters(found->second.second)) {
                    text += fmt::format("---@param {} {}\n", parameter, type);
                    // An optional parameter keeps its "?" in the annotation but loses it in the
                    // signature, where Lua does not allow it.
                    names +=
                        (names.empty() ? "" : ", ") +
                        (parameter.ends_with('?') ? parameter.substr(0, parameter.size() - 1) : parameter);
                }
                // Nothing could be read from the body, which does not prove that the function
                // takes no arguments.
                if (names.empty()) names = "...";
            }
            text += fmt::format("function {}.{}({}) end\n", local, function, names);
        }
    }
    return text;
}

}  // namespace Telvar::app
