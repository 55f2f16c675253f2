/*
 * Checks what one call of LuaBinder::Bind leaves in a script state: the records in its class
 * registry, the tables and functions scripts can reach, and the engine classes that open at first
 * use. BoundEntries binds a state and returns the new records, which Shape and ClassesIn condense
 * into short lists that can be compared in registration order. Evaluate and Run then look at the
 * same state from the script side, so the registry and the Lua tables are held against each other.
 * A state has to be looked at before Bind where a test wants to know what binding added.
 */
#include "host/bindings/lua_binder.h"

#include "host/bindings/callback_types.h"
#include "script/class_registry.h"
#include "support/log_capture.h"
#include "support/script_test.h"

namespace Telvar::test {
namespace {

using Entry = script::ClassRegistry::Entry;

/// What Bind stores in a fresh state, without what the runtime itself brings.
std::vector<Entry> BoundEntries(script::State& state) {
    // The count is taken before Bind because the state already holds records of its own. Bind
    // appends, so the new records are those from this index on.
    const std::size_t before = state.Classes().Entries().size();
    LuaBinder::Bind(state);
    const auto& all = state.Classes().Entries();
    // The tail is copied out, so the result stays usable however the registry grows afterwards.
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

// Gives the part before the last dot: "Motion.Tweens.Core" yields "Motion.Tweens", and "Looper",
// which has no dot, yields the empty name that stands for the global table. The result is a view
// into the argument's characters, so the argument must outlive it; here it is the fullName of an
// entry that the caller keeps.
std::string_view ParentOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? "" : name.substr(0, dot);
}

/// Each new namespace as "+Name", and each run of classes or functions in one table as "Table: N kind".
std::vector<std::string> Shape(const std::vector<Entry>& entries) {
    // Indexed by the numeric value of Entry::Kind, so these words must stay in the order of that
    // enum.
    static constexpr const char* kKinds[] = {"namespaces", "classes", "functions"};
    std::vector<std::string> shape;
    std::string_view table;
    Entry::Kind kind{};
    int count = 0;
    // Writes out the run gathered so far and starts a new one. It reads table, kind and count by
    // reference, so it has to be called before they are changed for the next entry. With a count
    // of 0 it adds nothing, which lets it be called at a namespace or at the end without a check.
    const auto flush = [&] {
        if (count > 0)
            shape.push_back(fmt::format("{}: {} {}", table, count, kKinds[static_cast<int>(kind)]));
        count = 0;
    };
    for (const Entry& entry : entries) {
        if (entry.kind == Entry::Kind::Namespace) {
            flush();
            shape.push_back("+" + entry.fullName);
            continue;
        }
        // A run ends when the table or the kind changes. Fourteen classes followed by one function
        // in Motion.Tweens therefore give two lines, "Motion.Tweens: 14 classes" and
        // "Motion.Tweens: 1 functions". A table that is visited again later gets a line of its own
        // as well, so the order of registration shows in the result.
        if (count > 0 && (ParentOf(entry.fullName) != table || entry.kind != kind)) flush();
        table = ParentOf(entry.fullName);
        kind = entry.kind;
        ++count;
    }
    // The last run has no successor to end it, so it is written out here.
    flush();
    return shape;
}

// Lists the short names of the classes directly in one table, in registration order. A class
// nested in another class is left out, because its parent is the longer name: asking for "Telvar"
// does not return what lies in Telvar.UIWrapAutoAligning.
std::vector<std::string> ClassesIn(const std::vector<Entry>& entries, std::string_view table) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        // The extra 1 skips the dot: for "Telvar.GameWorld" in "Telvar" the cut is at 7 and leaves
        // "GameWorld". Global names have no dot to skip and are taken from 0.
        if (entry.kind == Entry::Kind::Class && ParentOf(entry.fullName) == table)
            names.push_back(entry.fullName.substr(table.empty() ? 0 : table.size() + 1));
    }
    return names;
}

using Binder = ScriptTest;

