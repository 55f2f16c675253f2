/*
 * Drives the UI through Lua scenes and checks it by pixels and by recorded events. Each test
 * starts with a script that builds objects; most then inject pointer, key, wheel or typed input
 * and compare screenshots, the notes left by listeners, or values evaluated in the script. Notes()
 * hands over what came since the previous call, so each comparison covers one stretch of input.
 * Coordinates count from the bottom left. The three suite names stand for one fixture.
 */
#include "base/files.h"
#include "engine/physics/collider.h"
#include "support/ui_test.h"

namespace Telvar::test {
namespace {

using engine::Key;

using UiDrawing = UiTest;
using UiEvents = UiTest;
using UiControls = UiTest;

/// Notes every event that reaches the object, but for those of each frame.
constexpr std::string_view kListen = R"(
    function Listen(component, prefix)
        local kinds = {[0] = "enter", "exit", "down", "up", "click", "drag", "drop", "scroll", [13] = "begin", [14] = "end"}
        for kind, name in pairs(kinds) do
            Telvar.EventTriggerListener.Get(component.sceneObject):AddListener(kind, Note(prefix .. name))
        end
    end
)";

// Rows count from the bottom, so i / 16 >= 8 is the upper half: red and green lie below, blue and
// white above. Index 200 has x 8 and y 12 and becomes white.
std::string FourColors() {
    engine::Texture2D picture(16, 16);
    for (int i = 0; i < 16 * 16; ++i) {
        const bool right = i % 16 >= 8, top = i / 16 >= 8;
        picture.SetPixel(i % 16, i / 16, top ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
    }
    return std::string(AsText(picture.EncodePng()));
}

TEST_F(UiDrawing, APanelKeepsItsSizeWhenItIsPutOnTheStockCanvas) {
    Start(R"(
        Telvar.GameWorld.Instance.mainCamera.backgroundColor = Color.New(0, 0, 1, 1)
        local panel = Engine.SceneObject.New("panel")
        panel.transform.parent = Engine.SceneObject.Find("UI/Canvas").transform
        panel:AddComponent(Engine.UI.Image)
        panel.transform.anchoredPosition = Vector2.New(0, 0)
        panel.transform.sizeDelta = Vector2.New(200, 80))");
    const auto picture = Screenshot();
    // A 200 by 80 panel centred on (200, 150) covers x 100 to 299 and y 110 to 189. These are its
    // first and last pixels; the next pair lies one step outside.
    for (const auto& [x, y] : {std::pair(100, 110), {299, 189}})
        EXPECT_THAT(picture->GetPixel(x, y), LooksLike(kWhite));
    for (const auto& [x, y] : {std::pair(99, 110), {299, 190}})
        EXPECT_THAT(picture->GetPixel(x, y), LooksLike(kBlue));
}

TEST_F(UiDrawing, AnEmptyCanvasStartsNoDevice) {
    Start();
    RunFrames(3);
    // The maps list the files mapped into the whole process, so a font or graphics driver loaded
    // for a canvas with nothing to draw would show here.
    EXPECT_THAT(files::ReadText("/proc/self/maps"),
                testing::AllOf(Not(HasSubstr("wqy")), Not(HasSubstr("_dri"))));
}

TEST_F(UiDrawing, ImagesShowSpritesFromPicturesAndAtlases) {
    // The rect of "green" stays one pixel inside the green quarter, x 9 to 14 and y 1 to 6, so no
    // other colour may show at its edges. The borders of "frame" leave a middle of 2 by 2 to
    // stretch.
    Write("assets/icons.archive/sheet.png", FourColors());
    Write("assets/icons.archive/icons.atlas", R"({"texture": {"asset": "icons/sheet"},
        "sprites": {"green": {"rect": [9, 1, 6, 6]}, "frame": {"border": [7, 7, 7, 7]}}})");
    Start(R"(
        Make(UI.Image, 0, 0, 400, 300).color = Color.New(0, 0, 0, 1)
        local function Show(x, y, name, mode, amount)
            local image = Make(UI.Image, x, y, 80, 80)
            image.sprite = assert(Telvar.AssetBundleLoader.Down("icons", name, Engine.Sprite))
            image.mode, image.fillAmount = UI.ImageMode[mode], amount or 1
        end
        Show(0, 0, "sheet", "Simple")            Show(100, 0, "green", "Simple")
        Show(200, 0, "frame", "Sliced")          Show(300, 0, "sheet", "Tiled")
        Show(0, 100, "sheet", "FillRadial", 0.6) Show(100, 100, "sheet", "FillHorizontal", 0.25)
        local raw = Make(UI.RawImage, 200, 100, 80, 80)
        raw.texture = Telvar.AssetBundleLoader.Down("icons", "green", Engine.Sprite).texture
        raw.uvRect = Engine.Rect.New(0, 0.5, 1, 0.5)
        local gradient = Make(UI.Image, 300, 100, 80, 80).sceneObject:AddComponent(UIEffects.Gradient)
        gradient.startColor, gradient.endColor = Color.New(1, 0, 0, 1), Color.New(0, 1, 0, 1))");
    const auto picture = Screenshot();
    // Tiled: local x 28 is 28 - 16 = 12 in the second tile, green, where a stretched sheet would
    // still be red. Radial: clockwise from the top, the probes lie at about 135, 188 and 262
    // degrees, and 0.6 fills 216. Horizontal: 0.25 of 80 fills 20, so local x 15 is drawn and 25
    // is not. Raw: the uvRect picks the sheet's upper half, which makes its lower left blue. The
    // gradient starts at the top.
    const std::tuple<int, int, Color> pixels[] = {
        {0, 0, kRed},     {79, 79, kWhite},   {100, 79, kGreen}, {206, 6, kRed},   {273, 6, kGreen},
        {318, 18, kRed},  {328, 18, kGreen},  {60, 120, kGreen}, {35, 105, kRed},  {5, 135, kBlack},
        {115, 105, kRed}, {125, 105, kBlack}, {210, 130, kBlue}, {340, 179, kRed}, {340, 100, kGreen},
    };
    for (const auto& [x, y, color] : pixels)
        EXPECT_THAT(picture->GetPixel(x, y), LooksLike(color)) << x << " " << y;
}

TEST_F(UiDrawing, MasksNestAndGroupsFadeAndCanvasesSort) {
    Start(R"(
        Make(UI.Image, 0, 0, 400, 300).color = Color.New(0, 0, 0, 1)
        outer = Make(UI.Mask, 50, 50, 100, 100)
        local inner = Make(UI.Image, 50, 50, 100, 100, outer)
        inner.sceneObject:AddComponent(UI.Mask).showGraphic = false
        local content = Make(UI.Image, -200, -200, 600, 600, inner)
        content.color = Color.New(1, 0, 0, 1)
        Telvar.EventTriggerListener.Get(content.sceneObject):AddListener(4, Note("content"))

        group = Make(Engine.CanvasGroup, 200, 0, 200, 300)
        group.alpha = 0.5
        front = Make(Engine.Canvas, 0, 0, 100, 100, group)
        front.ownSorting, front.sortingOrder = true, 1
        Make(UI.Image, 0, 0, 100, 100, front).color = Color.New(0, 1, 0, 1)
        Make(UI.Image, 250, 0, 100, 100).color = Color.New(0, 0, 1, 1))");
    auto picture = Screenshot();
    // The masks cover x 50 to 150 and 100 to 200, and the content shows only where they overlap:
    // 120 is in both, 80 and 170 in one each.
    EXPECT_THAT(picture->GetPixel(120, 120), LooksLike(kRed));
    EXPECT_THAT(picture->GetPixel(80, 120), LooksLike(kBlack));
    EXPECT_THAT(picture->GetPixel(170, 120), LooksLike(kBlack));
    // The front canvas sorts above the blue image, though that is made later, and still takes the
    // group's alpha: half green over blue gives (0, 0.5, 0.5).
    EXPECT_THAT(picture->GetPixel(270, 50), LooksLike({0, 0.5f, 0.5f}));
    // Masks limit the pointer as they limit drawing, so just the middle click reaches the content.
    for (const float x : {80, 120, 170}) Click(x, 120);
    EXPECT_EQ(Notes(), "content");

    Play("outer.enabled = false  group.alpha = 1");
    picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(170, 120), LooksLike(kRed));
    EXPECT_THAT(picture->GetPixel(270, 50), LooksLike(kGreen));
    Play("front.enabled = false");
    EXPECT_THAT(Screenshot()->GetPixel(270, 50), LooksLike(kBlue));
}

