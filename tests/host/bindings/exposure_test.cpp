/*
 * Checks what scripts can see of the bound classes: which members each table holds, which
 * variables refuse reads or writes, and how errors name types. The Exposure tests work inside one
 * bound state, partly through Lua chunks and partly by walking the class registry directly. The
 * ExposureCommand test instead assembles a whole game script, plays it as a command and searches
 * the printed output. Its prints and the expectations after the run are therefore two halves of
 * one check, and the wording of one cannot change without the other.
 */
#include "script/class_registry.h"
#include "support/bound_test.h"
#include "support/command_test.h"

namespace Telvar::test {
namespace {

using Exposure = BoundTest;

// Sorts types by the members that their own script table must hold. ExpectedMembers turns each
// form into a pattern, so a new form needs a case there too.
enum class Form { Static, Enumeration, Value, WithoutConstructor, Plain, Component };

// The name is pasted into a Lua call as an expression, so it must be the full dotted path that a
// script would write. If an outer table is absent, indexing it raises an error; if just the last
// part is absent, the check sees nil.
struct OwnType {
    const char* name;
    Form form;
};

// clang-format off
constexpr OwnType kOwnTypes[] = {
    {"uPreLoadAsset", Form::Static}, {"uLoadAssetDefine", Form::Static}, {"Telvar.LuaHelper", Form::Static},
    {"Telvar.VoiceManager", Form::Static}, {"Telvar.GameObjectUtil", Form::Static},
    {"Telvar.TransfromUtil", Form::Static},
    {"Telvar.UpdateErrorCode", Form::Enumeration}, {"Telvar.UIWrapAutoAligning.eDirection", Form::Enumeration},
    {"Telvar.WinProcessInfo", Form::Value}, {"Telvar.ProcessModulesInfo", Form::Value},
    {"WinInterface", Form::WithoutConstructor}, {"ViewCullSystem", Form::WithoutConstructor},
    {"ObjectCullSystem", Form::WithoutConstructor}, {"GrassSystem", Form::WithoutConstructor},
    {"Telvar.Utils", Form::Plain}, {"Common", Form::Plain}, {"ResourceMgr", Form::Plain}, {"uActor", Form::Plain},
    {"SkinnedMeshHelper", Form::Plain}, {"MathUtility", Form::Plain}, {"uMap", Form::Plain}, {"MapInfo", Form::Plain},
    {"PKAreaInfo", Form::Plain}, {"PKAreaInfo.PKAreaUnit", Form::Plain}, {"ObjectFactory", Form::Plain},
    {"TweenSettings", Form::Plain}, {"ScaleManager.AnimScaleParam", Form::Plain},
    {"Telvar.PlayerPrefs", Form::Plain}, {"Telvar.Md5Async", Form::Plain}, {"Telvar.GameConst", Form::Plain},
    {"Telvar.LuaFile", Form::Plain}, {"Telvar.AutoUpdatePackager", Form::Plain},
    {"Telvar.XxteaCipher", Form::Plain}, {"Telvar.AssetBundleLoader", Form::Plain},
    {"Telvar.FileUtils", Form::Plain}, {"Telvar.FileUtilsWin32", Form::Plain}, {"Telvar.FileUtilsMac", Form::Plain},
    {"Telvar.FileUtilsIOS", Form::Plain}, {"Telvar.FileUtilsAndroid", Form::Plain}, {"Telvar.LanMgr", Form::Plain},
    {"Telvar.GameWorld", Form::Component}, {"Telvar.Base_zt", Form::Component},
    {"Telvar.LuaBehaviour", Form::Component}, {"Telvar.GameObjectManager", Form::Component},
    {"Base", Form::Component}, {"Manager", Form::Component}, {"DonotDestory", Form::Component},
    {"ManualFps", Form::Component}, {"DynamicLuaBehaviour", Form::Component},
    {"Telvar.QRCodeUtils", Form::Component}, {"SDKInterface", Form::Component}, {"SceneLogic", Form::Component},
    {"Telvar.AutoPlaySequence", Form::Component}, {"ActorAttribute", Form::Component},
    {"ScaleManager", Form::Component}, {"SkinnedMeshBone", Form::Component}, {"FollowModel", Form::Component},
    {"UIFollowModel", Form::Component}, {"HudInfo", Form::Component}, {"CameraPathCtrl", Form::Component},
    {"UpdateRotation", Form::Component}, {"LinkedEffectControl", Form::Component}, {"BlurPost", Form::Component},
    {"BloomPost", Form::Component}, {"GrayPost", Form::Component}, {"DepthofFieldPost", Form::Component},
    {"TurbulencePost", Form::Component}, {"LightEffectPost", Form::Component},
    {"LightWeatherEffect", Form::Component}, {"ScreenWater", Form::Component},
    {"Telvar.UIWrapContent", Form::Component}, {"Telvar.UIWrapAutoContent", Form::Component},
    {"Telvar.UIWrapCaculateHeight", Form::Component}, {"Telvar.UIWrapUpdatePos", Form::Component},
    {"Telvar.UIWrapAutoAligning", Form::Component}, {"Telvar.UIGroupMenu", Form::Component},
    {"Telvar.UIParticalOrder", Form::Component}, {"Telvar.MyButton", Form::Component},
    {"Telvar.ButtonRect", Form::Component}, {"Telvar.MyInputModule", Form::Component},
    {"Telvar.EventTriggerListener", Form::Component}, {"Telvar.SpriteAnimation", Form::Component},
    {"MyGraphicRaycaster", Form::Component}, {"MyText", Form::Component}, {"TextSpacing", Form::Component},
    {"TypewriterEffect", Form::Component}, {"FitContentSize", Form::Component}, {"UILanguage", Form::Component},
    {"WipeGlass", Form::Component}, {"TweenPosition", Form::Component}, {"TweenRotate", Form::Component},
    {"TweenScale", Form::Component}, {"TweenAlpha", Form::Component}, {"ModifiedShadow", Form::Component},
    {"Outline8", Form::Component},
};
// clang-format on

/// Which of New, __eq, __tostring and IntToEnum the table holds itself, in that order.
const char* ExpectedMembers(Form form) {
    // Each result has four places in a fixed order, with "-" for a member that must be absent. A
    // component, for example, gives "-ET-": equality and text, but no New, since scripts attach
    // one through AddComponent.
    switch (form) {
        case Form::Static: return "----";
        case Form::Enumeration: return "---I";
        case Form::Value:
        case Form::Plain: return "N-T-";
        case Form::WithoutConstructor: return "--T-";
        case Form::Component: return "-ET-";
    }
    // Reached just for a value outside the enumeration; the empty text cannot equal the four
    // characters that Members builds.
    return "";
}

TEST_F(Exposure, EveryOwnTypeHasTheMembersOfItsForm) {
    // The loop below would pass just as well over a shortened table, so the count catches an entry
    // that was dropped. It has to change whenever a type is added or removed.
    EXPECT_EQ(std::size(kOwnTypes), 95u);
    // rawget bypasses metatables, so a member inherited from a base class does not count as the
    // type's own. A name that leads to no table answers "missing", which matches none of the
    // patterns.
    Run(R"(function Members(t)
             if type(t) ~= "table" then return "missing" end
             local function has(key, mark) return rawget(t, key) ~= nil and mark or "-" end
             return has("New", "N") .. has("__eq", "E") .. has("__tostring", "T") .. has("IntToEnum", "I")
           end)");
    for (const auto& [name, form] : kOwnTypes) {
        EXPECT_EQ(Evaluate<std::string>(fmt::format("Members({})", name)), ExpectedMembers(form)) << name;
    }
}

TEST_F(Exposure, ConstantsVariablesAndEnumerations) {
    // GameFrameRate is stored in the class table as a plain number, while AppName is absent from
    // it under rawget and is answered through the metatable. The last assertion ends with
    // Base.GetComponent because two nils would also compare equal: the inherited method must match
    // and must exist.
    Run(R"(local Code = Telvar.UpdateErrorCode
           assert(Code.IntToEnum(1) == Code.GetFileSizeError and Code.Normal:ToInt() == 0)
           assert(Code.DownloadOtherError:ToInt() == 4)
           assert(type(rawget(Telvar.GameConst, "GameFrameRate")) == "number")
           assert(type(Telvar.GameConst.AppName) == "string" and rawget(Telvar.GameConst, "AppName") == nil)
           local manager = Engine.SceneObject.New("managers"):AddComponent(Manager)
           assert(manager.enabled and manager.GetComponent == Base.GetComponent and Base.GetComponent))");
    EXPECT_THAT(ErrorOf("Telvar.GameConst.AppName = 'other'"), HasSubstr("'AppName' is read-only"));
    // The component goes into a global because the next chunk has to reach it. Assigning the
    // callback succeeds, and reading it back is what must fail.
    Run("writer = Engine.SceneObject.New('writer'):AddComponent(TypewriterEffect) writer.callback = "
        "function() end");
    EXPECT_THAT(ErrorOf("return writer.callback"), HasSubstr("'callback' cannot be read"));
}

TEST_F(Exposure, ErrorsNameTypesAsScriptsKnowThem) {
    // The first case calls AddListener on the class table itself, so the complaint is about the
    // receiver and not about the 5. The third makes an instance first, and the error moves on to
    // the listener.
    const std::pair<const char*, const char*> kCases[] = {
        {"Engine.UI.InputField.ChangeEvent:AddListener(5)", "Engine.Events.EventBase expected, got table"},
        {"Engine.Events.NumberEvent.New():AddListener(5)", "function expected, got number"},
        {"Engine.UI.InputField.ChangeEvent.New():AddListener(5)",
         "Engine_Events_Callback_string expected, got number"},
        {"local units = Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit.New() "
         "units:Add(PKAreaInfo.PKAreaUnit.New()) units[0] = 0",
         "bad value for item 0 (PKAreaInfo.PKAreaUnit expected, got number)"},
        {"Runtime.Collections.Typed.List_Vector3.New():Add(1)", "Vector3 expected, got number"},
        {"Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData.New():Add('x')",
         "Engine.EventSystem.PointerEventData expected, got string"},
    };
    for (const auto& [chunk, message] : kCases) {
        const std::string error = ErrorOf(chunk);
        EXPECT_THAT(error, HasSubstr(message)) << chunk;
        // Angle brackets and double colons belong to C++ spellings of types, which a script could
        // not use to look anything up.
        EXPECT_THAT(error, Not(AnyOf(HasSubstr("<"), HasSubstr("::")))) << chunk;
    }

    // What every parameter, result and variable of the surface is called, as its errors name it.
    lua_State* lua = state->Lua();
    // Joins the names of all parameters and results of one overload into a single text, so one
    // search covers the whole signature. The space after each keeps neighbouring names from
    // running together into a false match.
    const auto named = [lua](const script::Overload& overload) {
        std::string names;
        for (const auto* kinds : {&overload.signature->parameters, &overload.signature->results}) {
            for (const script::Kind* kind : *kinds) names += kind->name(lua) + " ";
        }
        return names;
    };
    for (const script::ClassRecord& record : state->Classes().All()) {
        for (const auto& [name, method] : record.methods) {
            for (const script::Overload& overload : method->overloads)
                EXPECT_THAT(named(overload), Not(AnyOf(HasSubstr("<"), HasSubstr("::"))))
                    << method->FullName();
        }
        for (const auto& [name, variable] : record.variables) {
            for (const auto* accessor : {&variable->getter, &variable->setter}) {
                // Either accessor may be empty, as with a variable that can be read but not
                // written, so this test must come before the dereference below.
                if (!*accessor) continue;
                EXPECT_THAT(named(**accessor), Not(AnyOf(HasSubstr("<"), HasSubstr("::"))))
                    << record.fullName << "." << name;
            }
        }
    }
}

using ExposureCommand = CommandTest;

/// A device list with an empty tier, a number and a null, as the device lookup reads it.
constexpr std::string_view kTiers = R"({"1": [], "2": [{"key": "Tel*9"}, {"key": "Pad", "size": 10.5}],
                                        "3": [], "4": [{"key": "Old", "gone": null}]})";