TEST_F(Binder, FillsEveryTableInItsOrder) {
    // Notes the global names that exist before binding, for the count of added tables at the end
    // of the test. It must run before BoundEntries, or the bound names would count as old ones.
    Run("before = {} for name in pairs(_G) do before[name] = true end");
    const std::vector<Entry> entries = BoundEntries(*state);
    // A name with a "+" is a namespace. Lines such as "ScaleManager: 1 classes" have no "+" line
    // before them because that table is itself a class, already counted among the 57 global ones.
    EXPECT_THAT(
        Shape(entries),
        testing::ElementsAre(
            ": 57 classes", "+Script", "Script: 2 classes", "+Motion", "+Motion.Tweens",
            "Motion.Tweens: 14 classes", "Motion.Tweens: 1 functions", "+Motion.Tweens.Core",
            "Motion.Tweens.Core: 28 functions", "+Engine", "Engine: 73 classes", "+Engine.UI",
            "Engine.UI: 25 classes", "Engine.UI.Toggle: 2 classes", "Engine.UI.ScrollView: 1 classes",
            "Engine.UI.InputField: 4 classes", "Engine.UI.InputField: 1 functions", "+Engine.Scenes",
            "Engine.Scenes: 2 classes", "+Engine.Rendering", "Engine.Rendering: 1 classes",
            "+Engine.EventSystem", "Engine.EventSystem: 13 classes", "+Engine.Profiling",
            "Engine.Profiling: 1 classes", "+Engine.Events", "Engine.Events: 4 classes",
            "Engine.Events: 11 functions", "Engine.Camera: 1 functions", "Engine.Application: 3 functions",
            "Engine.AudioClip: 2 functions", "Engine.RectTransform: 1 functions",
            "Engine.Canvas: 1 functions", "ScaleManager: 1 classes", "+Framework", "Framework: 1 classes",
            "+Telvar", "Telvar: 39 classes", "Telvar.UIWrapAutoAligning: 1 classes",
            "Telvar.AutoUpdatePackager: 1 functions", "Telvar.UIWrapContent: 1 functions",
            "Telvar.UIWrapAutoContent: 1 functions", "Telvar.MyButton: 1 functions", "+Runtime",
            "Runtime: 4 classes", "Runtime: 27 functions", "+Runtime.Files", "Runtime.Files: 2 classes",
            "+Runtime.Diagnostics", "Runtime.Diagnostics: 2 classes", "Runtime.Diagnostics: 1 functions",
            "+Runtime.Collections", "+Runtime.Collections.Typed", "Runtime.Collections.Typed: 4 classes",
            "+Runtime.Components", "Runtime.Components: 1 classes", "PKAreaInfo: 1 classes", "+Cutscene",
            "Cutscene: 1 classes", "Cutscene.Sequencer: 2 functions", "+Voice", "Voice: 7 classes",
            "Voice.Notifications: 29 functions", "+UIEffects", "UIEffects: 1 classes",
            "SDKInterface: 1 functions", "DynamicLuaBehaviour: 1 functions", "WebView: 8 functions"));

    EXPECT_THAT(
        ClassesIn(entries, ""),
        testing::ElementsAre(
            "ScriptLog", "TypewriterEffect", "FitContentSize", "ActorAttribute", "ScaleManager",
            "LinkedEffectControl", "BlurPost", "UILanguage", "MyText", "MyGraphicRaycaster", "Common",
            "MathUtility", "ResourceMgr", "uActor", "SkinnedMeshBone", "SkinnedMeshHelper", "SceneLogic",
            "uMap", "MapInfo", "PKAreaInfo", "DynamicLuaBehaviour", "UIFollowModel", "FollowModel", "HudInfo",
            "CameraPathCtrl", "ViewCullSystem", "ObjectCullSystem", "UpdateRotation", "TurbulencePost",
            "ScreenWater", "LightEffectPost", "LightWeatherEffect", "Looper", "GrayPost", "BloomPost",
            "DepthofFieldPost", "GrassSystem", "SDKInterface", "ObjectFactory", "uPreLoadAsset",
            "uLoadAssetDefine", "ManualFps", "WipeGlass", "TweenSettings", "TweenPosition", "TweenRotate",
            "TweenScale", "TweenAlpha", "Outline8", "TextSpacing", "DonotDestory", "WinInterface", "WebView",
            "WebViewEdge", "Manager", "Base", "ModifiedShadow"));
    EXPECT_THAT(
        ClassesIn(entries, "Telvar"),
        testing::ElementsAre(
            "PlayerPrefs", "WinProcessInfo", "ProcessModulesInfo", "Md5Async", "GameWorld", "GameConst",
            "LuaHelper", "LuaBehaviour", "GameObjectManager", "EventTriggerListener", "Utils", "LuaFile",
            "UpdateErrorCode", "AutoUpdatePackager", "VoiceManager", "XxteaCipher", "UIWrapContent",
            "UIWrapAutoContent", "UIWrapCaculateHeight", "UIWrapUpdatePos", "MyButton", "AssetBundleLoader",
            "MyInputModule", "UIParticalOrder", "FileUtils", "FileUtilsWin32", "FileUtilsMac", "FileUtilsIOS",
            "FileUtilsAndroid", "UIWrapAutoAligning", "UIGroupMenu", "SpriteAnimation", "AutoPlaySequence",
            "GameObjectUtil", "TransfromUtil", "QRCodeUtils", "LanMgr", "ButtonRect", "Base_zt"));

    // What the entries name is what scripts find, and nothing else went into the global table.
    for (const Entry& entry : entries) {
        // Classes and namespaces both appear to scripts as tables, so just the functions need
        // another answer.
        const char* expected = entry.kind == Entry::Kind::Function ? "function" : "table";
        EXPECT_EQ(Evaluate<std::string>(fmt::format("type({})", entry.fullName)), expected) << entry.fullName;
    }
    std::vector<std::string> spaces;
    for (const Entry& entry : entries) {
        if (entry.kind == Entry::Kind::Namespace && ParentOf(entry.fullName).empty())
            spaces.push_back(entry.fullName);
    }
    EXPECT_THAT(spaces, testing::ElementsAre("Script", "Motion", "Engine", "Framework", "Telvar", "Runtime",
                                             "Cutscene", "Voice", "UIEffects"));
    // The sum is the 57 global classes plus the nine top-level namespaces listed above. Nested
    // namespaces such as Motion.Tweens do not count, since they lie inside another table. Values
    // that are not tables are ignored here.
    EXPECT_EQ(Evaluate<int>(R"((function()
                 local added = 0
                 for name, value in pairs(_G) do
                   if not before[name] and name ~= "before" and type(value) == "table" then added = added + 1 end
                 end
                 return added end)())"),
              57 + 9);
}

