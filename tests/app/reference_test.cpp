#include <gmock/gmock.h>

#include <filesystem>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>

#include "app/checker_config.h"
#include "app/reference.h"
#include "base/child_process.h"
#include "base/files.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Made once: it fills a whole state and reads the sources.
const std::string& Reference() {
    static const std::string text = app::WriteReference(TELVAR_SOURCE_FOLDER);
    return text;
}

/// Each of these texts stands in the reference.
void ExpectInReference(std::initializer_list<const char*> texts) {
    for (const char* expected : texts) EXPECT_THAT(Reference(), HasSubstr(expected));
}

/// The type names that an annotation line uses, without the names of parameters and fields.
std::vector<std::string> TypesNamedBy(const std::string& line) {
    static const std::regex kAnnotation(
        R"(^---@(param|field|return|overload|alias|operator|type|class|generic)\s+(.*)$)");
    std::smatch match;
    if (!std::regex_match(line, match, kAnnotation)) return {};
    const std::string tag = match[1];
    std::string types = match[2];
    if (tag != "overload" && tag != "operator") types = types.substr(0, types.find(" @"));
    if (tag == "param" || tag == "field" || tag == "alias" || tag == "generic") {
        const std::size_t space = types.find(' ');
        types = space == std::string::npos ? "" : types.substr(space + 1);
    }
    if (tag == "class") {
        const std::size_t colon = types.find(':');
        types = colon == std::string::npos ? "" : types.substr(colon + 1);
    }
    types = std::regex_replace(types, std::regex(R"((\w+|\.\.\.)\??\s*:)"), " ");
    types = std::regex_replace(types, std::regex(R"(\bfun\b|\[integer\]|^(add|sub|mul|div|unm)\b)"), " ");
    std::vector<std::string> names;
    static const std::regex kName(R"([A-Za-z_][\w.]*)");
    for (auto it = std::sregex_iterator(types.begin(), types.end(), kName); it != std::sregex_iterator();
         ++it)
        names.push_back(it->str());
    return names;
}

TEST(Reference, DefinesEveryTypeThatItNames) {
    std::set<std::string> defined = {"any",   "nil",      "boolean",  "number", "integer", "string",
                                     "table", "function", "userdata", "thread", "self",    "T"};
    static const std::regex kDefinition(R"(^---@(?:class|alias)\s+([\w.]+))");
    std::istringstream lines(Reference());
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, kDefinition)) defined.insert(match[1]);
        all.push_back(line);
    }
    std::set<std::string> undefined;
    for (const std::string& line : all) {
        for (const std::string& name : TypesNamedBy(line)) {
            if (!defined.contains(name)) undefined.insert(name + " in " + line);
        }
    }
    EXPECT_THAT(undefined, IsEmpty());
    for (const char* type : {"class", "Dictionary", "List", "Array", "ByteArray", "ObjectFlags",
                             "Runtime.Action_int", "Motion.Tweens.TweenCallback"})
        EXPECT_TRUE(defined.contains(type)) << type;
}

TEST(Reference, NamesEveryParameter) {
    const std::string& text = Reference();
    std::smatch match;
    EXPECT_FALSE(std::regex_search(text, match, std::regex(R"(\barg\d+\b)"))) << match.str();
    EXPECT_THAT(text, HasSubstr("function Common.ConvertDecStringToHEXString(id, base) end\n"));
    EXPECT_THAT(text, HasSubstr("---@alias Runtime.Action_int fun(value: number)\n"));
    // A script function that a member takes has the shape that the host calls it with.
    EXPECT_FALSE(std::regex_search(text, match, std::regex(R"(---@param \w+\?? function\b.*)")))
        << match.str();
    ExpectInReference({
        "---@param luaFun fun(asset: Engine.Object?, arg: any)\n---@param arg any\n",
        "---@param failcb fun(error: string)\nfunction Telvar.GameWorld:getHttpMessage(url, succcb, failcb) "
        "end\n",
        "---@param onFinish Runtime.Action\nfunction WipeGlass:RegisterCallback(onFinish) end\n",
        "---@param listener fun(value: number)|Delegate\n",
        // And a callback type's parameters are named by what they are.
        "---@alias Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode fun(scene: "
        "Engine.Scenes.Scene, mode: Enum)\n",
    });
}

