#include <filesystem>

#include "base/files.h"
#include "engine/device/device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "host/utils/collection_counter.h"
#include "host/utils/csv_utility.h"
#include "host/utils/utils.h"
#include "services/barcode/qr_code.h"
#include "support/game_test.h"

namespace Telvar::test {
namespace {

using engine::Texture2D;
using testing::Optional;

TEST(CSVUtility, ReadsCells) {
    using Cell = CSVUtility;
    EXPECT_EQ(Cell::ParseInt("4a", 9), 9);
    EXPECT_TRUE(Cell::ParseBool(" 1 "));
    EXPECT_FALSE(Cell::ParseBool("2"));
    EXPECT_THAT(Cell::ParseFloatList("\"1.5,x,3e0\"", ','), Optional(ElementsAre(1.5f, 0, 3)));
    EXPECT_THAT(Cell::ParseUshortList("65535，65536，", u'，'), Optional(ElementsAre(65535, 0, 0)));
    EXPECT_EQ(Cell::ParseIntList("\"\"", ','), std::nullopt);
    EXPECT_THAT(Cell::Split("\"a;b|;\"", std::array{u'|', u';'}), Optional(ElementsAre("a", "b", "")));
    EXPECT_THAT(Cell::ParseListString("\"a,,b", ','), Optional(ElementsAre("\"a", "", "b")));
    EXPECT_EQ(Cell::ParseV2("1,2", ','), Vector2(1, 2));
    EXPECT_EQ(Cell::ParseV2("1,2,3", ','), Vector2());
    EXPECT_THAT(Cell::ParseVector3List("1,2,3,4;5,6;"), Optional(ElementsAre(Vector3(1, 2, 3), Vector3())));
}

TEST(WordFilter, MasksTheShortestWordAtEachPosition) {
    const struct {
        std::vector<std::string> added, removed;
        std::string text, masked;
    } cases[] = {
        {{"ab", "b", ""}, {}, "xaby b", "x**y *"},
        {{"ab", "abc"}, {}, "abcd", "**cd"},
        {{"abc", "b"}, {}, "xab", "xa*"},
        {{"ab", "bc"}, {}, "abc bc", "**c **"},
        {{"bad"}, {}, "Bad bad \xff", "Bad *** \uFFFD"},
        {{"坏蛋", "😈"}, {}, "你这坏蛋😈😀", "你这****😀"},
        {{"a*"}, {}, "aaa* a*", "a*** **"},
        {{"ab", "abc"}, {"abc"}, "abc", "**c"},
        {{"ab", "abc"}, {"ab"}, "ab abc", "ab ***"},
        {{"abc", "abd"}, {"abc", "ab", "abdx", ""}, "abc abd", "abc ***"},
        {{}, {}, "every word is gone: abc ab b", "every word is gone: abc ab b"},
    };
    for (const auto& [added, removed, text, masked] : cases) {
        Utils::InitStringFilter(added);
        Utils::DelStringFilter(removed);
        EXPECT_EQ(Utils::StringFilter(text), masked);
        Utils::DelStringFilter(added);
    }
}

class ToolboxTest : public GameTest {
protected:
    void Start() { Boot("Utils, V, home = Telvar.Utils, Vector3.New, '" + folder / "home" + "'"); }

    /// Pairs of an expression and its value as text; "error" for a script error.
    void ExpectValues(std::initializer_list<std::pair<std::string, std::string>> cases) {
        Run("function Try(f) local ok, value = pcall(f) return ok and tostring(value) or 'error' end");
        for (const auto& [expression, value] : cases) {
            EXPECT_EQ(Evaluate("Try(function() return " + expression + " end)"), value) << expression;
        }
    }