TEST_F(UiDrawing, TextIsDrawnWhereItIsAligned) {
    Start(R"(
        Make(UI.Image, 0, 0, 400, 300).color = Color.New(0.2, 0.2, 0.2, 1)
        local function Say(y, height, words, style, alignment)
            local text = Make(UI.Text, 10, y, 380, height)
            text.text, text.fontStyle, text.alignment = words, Engine.FontStyle[style], Engine.TextAlignment[alignment]
            return text
        end
        Say(200, 90, "The quick brown fox jumps over the lazy dog. 村口的老树下，旅人正在等候天亮。", "Normal", "UpperLeft")
        Say(170, 30, "Bold 粗体", "Bold", "MiddleCenter").sceneObject:AddComponent(UI.Shadow)
        Say(130, 30, "Italic 斜体 😀", "Italic", "MiddleLeft").sceneObject:AddComponent(TextSpacing)._textSpacing = 6
        local outlined = Say(70, 50, "Outline 描边", "BoldAndItalic", "MiddleCenter")
        outlined.fontSize = 36
        outlined.sceneObject:AddComponent(Outline8).effectColor = Color.New(1, 0, 0, 1)
        local square = Say(0, 60, "■", "Normal", "LowerRight")
        square.fontSize, square.color = 40, Color.New(0, 1, 0, 1)
        local sign = Engine.SceneObject.New("sign")
        sign.layer, sign.transform.position = 5, Vector3.New(-150, -125, -10)
        sign = sign:AddComponent(Engine.TextMesh)
        sign.text, sign.worldSize, sign.color = "■", 40, Color.New(0, 0, 1, 1))");
    const auto picture = Screenshot();
    // The square is set against the right edge at x 390 with a font size of 40, so 378 falls on it
    // and 330 on the backdrop.
    EXPECT_THAT(picture->GetPixel(378, 20), LooksLike(kGreen));
    EXPECT_THAT(picture->GetPixel(330, 20), LooksLike({0.2f, 0.2f, 0.2f}));
    // On layer 5 a world unit is one pixel from the centre: 200 - 150 = 50 and 150 - 125 = 25, so
    // the sign covers this point.
    EXPECT_THAT(picture->GetPixel(50, 22), LooksLike(kBlue));
}