TEST(Reference, GivesWhatScriptsGet) {
    ExpectInReference({
        // A component of the class asked for.
        "---@return T\nfunction Engine.SceneObject:AddComponent(",
        "---@return T\nfunction Engine.SceneObject:GetComponent(",
        "---@return Array<T>\nfunction Engine.SceneObject:GetComponents(",
        // Arrays and lists as the handles they are.
        "---@return Array<Engine.SceneObject>\nfunction Engine.SceneObject.FindAllWithTag(",
        "---@field all Array<Engine.Camera>",
        "---@return Runtime.Collections.Typed.List_Vector3\nfunction uMap.Pathing(",
        "---@class Runtime.Collections.Typed.List_int : List<number>\n",
        // What the base script writes in Lua.
        "function Vector3.New(x, y, z) end\n",
        "---@return number\nfunction Vector3.Distance(a, b) end\n",
        "---@return Vector3\nfunction Vector3.Lerp(p, q, t) end\n",
        "function Color.New(r, g, b, a) end\n",
        "---@return Quaternion\nfunction Quaternion.Inverse(q) end\n",
        "---@operator mul(Vector3): Vector3\n",
        "---@type Beat\nUpdateBeat = {}\n",
        "---@type Beat\nLateUpdateBeat = {}\n",
        "---@type Beat\nFixedUpdateBeat = {}\n",
        "function coroutine.start(body, ...) end\n",
        "function coroutine.wait(seconds) end\n",
        "function coroutine.step(frames) end\n",
    });
}

TEST(Reference, TakesEachMembersLineFromWhatDescribesIt) {
    ExpectInReference({
        // A field after a nested class that opens and closes on one line.
        "---@field elasticity number @The seconds it takes to spring back;",
        // An enumeration's value registered in a loop, by the enumeration's comment.
        "---@field A Engine.Key @read-only; A key that types an ASCII character",
        // A group comment after numbers with digit separators.
        "---@field seconds number @read-only; These are its parts,",
        // A field given as a template argument, and one of an object that the registration holds.
        "---@field mode Engine.CanvasMode @Where it draws.",
        "---@field fogStart number @Where linear fog begins,",
        // A typed list's member from the list template, with the element put in for T.
        "--- The first item that matches; the zero of Vector3 when none does.\n",
        // A lambda, by the comment beside its registration.
        "---@field boundsMin Vector3 @read-only; The lowest corner of its box in the world.",
        // A field that a loop registers by its name.
        "---@field slider_hp Engine.UI.Slider @The bar of hit points.",
        // A helper that takes the names, by the member that its template arguments name.
        "---@field total_download_size int64 @The size that the file is expected to have.",
        // A template's registration in the file that names the class, before another template's.
        "--- The integer of a number.\n---@param value int64\n",
        // A member of a template's class, never a free function of the same name elsewhere.
        "---@param tween Motion.Tweens.Tween\nfunction Motion.Tweens.Controls.Play(tween) end\n",
    });
}

TEST(Reference, DescribesMembersInTheNotationOfScripts) {
    std::istringstream lines(Reference());
    std::vector<std::string> inCpp;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("---") && line.find("::") != std::string::npos) inCpp.push_back(line);
    }
    EXPECT_THAT(inCpp, IsEmpty());
}

TEST(Reference, HasTheModulesAndTheFunctionsThatTheHostCalls) {
    ExpectInReference({"---@class netio\n", "---@class protobuf\n", "---@class cjson\n", "---@class ztp\n",
                       "function OnApplicationPause(paused) end\n",
                       "function OnApplicationFocus(focused) end\n"});
}