/// What a game sees of members that their classes expose or keep to themselves, as "type(member)".
TEST_F(ExposureCommand, AGameReachesWhatItsClassesExposeAndNothingElse) {
    // Each pair is an expression and the Lua type it must have. A "nil" row states that the member
    // stays out of reach, so exposing it later means changing the row. Telvar.Utils.New appears
    // both bare and called, to tell the constructor from the object it makes.
    const std::pair<const char*, const char*> kReach[] = {
        {"Telvar.Utils.New", "function"},
        {"Telvar.Utils.New()", "userdata"},
        {"Telvar.Utils.ByteArrayToHexString", "function"},
        {"Telvar.Utils.HexStringToByteArray", "nil"},
        {"Telvar.Utils.device_key_list", "table"},
        {"Telvar.Utils.jsonObj", "nil"},
        {"ObjectFactory.Instance.DestroyObj", "nil"},
        {"ObjectFactory.Instance.DestroyObject", "function"},
        {"uMap.New", "function"},
        {"uMap.GetDoors", "nil"},
        {"uMap.AddDoor", "function"},
        {"MathUtility.New", "function"},
        {"MathUtility.Distance", "nil"},
        {"MathUtility.PointToLineSegmentDistance", "nil"},
        {"MathUtility.PointToLine", "nil"},
        {"MathUtility.IntersectCircle2LineSeg", "nil"},
        {"MathUtility.DistanceXZ", "function"},
        {"WinInterface.Instance.aspectRation", "nil"},
        {"WinInterface.Instance.saveChannelKey", "nil"},
        {"WinInterface.Instance.updateFailedDesc", "nil"},
        {"WinInterface.Instance.channelList", "userdata"},
        {"WinInterface.Instance.loginChannel", "string"},
        {"Telvar.GameWorld.Initialize", "nil"},
        {"Telvar.GameWorld.HasStartUpFailed", "nil"},
        {"Telvar.GameWorld.GetCustomData", "function"},
        {"Telvar.AssetBundleLoader.loadLanTextureData", "nil"},
        {"ManualFps.SleepAfter", "nil"},
        {"ManualFps.ReStart", "function"},
    };
    // loadstring compiles each member as an expression of its own, which lets a row hold a call as
    // well as a path. The text sits between single quotes, so a row must not contain one.
    std::string script =
        "local function Reach(member) print(member .. ' ' .. type(loadstring('return ' .. member)())) end\n";
    for (const auto& [member, type] : kReach) script += fmt::format("Reach('{}')\n", member);
    // Long brackets carry the JSON into Lua with its double quotes untouched. The text must not
    // contain two closing square brackets in a row, as they would end the string early.
    script += fmt::format("kTiers = [[{}]]\n", kTiers);
    // Refused assignments run under pcall, so the script goes on and can print the message. Order
    // matters throughout: the count of listed functions is read before DisposeLuaFunction empties
    // the list, and jsonObj, still nil in the rows above, is compared after the device lookup has
    // run. Same walks both tables, since one pass would miss keys found just in the second. The
    // device levels are read after the refused assignment, which shows that the earlier table
    // stays in force.
    script += R"(
        local refused = select(2, pcall(function() Telvar.GameWorld.TimeNow = 42 end))
        print('TimeNow ' .. Telvar.GameWorld.TimeNow .. ' ' .. refused)
        print('made ' .. type(uMap.New()) .. ' ' .. type(MathUtility.New()))

        local button = Engine.SceneObject.New('button'):AddComponent(Telvar.MyButton)
        local kept = function() end
        button.m_luaFunList = {kept, kept}
        local listed = button.m_luaFunList.Count
        button:DisposeLuaFunction()
        refused = select(2, pcall(function() button.m_luaFunList = {1} end))
        print('listed ' .. listed .. ' ' .. button.m_luaFunList.Count .. ' ' .. refused)

        local level = Telvar.Utils.getDeviceMatchLevel('My Tel 9')
        local tiers = Telvar.Utils.device_key_list
        print('tiers ' .. level .. ' ' .. tiers[2].Count .. ' ' .. tiers[2][0] .. ' ' .. tiers[4][0] .. ' ' ..
              tostring(tiers[1]))
        local function Same(a, b)
          if type(a) ~= 'table' or type(b) ~= 'table' then return a == b end
          for key, value in pairs(a) do if not Same(value, b[key]) then return false end end
          for key in pairs(b) do if a[key] == nil then return false end end
          return true
        end
        print('decoded ' .. tostring(Same(Telvar.Utils.jsonObj, require('cjson').decode(kTiers))))
        Telvar.Utils.device_key_list = {[3] = {'Pad'}}
        refused = select(2, pcall(function() Telvar.Utils.device_key_list = {[1] = 'Pad'} end))
        print('set ' .. Telvar.Utils.getDeviceMatchLevel('My Pad') .. ' ' ..
              Telvar.Utils.getDeviceMatchLevel('Tel 9') .. ' ' .. refused)

        Engine.SceneObject.New('drawn'):AddComponent(Engine.MeshRenderer)
        Engine.MeshRenderer.__tostring = nil
        print('reopened ' .. tostring(rawget(require('Engine.MeshRenderer'), '__tostring') ~= nil)))";

    // The file must be in place before the game starts, because the lookup reads it during the
    // run. The script holds the same text, so its own decoding can be compared with the lookup's.
    Write("assets/devicesInfo.json", kTiers);
    const CommandResult result = Play(script);
    // An error outside a pcall would cut the output short; showing the error text here explains
    // the failed searches that would follow.
    EXPECT_EQ(result.status, 0) << result.errors;
    // The line break is part of the search, so the type has to end the line.
    for (const auto& [member, type] : kReach)
        EXPECT_THAT(result.output, HasSubstr(fmt::format("{} {}\n", member, type)));
    // TimeNow is printed after the refused write of 42, so 0 shows that the value did not change.
    EXPECT_THAT(result.output, HasSubstr("TimeNow 0 "));
    EXPECT_THAT(result.output, HasSubstr("'TimeNow' is read-only"));
    EXPECT_THAT(result.output, HasSubstr("made userdata userdata\n"));
    // Two functions were listed, and none remain after disposal; the refused list holding a number
    // adds nothing either.
    EXPECT_THAT(result.output, HasSubstr("listed 2 0 "));
    EXPECT_THAT(result.output, HasSubstr("function expected, got number"));
    // "My Tel 9" matches "Tel*9" in tier 2, so the star stands for the space and the text before
    // it does not matter. That tier has two keys, items count from 0, and the empty tier 1 reads
    // as nil rather than as an empty list.
    EXPECT_THAT(result.output, HasSubstr("tiers 2 2 Tel*9 Old nil\n"));
    EXPECT_THAT(result.output, HasSubstr("decoded true\n"));
    // With the new table "My Pad" is found in tier 3, while "Tel 9" now matches nothing and gets
    // 0.
    EXPECT_THAT(result.output, HasSubstr("set 3 0 "));
    EXPECT_THAT(result.output, HasSubstr("'device_key_list' (value: string[] expected, got string)"));
    // Clearing __tostring on the class must not last: the table that require returns holds it
    // again.
    EXPECT_THAT(result.output, HasSubstr("reopened true\n"));
}

}  // namespace
}  // namespace Telvar::test