TEST_F(UiDrawing, AGameBringsItsOwnFont) {
    // A system font file stands for the game's own. Two characters measure 40, or 20 each. The
    // third is first needed after the font object is destroyed, and the text must still measure
    // it: 3 * 20 = 60.
    Write("assets/font/own.ttf", files::ReadText("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    Start(R"(
        text = Make(UI.Text, 0, 0, 400, 300)
        text.font = assert(Telvar.AssetBundleLoader.Down("font/own", "own", Engine.Font))
        text.text = "你好"
        assert(text.preferredWidth == 40)
        Engine.Object.DestroyNow(text.font)
        text.text = "你好吗"
        assert(text.preferredWidth == 60))");
}

TEST_F(UiEvents, APointerEntersClicksDragsAndDrops) {
    Start(std::string(kListen) + R"(
        local a = Make(UI.Image, 0, 0, 100, 100)
        Make(UI.Image, 0, 0, 50, 50, a)
        Listen(a, "a.")  Listen(Make(Telvar.ButtonRect, 200, 0, 100, 100), "b.")
        Make(UI.Image, 0, 0, 400, 300).takesPointer = false)");
    // The hit lands on the small child, which has no listener, and goes up to its parent. The
    // full-size image made last lets the pointer through.
    Click(20, 20);
    EXPECT_EQ(Notes(), "a.enter a.down a.up a.click");
    Press(70, 70);
    // Three pixels are too few to begin a drag. The long move does begin one, and the release then
    // gives up, drop and end, but no click.
    Move(73, 70);
    EXPECT_EQ(Notes(), "a.down");
    Move(250, 70);
    Lift(250, 70);
    EXPECT_EQ(Notes(), "a.exit b.enter a.begin a.drag a.up b.drop a.end");

    Press(250, 70);
    Move(280, 70);
    // Losing focus in mid-drag must not leave it open: from here to the lift come one up and one
    // end, with neither drop nor click.
    engine::Application::SetFocused(false);
    Lift(280, 70);
    EXPECT_EQ(Notes(), "b.down b.begin b.drag b.up b.end");
}

TEST_F(UiEvents, CollidersGetEventsAndCanBlockTheUi) {
    Start(std::string(kListen) + R"(
        local world = Telvar.GameWorld.Instance
        world.mainCamera.sceneObject:AddComponent(Engine.EventSystem.ColliderRaycaster)
        crate = Engine.SceneObject.New("crate")
        crate.transform.position = Vector3.New(0, 1, -1)
        Telvar.EventTriggerListener.Get(crate):AddListener(4, Note("crate"))
        button = Make(UI.Image, 150, 100, 100, 100)
        button.sceneObject:AddComponent(MyGraphicRaycaster).uiCamera = world.uiCamera
        Telvar.EventTriggerListener.Get(button.sceneObject):AddListener(4, Note("button")))");
    engine::SceneObject::Find("crate")->AddComponent<engine::BoxCollider>();
    // Three clicks on one pixel leave two notes, so one of them reaches neither object. Between
    // clicks only the crate's layer and the button's enabled state change.
    Click(200, 151);
    Play("crate.layer = 5");
    Click(200, 151);
    Play("crate.layer = 0  button.enabled = false");
    Click(200, 151);
    EXPECT_EQ(Notes(), "button crate");
}

TEST_F(UiControls, AButtonAnswersPointerAndKeysUnlessItIsLocked) {
    Start(R"(
        group = Make(Engine.CanvasGroup, 0, 0, 400, 300)
        for i, name in ipairs{"left", "right"} do
            _G[name] = Make(UI.Image, i * 100, 0, 80, 80, group).sceneObject:AddComponent(UI.Button)
            _G[name].onClick:AddListener(Note(name))
        end
        left.pressedColor, left.fadeDuration = Color.New(1, 0, 0, 1), 0)");
    // A fadeDuration of 0 lets the pressed colour show at once. The release over the other button
    // then counts as a click for neither.
    Press(110, 10);
    EXPECT_THAT(Screenshot()->GetPixel(110, 10), LooksLike(kRed));
    Lift(210, 10);
    Click(110, 10);
    // The click left the selection on the left button; Right moves it to the other, and Enter
    // presses that one.
    Tap(Key::Right);
    Tap(Key::Enter);
    EXPECT_EQ(Notes(), "left right");

    // The empty notes at the end cover two clicks: one while the group is not interactable, which
    // also halves the tint's alpha, and one while it takes no pointer.
    Play("group.interactable = false");
    Click(110, 10);
    EXPECT_EQ(Evaluate<float>("left:GetComponent(UI.Image).tint.a"), 0.5f);
    Play("group.interactable = true  group.takesPointer = false");
    Click(110, 10);
    EXPECT_EQ(Notes(), "");
}

TEST_F(UiControls, TogglesOfAGroupTakeTurns) {
    Start(R"(
        group = canvas.sceneObject:AddComponent(UI.ToggleGroup)
        for i, name in ipairs{"a", "b"} do
            local toggle = Make(UI.Image, i * 100, 0, 80, 80).sceneObject:AddComponent(UI.Toggle)
            toggle.graphic, toggle.group = Make(UI.Image, 20, 20, 40, 40, toggle), group
            toggle.graphic.color = Color.New(0, 1, 0, 1)
            toggle.onValueChanged:AddListener(Note(name))
        end)");
    // Turning b on first turns a off. The second click on b does nothing, because the group must
    // keep one on until allowNone is set.
    for (const float x : {140, 240, 240}) Click(x, 40);
    EXPECT_EQ(Notes(), "a=true a=false b=true");
    RunFrames(10);
    const auto picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(140, 40), LooksLike(kWhite));
    EXPECT_THAT(picture->GetPixel(240, 40), LooksLike(kGreen));
    Run("group.allowNone = true");
    Click(240, 40);
    EXPECT_EQ(Notes(), "b=false");
}

TEST_F(UiControls, ASliderFollowsThePointer) {
    Start(R"(
        slider = Make(UI.Image, 100, 100, 200, 20).sceneObject:AddComponent(UI.Slider)
        for i, name in ipairs{"fill", "handle"} do
            local part = Make(UI.Image, 0, 0, 0, 0, slider)
            part.color, part.transform.sizeDelta = Color.New(i - 1, 2 - i, 0, 1), V2(40 * (i - 1), 10 * (i - 1))
            slider[name] = part.transform
        end
        slider.maxValue, slider.wholeNumbers = 10, true
        listener = Note("value")
        slider.onValueChanged:AddListener(listener))");
    // x 200 is 100 of the slider's 200 pixels, so the value becomes 10 * 0.5 = 5 and the fill
    // reaches from 100 to 200.
    Click(200, 110);
    EXPECT_THAT(Screenshot()->GetPixel(150, 110), LooksLike(kGreen));
    // The handle is 40 wide and centred on 200, so this grabs it 15 off centre without a change of
    // value. The offset is kept: at 235 the centre is 220, and 120 / 200 * 10 = 6, where 235
    // itself would round to 7. Pointer height is ignored, and 999 is clamped to 10.
    Press(215, 110);
    Move(235, 0);
    Lift(999, 0);
    Tap(Key::Left);
    // Not-a-number is taken as 0. Setting 3 leaves no note, as the listener is gone by then.
    Run("slider.value = 0/0  slider.onValueChanged:RemoveListener(listener)  slider.value = 3");
    EXPECT_EQ(Notes(), "value=5 value=6 value=10 value=9 value=0");
}

TEST_F(UiControls, AScrollViewDragsCoastsSpringsBackAndFollowsItsBar) {
    Start(R"(
        view = Make(UI.Image, 0, 0, 200, 200).sceneObject:AddComponent(UI.ScrollView)
        view.sceneObject:AddComponent(UI.Mask)
        view.content, view.horizontal = Make(Engine.RectTransform, 0, -1800, 200, 2000, view), false
        for row = 0, 39 do
            local item = Make(UI.Image, 5, row * 50 + 5, 190, 40, view.content)
            item.color = Color.New(row % 2, 0.5, 0.5, 1)
            item.sceneObject:AddComponent(UI.Button).onClick:AddListener(Note("row" .. row))
        end
        bar = Make(UI.Image, 210, 0, 20, 200).sceneObject:AddComponent(UI.ScrollBar)
        bar.vertical, bar.handle, view.verticalScrollBar = true, Make(UI.Image, 0, 0, 0, 0, bar).transform, bar
        bar.handle:GetComponent(UI.Image).color = Color.New(1, 0, 0, 1)
        function Scrolled() return view.content.anchoredPosition.y + 800 end)");
    // Runs from 0 at the top of the list to 1800 at its end, as 2000 of content pass through a
    // view of 200.
    const auto scrolled = [&] { return Evaluate<float>("Scrolled()"); };
    // The content begins 1800 below the view, so y 20 is 1820 within it, and 1820 / 50 gives row
    // 36.
    Click(50, 20);
    EXPECT_EQ(Notes(), "row36");

    Press(50, 20);
    // Three steps of 20 scroll by 60; the sideways shift to 90 has no effect, since horizontal is
    // off.
    for (const float y : {40, 60, 80}) Move(90, y);
    EXPECT_NEAR(scrolled(), 60, 0.01);
    Lift(90, 100);
    RunFrames(300);
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(300), testing::Lt(700)));
    // The bar counts the other way, from 1 at the top to 0 at the end. The empty notes below show
    // that a drag does not click the row it began on.
    EXPECT_NEAR(Evaluate<float>("bar.value"), 1 - scrolled() / 1800, 1e-4);
    EXPECT_EQ(Notes(), "");
    Screenshot();

    Play("view.verticalNormalizedPosition = 1");
    Press(50, 150);
    Move(50, 50);
    // Pulled 100 past the top, the list follows by less than the pointer moves, and returns to 0
    // after the release.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(-60), testing::Lt(-30)));
    Lift(50, 50);
    RunFrames(60);
    EXPECT_NEAR(scrolled(), 0, 0.02);

    engine::Input::InjectWheel({0, -2});
    RunFrames();
    EXPECT_NEAR(scrolled(), 80, 0.02);
    // Halfway up the bar means a value of 0.5, and 0.5 * 1800 = 900.
    Click(220, 100);
    EXPECT_NEAR(scrolled(), 900, 0.1);

    // The listener destroys the view from within its own event, in mid-drag. The rest of the drag
    // and a click on the bar tied to the view must cope with its absence.
    Run("view.onValueChanged:AddListener(function() Engine.Object.DestroyNow(view.sceneObject) end)");
    Press(50, 20);
    Move(50, 60);
    Lift(50, 90);
    Click(220, 10);
}