TEST_F(Binder, OpensTwelveEngineClassesOnlyWhenFirstUsed) {
    LuaBinder::Bind(*state);
    static constexpr const char* kFirstUse[] = {"MeshRenderer",   "BoxCollider",         "MeshCollider",
                                                "SphereCollider", "CharacterController", "CapsuleCollider",
                                                "ClipAnimation",  "AnimationClip",       "AnimationState",
                                                "BlendWeights",   "RenderTexture",       "RigidBody"};
    for (const char* name : kFirstUse) {
        const std::string key = fmt::format("Engine.{}", name);
        EXPECT_EQ(Evaluate<std::string>(fmt::format("type(package.preload['{}'])", key)), "function") << key;
        // rawget looks past metamethods, so the check itself does not open the class. It has to
        // come before the require below, which does.
        EXPECT_TRUE(Evaluate<bool>(fmt::format("rawget(Engine, '{}') == nil", name))) << key;
        // The require on the left opens the class and puts it into Engine, where the rawget on the
        // right must find the very same table.
        EXPECT_TRUE(Evaluate<bool>(fmt::format("require('{}') == rawget(Engine, '{}')", key, name))) << key;
    }
    // Counting the preload keys under "Engine." catches an opener that is missing from the list
    // above, which the loop alone could not notice.
    Run("n = 0 for key in pairs(package.preload) do if key:find('^Engine%.') then n = n + 1 end end");
    EXPECT_EQ(Evaluate<int>("n"), std::ssize(kFirstUse));
}

// A class first opened by a use, then required: the second run registers it again into the same table, so
// what a script took out of it is back.
TEST_F(Binder, AFirstUseOpenerRunAgainRegistersItsClassAgain) {
    LuaBinder::Bind(*state);
    // Indexing Engine opens the class for the first time. Its fields are then removed with rawset,
    // and the package.loaded entry is cleared because require would otherwise return the stored
    // result without running the opener. The test of #keys > 0 keeps an empty class table from
    // passing for a restored one.
    Run(R"(function Reopen(name)
             local first = Engine[name]
             local keys = {}
             for key in pairs(first) do keys[#keys + 1] = key end
             for _, key in ipairs(keys) do rawset(first, key, nil) end
             package.loaded['Engine.' .. name] = nil
             local again = require('Engine.' .. name)
             local missing = 0
             for _, key in ipairs(keys) do if rawget(again, key) == nil then missing = missing + 1 end end
             return again == first and #keys > 0 and missing == 0
           end)");
    static constexpr const char* kNames[] = {"MeshRenderer", "CapsuleCollider", "AnimationClip",
                                             "BlendWeights", "RigidBody"};
    for (const char* name : kNames) EXPECT_TRUE(Evaluate<bool>(fmt::format("Reopen('{}')", name))) << name;

    // However often a script runs an opener, the state keeps one record of the class.
    const std::size_t entries = state->Classes().Entries().size();
    for (int round = 0; round < 3; ++round) {
        for (const char* name : kNames)
            EXPECT_TRUE(Evaluate<bool>(fmt::format("Reopen('{}')", name))) << name;
    }
    EXPECT_EQ(state->Classes().Entries().size(), entries);
    // After its repeated openings the class must still work on a real object, not just hold the
    // right keys.
    Run("local renderer = Engine.SceneObject.New('drawn'):AddComponent(Engine.MeshRenderer) "
        "assert(renderer.enabled and renderer.sceneObject.name == 'drawn')");
}

TEST_F(Binder, EveryNewStateGetsTheSameTablesAndOneTimingLine) {
    // Set up before the first Bind so that it hears the timing lines of both states.
    const LogCapture log;
    const std::vector<Entry> first = BoundEntries(*state);
    const auto second = MakeRef<script::State>();
    const std::vector<Entry> again = BoundEntries(*second);
    // This must stop the test on failure, since the loop below uses one index for both lists.
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].fullName, again[i].fullName);
    EXPECT_EQ(log.Count("Register lua type cost time: "), 2);
    second->Dispose();
}

}  // namespace
}  // namespace Telvar::test