/// What luacheck says of the files with the host's configuration: one line for each warning, with its code,
/// as "file:line:column: (W143) accessing undefined field ...".
std::vector<std::string> Checked(const TempFolder& folder, const std::vector<std::string>& files) {
    std::vector<std::string> arguments = {
        "60",          "luacheck",
        "--config",    folder.Write("telvar.luacheckrc", app::WriteCheckerConfiguration(Reference())),
        "--formatter", "plain",
        "--codes",     "--no-color"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const CommandResult result = RunCommand({"timeout", arguments});
    EXPECT_LE(result.status, 1) << result.errors;
    std::vector<std::string> warnings;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) warnings.push_back(line);
    return warnings;
}

/// The warnings of those codes: "W1" takes every warning of globals and their fields.
std::vector<std::string> OfCodes(const std::vector<std::string>& warnings, const std::string& codes) {
    const std::regex code(R"(\((?:)" + codes + R"()\d*\))");
    std::vector<std::string> found;
    for (const std::string& warning : warnings) {
        if (std::regex_search(warning, code)) found.push_back(warning);
    }
    return found;
}

TEST(Reference, LetsTheCheckerKnowEveryNameThatScriptsReach) {
    const TempFolder folder;
    // The village sets, reads and calls the host's globals, their fields and what those hold, and defines
    // the functions that the host calls.
    EXPECT_THAT(OfCodes(Checked(folder, {TELVAR_SAMPLE "/lua"}), "W1"), IsEmpty());

    // The docs' examples use values of the reader's own, as `hero`, and one function of the reader's, but
    // no field that the host lacks and none that it keeps from being set.
    std::vector<std::string> examples;
    const std::regex kBlock(R"(```lua\n([\s\S]*?)```)");
    std::vector<std::string> pages = {std::string(TELVAR_SOURCE_FOLDER) + "/README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(TELVAR_SOURCE_FOLDER "/docs")) {
        if (entry.path().extension() == ".md") pages.push_back(entry.path().string());
    }
    for (const std::string& page : pages) {
        const std::string text = files::ReadText(page);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kBlock); it != std::sregex_iterator();
             ++it)
            examples.push_back(folder.Write(std::to_string(examples.size()) + ".lua", (*it)[1].str()));
    }
    ASSERT_GT(examples.size(), 20u);
    const std::vector<std::string> warnings = Checked(folder, examples);
    EXPECT_THAT(OfCodes(warnings, "W12|W14"), IsEmpty());
    for (const std::string& undefined : OfCodes(warnings, "W113")) {
        const std::string name = undefined.substr(undefined.find('\'') + 1);
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[0])) || name.starts_with("Report'"))
            << undefined;
    }

    // What it flags: a misspelt member, one of what a field holds, a class table set, a read-only field set.
    const std::vector<std::string> flagged = Checked(
        folder,
        {folder.Write("wrong.lua",
                      "local found = Engine.SceneObject.Fnid\n"
                      "local camera = Telvar.GameWorld.Instance.mainCamra\n"
                      "Engine.SceneObject = nil\n"
                      "Engine.Time.frameCount = 2\n"
                      "print(found, camera, Engine.SceneObject.Find, coroutine.wait, coroutine.create)\n")});
    EXPECT_THAT(OfCodes(flagged, "W1"),
                testing::ElementsAre(
                    HasSubstr(":1:15: (W143) accessing undefined field 'SceneObject.Fnid'"),
                    HasSubstr(":2:16: (W143) accessing undefined field 'GameWorld.Instance.mainCamra'"),
                    HasSubstr(":3:1: (W122) setting read-only field 'SceneObject'"),
                    HasSubstr(":4:1: (W122) setting read-only field 'Time.frameCount'")));
}

}  // namespace
}  // namespace Telvar::test