TEST_F(UiControls, AnInputFieldEditsValidatesAndScrolls) {
    Start(R"(
        field = Make(UI.Image, 100, 100, 120, 60).sceneObject:AddComponent(UI.InputField)
        label, hint = Make(UI.Text, 5, 0, 110, 60, field), Make(UI.Text, 5, 0, 110, 60, field)
        label.color, hint.text = Color.New(0, 0, 0, 1), "name"
        field.textComponent, field.placeholder = label, hint
        field.onSubmit:AddListener(Note("submit"))
        field.onEditingEnded:AddListener(Note("end")))");
    // No field is being edited yet, so this text goes nowhere.
    Type("ignored");
    Click(110, 150);
    Type("a你好");
    // The caret steps back over the last character and deletes the middle one; b then goes in at
    // the caret, which gives "ab好".
    for (const Key key : {Key::Left, Key::Backspace}) Tap(key);
    Type("b");
    EXPECT_FALSE(Evaluate<bool>("hint.enabled"));
    Screenshot();
    Tap(Key::Enter);
    EXPECT_EQ(Notes(), "end=ab好 submit=ab好");

    // A click at the left edge puts the caret before the old text. The label is 110 wide and these
    // characters 20 each, so five fit, and it shows the five that end at the caret.
    Click(106, 150);
    Type("一二三四五六");
    EXPECT_EQ(Evaluate("label.text"), "二三四五六");
    Play("field.lineType = UI.InputField.LineType.MultiLine");
    Tap(Key::End);
    // With MultiLine, Enter breaks the line instead of submitting. The text wraps after five wide
    // characters into three lines, of which the label shows the last two, down to the caret.
    Tap(Key::Enter);
    Type("z");
    EXPECT_EQ(Evaluate("label.text"), "六ab好\nz");
    // Escape gives up the edits: the text reported is the one from before the click.
    Tap(Key::Escape);
    EXPECT_EQ(Notes(), "end=ab好");

    // The cases share one field, so settings last: the limit of 4 still holds in the third.
    // Decimal drops the x, the second point and the late minus. The validator gets character
    // codes: 98, the b, becomes 0 and is dropped, while 97 - 32 = 65 turns a into A.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"field.contentType = UI.InputField.ContentType.Decimal", "-1x.5.-", "-1.5"},
        {"field.contentType = UI.InputField.ContentType.Password  field.characterLimit = 4", "secret",
         "****"},
        {"field.contentType = UI.InputField.ContentType.Standard\n"
         "field.onValidateInput = function(_, index, unit) return unit == 98 and 0 or unit - 32 end",
         "abc", "AC"},
    };
    for (const auto& [setting, typed, shown] : cases) {
        Play(setting + std::string(" field.text = ''  field:BeginEditing()"));
        Type(typed);
        EXPECT_EQ(Evaluate("label.text"), shown);
    }
    Run("field.onValueChanged:AddListener(function() Engine.Object.DestroyNow(field.sceneObject) end)");
    // The c changes the value, so the field is destroyed from within its own event, and the d
    // arrives with no field left.
    Type("cd");
}

}  // namespace
}  // namespace Telvar::test