    std::string Home(const std::string& path) const { return files::ReadText(folder / ("home/" + path)); }
};

TEST_F(ToolboxTest, ParsesAndComparesValues) {
    Start();
    Run("dict = Common.NewDict() gone = Engine.SceneObject.New('gone') Engine.Object.DestroyNow(gone)");
    ExpectValues({
        {"Common.ToInt('12x', 7)", "7"},
        {"Common.ToInt(nil, 7)", "7"},
        {"Common.ToInt(' -3 ', 7)", "-3"},
        {"Common.ToInt(Engine.Platform.Android)", "11"},
        {"Common.ToByte('256', 1)", "1"},
        {"Common.ToSByte('-128', 1)", "-128"},
        {"Common.ToUInt('4294967295', 1)", "4294967295"},
        {"Common.ToFloat('1e99', 0.5)", "0.5"},
        {"Common.IsPositionEqual(V(0, 0, 0), V(0.1, -0.1, 0.1))", "true"},
        {"Common.IsPositionNotEqual(V(0, 0, 0), V(0, 0, 0.11))", "true"},
        {"Common.IsGreater(V(1.004, 0, 0), V(0, 1, 0))", "false"},
        {"Common.IsGreater(V(1.006, 0, 0), 1)", "true"},
        {"Common.IsLessOrEqual(V(1.004, 0, 0), 1)", "true"},
        {"Common.IsGreaterOrEqual(V(1, 0, 0), 0 / 0)", "false"},
        {"Common.ChangeAngle(190)", "-119"},
        {"Common.ChangeAngle(-190)", "119"},
        {"Common.ChangeAngle(720)", "254"},
        {"Common.IsNull(gone) and Common.IsNull(nil) and not Common.IsNull(false)", "true"},
        {"Common.LuaDictAddString(dict, 'k', 'v') or dict:Get('k')", "v"},
        {"Common.LuaDictAddDict(dict, 'k', Common.NewDict())", "error"},
    });
}

TEST_F(ToolboxTest, CountsTextInUtf16Units) {
    Start();
    Run("text = '你好😀你好' block = Utils.String2Intptr(text)");
    ExpectValues({
        {"Common.GetWordNum(text)", "6"},
        {"Common.Substring(text, 1, 4)", "好😀你"},
        {"Common.Substring(text, 2, 1)", "\uFFFD"},
        {"Common.Substring(text, 6, 0)", ""},
        {"Common.Substring(text, 1, 2^31)", "error"},
        {"Common.RemoveIndexString(text, 2, 2)", "你好你好"},
        {"Common.RemoveIndexString(text, -1, 2)", "error"},
        {"Common.IndexOfString(text, '你', 1)", "4"},
        {"Common.IndexOfString(text, '你', 7)", "error"},
        {"Common.LastIndexOfString(text, '好', 4)", "1"},
        {"Common.GetStringUnicodeValue('😀')", "55357"},
        {"Common.GetStringUnicodeValue('')", "error"},
        {"Common.ReplaceStringTimes('aaa', 'a', 'b', 2)", "bba"},
        {"Common.ReplaceStringTimes('aaa', 'a', 'b', 0)", "bbb"},
        {"Common.ReplaceStringTimes('aabb ab', 'ab', '', 2)", " ab"},
        {"Common.ReplaceStringTimes('a a', 'a', 'ab', 2)", "abb a"},
        {"Common.ReplaceStringTimes('a', 'a', 'ba', 2^31)", "error"},
        {"Common.FormatException('坏了！！\\nstack traceback: f')",
         "坏了！！\nLua (at 坏了) \r\nstack traceback: f"},
        {"Common.FormatException('')", "\nLua (at <no source>) \r\n"},
        {"Utils.ByteArrayToHexString(Common.StringToByte('é'))", "c3a9"},
        {"Utils.Intptr2String(block)", "你好😀你好"},
        {"Utils.Intptr2String(block)", "error"},
        {"Utils.Intptr2String(4096)", "error"},
        {"Utils.InitStringFilter(nil)", "error"},
    });
}

TEST_F(ToolboxTest, CodesIdsWithinTheirTimeRange) {
    Start();
    Run(R"(Encode, Decode = Common.ConvertDecStringToHEXString, Common.ConvertHEXStringToDecString
           function Id(server, time, serial)
             return tostring(int64.New(server) * 2^52 + int64.New(time) * 2^15 + serial)
           end
           last = Id(4095, 1751635455, 32767))");
    ExpectValues({
        {"Encode(Id(0, 1483200000 + 23 * 34, 0), 40)", "P1"},
        {"Encode(Id(1, 1483200002, 3), 16)", "41121111113"},
        {"Encode(Id(1, 1483200002, 3 + 2^47), 16)", "41121111113"},
        {"Decode(Encode(last, 34), 34) == last and last:sub(1, 1)", "-"},
        {"Decode('P0', 34) == Id(0, 1483200000 + 23 * 34, 0)", "true"},
        {"Encode(Id(1, 1483200000, 1), 34)", "nil"},
        {"Encode(Id(1, 1751635456, 1), 34)", "nil"},
        {"Encode('12x', 34)", "error"},
        {"Decode(('Z'):rep(40), 34)", "null"},
    });
    EXPECT_EQ(log.Count("time太小，异常！"), 1);
    EXPECT_EQ(log.Count("time太大，异常！"), 2);
}

TEST_F(ToolboxTest, WritesCopiesAndRemovesFiles) {
    Write("data/chat.proto", "abc");
    Start();
    Run(R"(Utils.WriterFile(home .. '/a/b/one', 'a long text')
           Common.WriteFile(home .. '/a/b/one', 'short')
           for _, mode in ipairs{'a', 'w', 'a+'} do Utils.WriteFileData(home .. '/a/log', mode, mode) end
           Utils.CreatePathDirs(home .. '/a/empty')
           Utils.CopyDirectory(home .. '/a/', home .. '/ab/c')
           Utils.WriterFile('bare', 'x')
           Utils.WriteFileData(home .. '/missing/x', 'w', 'x'))");
    EXPECT_EQ(Home("ab/c/b/one"), "short");
    EXPECT_EQ(Home("ab/c/log"), "wa+");
    EXPECT_TRUE(files::IsFolder(folder / "home/ab/c/empty"));
    EXPECT_THAT(log.All(), testing::AllOf(HasSubstr("\"bare\""), HasSubstr("write file error:")));

    std::filesystem::create_directory_symlink(folder / "home/a/b", folder / "home/link");
    ExpectValues({
        {"Utils.CopyDirectory(home .. '/a', home .. '/ab/c')", "error"},
        {"Utils.CopyDirectory(home .. '/a', home .. '/link/inside')", "error"},
        {"Utils.WriteFileByUTF8(home .. '/a/log/x', '')", "error"},
        {"Utils.RemoveFile(home .. '/a/log')", "true"},
        {"Utils.RemoveFile(home .. '/a/log')", "false"},
        {"Utils.RemoveFile(home .. '/a/empty')", "false"},
        {"Common.ByteToString(Common.GetProtoBytes('chat.proto').data)", "abc"},
        {"Common.GetProtoBytes('none.proto').data", "nil"},
    });
    EXPECT_FALSE(files::IsFolder(folder / "home/a/b/inside"));
}

TEST_F(ToolboxTest, AsksTheSystem) {
    const auto rules = [](const char* key) { return fmt::format(R"([{{"key": "{}"}}])", key); };
    Write("assets/devicesInfo.json", fmt::format(R"({{"4": {}, "3": [], "2": {}, "1": {}}})", rules("Old"),
                                                 rules("Tel"), rules("Tel*Max")));
    Start();
    engine::Device::simulatedReachability = engine::Reachability::ReachableViaCarrierDataNetwork;
    ExpectValues({
        {"Utils.getDeviceMatchLevel('My Tel 9 Max')", "1"},
        {"Utils.getDeviceMatchLevel('Max Tel 9')", "2"},
        {"Utils.getDeviceMatchLevel('Old Tel')", "1"},
        {"Utils.getDeviceMatchLevel('Older')", "4"},
        {"Utils.getDeviceMatchLevel('old')", "0"},
        {"Utils.NetAvailable and not Utils.IsWifi", "true"},
        {R"lua(Utils.ExecuteProcess('sh', [[-c "exit $(($# + ${#1}))" name "a \"b" "" ; $HOME]]))lua", "8"},
        {"Utils.ExecuteProcess('true')", "0"},
        {"Utils.ExecuteProcess(home .. '/none', nil)", "-1"},
    });
}

TEST_F(ToolboxTest, ReadsADeviceListThatLacksATierOnceWithAWarning) {
    Write("assets/devicesInfo.json", R"({"2": [{"key": "Tel"}], "4": [{"key": "Old"}]})");
    Start();
    ExpectValues({
        {"Utils.getDeviceMatchLevel('My Tel')", "2"},
        {"Utils.getDeviceMatchLevel('Old')", "4"},
        {"Utils.getDeviceMatchLevel('New')", "0"},
    });
    EXPECT_EQ(log.Count("devicesInfo has no tier"), 1);
}

TEST_F(ToolboxTest, CountsCollectionsAcrossARestart) {
    Start();
    EXPECT_FALSE(GCTest::isalive());
    Run("collectgarbage() collectgarbage('stop') assert(Common.GetGCCount() == 0)");
    EXPECT_TRUE(GCTest::isalive());
    Run("collectgarbage() Runtime.GarbageCollector.Collect() assert(Runtime.GarbageCollector.bytesInUse > "
        "0)");
    EXPECT_EQ(Evaluate<int>("Common.GetGCCount()"), 2);
    Restart();
    EXPECT_FALSE(GCTest::isalive());
    Run("collectgarbage() local before = Common.GetGCCount() collectgarbage()"
        "assert(before >= 2 and Common.GetGCCount() == before + 1)");
}

TEST_F(ToolboxTest, MovesTransformsByNumbers) {
    Start();
    Run(R"(local Objects, Transforms = Telvar.GameObjectUtil, Telvar.TransfromUtil
           local function Is(text, ...) assert(table.concat({...}, ' ') == text, table.concat({...}, ' ')) end
           Objects.CreateGameObject('parent')
           local parent, child = Engine.SceneObject.Find('parent'), Engine.SceneObject.New('child')
           Objects.SetPosition(parent, 10, 20, 30)
           Transforms.SetLocalPositionOne(child.transform)
           Objects.SetTransformParentObj(child, parent)
           Objects.SetTransformParentObj(child, nil)
           Is('11 21 31', Transforms.GetPosition(child.transform))
           Objects.SetPositionZero(child)
           Is('-10 -20 -30', Objects.GetLocalPosition(child))

           Objects.SetLocalScaleZero(child)
           Utils.InitTransform(child, parent.transform, false)
           Is('10 20 30', Objects.GetPosition(child))
           assert(not child.active and child.transform.localScale.x == 1)
           Utils.ClearTransform(child)
           assert(child.active and child.transform.parent == nil)

           Engine.Object.DestroyNow(parent)
           Objects.SetPosition(parent, 1, 1, 1)
           Is('0 0 0', Objects.GetPosition(parent)))");
}

TEST_F(ToolboxTest, ChangesActiveTextsAndShowsQrCodes) {
    Start();
    Run(R"(local function Add(class, parent)
             local object = Engine.SceneObject.New('part')
             object.transform.parent = parent
             return object:AddComponent(class)
           end
           local outer = Add(Engine.UI.Text, Engine.SceneObject.Find('UI/Canvas').transform)
           local inner, hidden = Add(Engine.UI.Text, outer.transform), Add(Engine.UI.Text, outer.transform)
           local spacing, size = inner.sceneObject:AddComponent(TextSpacing), outer.fontSize
           outer.fontStyle, inner.fontStyle = Engine.FontStyle.Bold, Engine.FontStyle.BoldAndItalic
           hidden.sceneObject:SetActive(false)
           Utils.ChangeTextBoldToNormal(outer.sceneObject)
           Utils.ChangeTextSize(outer.sceneObject, 3)
           Utils.ChangeTextSpacing(outer.sceneObject, 2)
           assert(outer.fontStyle == Engine.FontStyle.Normal and inner.fontStyle == Engine.FontStyle.Italic)
           assert(inner.fontSize == size + 3 and hidden.fontSize == size and spacing._textSpacing == 2)

           image = Add(Engine.UI.RawImage, outer.transform)
           image.transform.sizeDelta = Vector2.New(128.9, 128)
           Common.EncodeToTexture('加入公会', image))");
    const auto code = Evaluate<Ref<Texture2D>>("image.texture");
    EXPECT_THAT(services::DecodeQrCode(code->Pixels(), 128, 128), Optional(std::string("加入公会")));
}

TEST_F(ToolboxTest, SavesPhotosAndTextures) {
    Write("assets/icon.png", AsText(MakeRef<Texture2D>(8, 4)->EncodePng()));
    Write("assets/note.txt", "no picture");
    Start();
    Run(R"(camera = Telvar.GameWorld.Instance.mainCamera
           camera.clearMode, camera.backgroundColor = Engine.ClearMode.SolidColor, Color.New(1, 0, 0, 1))");
    ExpectValues({
        {"Common.CaptureCameraTexture(camera, 32, 16, 'shot.jpg').width", "32"},
        {"Common.CaptureCameraTexture(camera, 1e9, 16, 'huge.jpg')", "error"},
        {"camera.target", "nil"},
        {"Common.CopyTexture('icon', home .. '/', 'icon.jpg')", "1"},
        {"Common.CopyTexture('missing', home .. '/', 'icon.jpg')", "1"},
        {"Common.CopyTexture('missing', home .. '/', 'other.jpg')", "0"},
        {"Common.CopyTexture('note', home .. '/', 'other.jpg')", "0"},
    });
    EXPECT_EQ(log.Count("CopyTexture fail!"), 2);
    EXPECT_EQ(Texture2D::Decode(AsBytes(Home("icon.jpg")), "")->Size(), Vector2(8, 4));
    const Color shot =
        Texture2D::Decode(files::ReadBytes(folder / "data/DCIM/shot.jpg"), "")->GetPixel(16, 12);
    EXPECT_TRUE(shot.r > 0.95f && shot.g < 0.05f);
}

}  // namespace
}  // namespace Telvar::test
