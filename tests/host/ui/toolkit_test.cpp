/*
 * Drives the interface components through simulated presses, lifts and frames, and compares what
 * their callbacks noted with the expected order. One fixture begins with two buttons as the script
 * globals a and b; the other turns a list of component JSON into an object under the canvas. Start
 * comes first, because the later scripts and Load rely on the canvas and on the helpers Make and
 * Note. Notes empties its record when read, so an expectation covers what was noted since the last
 * reading.
 */
#include "engine/scene/tree_builder.h"
#include "engine/ui/canvas.h"
#include "host/ui/text_mesh_effects.h"
#include "support/ui_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

class UiButtons : public UiTest {
protected:
    /// Two buttons: a at x = 150, and b at x = 250.
    UiButtons() {
        // Make takes a left and a lower edge here: a spans x 100 to 190 and b 200 to 290, both up
        // to y = 90, so clicks at (150, 40) and (250, 40) hit one button each.
        Start(R"(
            MyButton = Telvar.MyButton
            for i, name in ipairs{"a", "b"} do
                local button = Make(UI.Image, i * 100, 0, 90, 90).sceneObject:AddComponent(MyButton)
                button.name, button.clickAction, button.guideClickAction = name, Note(name), Note(name .. ".guided")
                _G[name] = button
            end)");
    }
};

class UiToolkit : public UiTest {
protected:
    // Wraps the component list in an object named loaded, reads it as a template and returns a
    // clone under the canvas. The original is gone when the caller gets the result, so a reference
    // that the JSON makes to loaded has to lead to the clone.
    static Ref<SceneObject> Load(const std::string& components) {
        const std::string text = R"({"name": "loaded", "components": [)" + components + "]}";
        const auto original = TreeBuilder::ReadTemplate(JsonNode::Parse(text, "test.prefab"), nullptr);
        const auto copy = original->CloneUnder(SceneObject::Find("UI/Canvas").Get());
        DestroyNow(original);  // It may refer to itself.
        return copy;
    }
};

TEST_F(UiButtons, APressScalesAndReportsInOrder) {
    // The click note carries the position only while isRealClick is true, so click=150 proves both
    // the flag and the event. The hook is noted twice, after the release and again after the
    // click.
    Run(R"(a.pointDownAction, a.guideUpAction, a.pointUpAction = Note("down"), Note("guideUp"), Note("up")
           a.clickAction = function(e) Note("click")(a.isRealClick and e.position.x) end
           a.onClick:AddListener(Note("own"))
           Common.CheckSmartGuide = function(transform) Note("hook")(transform.name) end)");
    Press(150, 40);
    EXPECT_FLOAT_EQ(Evaluate<float>("a.transform.localScale.x"), 1.1f);
    Lift(150, 40);
    EXPECT_FLOAT_EQ(Evaluate<float>("a.transform.localScale.x"), 1);
    EXPECT_EQ(Notes(), "down guideUp up hook=a own click=150 hook=a");

    // b still has the clickAction from the fixture; only the flag keeps it silent.
    Run("b.interactable = false");
    Click(250, 40);
    EXPECT_EQ(Notes(), "");
}

TEST_F(UiButtons, TheGuideLetsItsTargetThroughOnce) {
    Run("MyButton.SetGuideState(true)  MyButton.SetTargetButtonName('a')  b.pointUpAction = Note('b.up')");
    // Three of the four clicks hit a, yet only two pairs of notes come out. The click on b leaves
    // no note, not even from its pointUpAction.
    for (const float x : {150, 150, 250, 150}) Click(x, 40);
    EXPECT_EQ(Notes(), "a a.guided a a.guided");
    // The press had enlarged b, and because its release was withheld, the scale was not set back
    // to 1.
    EXPECT_FLOAT_EQ(Evaluate<float>("b.transform.localScale.x"), 1.1f);

    Run("a.bIsGuideClick = true  MyButton.InitializeClikCount()");
    for (const float x : {150, 150}) Click(x, 40);
    EXPECT_EQ(Notes(), "a a.guided a");

    // With this value in place of a button's name, the release of b gets through but its click
    // does not.
    Run("MyButton.SetTargetButtonName(MyButton.EVERY_EVENT)");
    Click(250, 40);
    EXPECT_EQ(Notes(), "b.up");
}

TEST_F(UiButtons, FollowGatesVetoUntilTheScriptsRestart) {
    // The gates veto by their result: 0 from FollowUpAction holds back the up callback, while 2
    // from FollowClickAction lets the click pass. Neither has an effect until
    // SetFollowingState(true), so the first click notes down, up and a, and the second only down
    // and a.
    Run(R"(a.pointDownAction, a.pointUpAction = Note("down"), Note("up")
           MyButton.FollowUpAction = function() return 0 end
           MyButton.FollowClickAction = MyButton.FollowCheck(function() return 2 end))");
    Click(150, 40);
    Run("MyButton.SetFollowingState(true)");
    Click(150, 40);
    EXPECT_EQ(Notes(), "down up a down a");

    // The objects outlive the restart but the script globals do not, which is why the button is
    // looked up by name. Its old callbacks, the gates and the following state are gone too: just
    // the newly set up callback is noted.
    Restart();
    Run("Engine.SceneObject.Find('a'):GetComponent(Telvar.MyButton).pointUpAction = Note('up')");
    Click(150, 40);
    EXPECT_EQ(Notes(), "up");
}

TEST_F(UiButtons, APressThatIsCutShortIsReleasedOnce) {
    Run("a.pointUpAction = Note('up')");
    Press(150, 40);
    // Losing the focus releases the button at once. The real lift that follows must not report a
    // second time.
    Application::SetFocused(false);
    EXPECT_EQ(Notes(), "up");
    Application::SetFocused(true);
    Lift(150, 40);
    EXPECT_EQ(Notes(), "");

    Press(150, 40);
    // Switching the object off ends the press even though it is on again before the pointer is
    // lifted, and the lift itself happens away from the button.
    Run("a.sceneObject.active = false  a.sceneObject.active = true");
    Lift(10, 10);
    EXPECT_EQ(Notes(), "up");
}

TEST_F(UiButtons, CallbacksMayFailOrDestroyTheirButton) {
    Run("a.clickAction = function() error('broken') end");
    Click(150, 40);
    EXPECT_THAT(TakeErrors(), HasSubstr("broken"));
    // The flag has to be taken back even when the callback throws, or later code would still see a
    // real click.
    EXPECT_FALSE(Evaluate<bool>("a.isRealClick"));

    Run("Common.CheckSmartGuide = Note('hook')  MyButton.SetGuideState(true)  "
        "MyButton.SetTargetButtonName('c')");
    // Each round puts a clone of b in the same place, makes it the guide's target by its name c,
    // and lets one of its callbacks destroy it in the middle of the click. The steps that follow
    // that callback must cope with a dead button.
    for (const std::string action : {"pointDownAction", "guideUpAction", "pointUpAction", "clickAction"}) {
        Play("c = Engine.Object.Clone(b.sceneObject, canvas):GetComponent(MyButton)  c.name = 'c'  c." +
             action + " = function() Engine.Object.DestroyNow(c.sceneObject) end");
        Click(250, 40);
        EXPECT_FALSE(Evaluate<bool>("Engine.Object.IsAlive(c)")) << action;
    }
    Run("MyButton.SetGuideState(false)");
    Click(250, 40);
    // b has no pointUpAction, and the hook is noted once, after the click.
    EXPECT_EQ(Notes(), "b hook");
}

TEST_F(UiToolkit, TheInputModuleReportsPressesAndTheirTimes) {
    Start(R"(
        Module = Telvar.MyInputModule
        module = Engine.EventSystem.EventSystem.current:GetComponent(Module)
        module.OnPressDownEvent = function(e) Note("down")(e.position.y) end
        module.OnPressUpEvent = Note("up"))");
    Press(5, 7);
    // A release time of 0 means that there has been no release so far.
    Run("assert(Module.LastPressDownTime == Engine.Time.realTime and Module.LastPressUpTime == 0)");
    Run("local list = module:GetTouchList()  assert(list.Count == 1 and list[0].position.x == 5)");
    Lift(5, 7);
    EXPECT_EQ(Notes(), "down=7 up");
    // Lets the clock move on, so that the times stamped by the loss of focus differ from those of
    // the press above.
    RunFrames();
    Application::SetFocused(false);
    // Both times are stamped although no pointer is down.
    Run("assert(Module.LastPressDownTime == Engine.Time.realTime and Module.LastPressUpTime == "
        "Engine.Time.realTime)");
    EXPECT_EQ(log.Count("Return to background or back game! state: False"), 1);
}

TEST_F(UiToolkit, AHiddenComponentIsWokenOnceToTakeACallback) {
    // Neither the panel nor the object inside it is active, so adding the button does not wake it.
    // Each switch in turn is off while a callback is set, which shows that one of them being off
    // is enough to prevent the waking. With both on, setting the callback wakes the button, and
    // both objects are inactive afterwards.
    Start(R"(
        local panel = Make(UI.Image, 0, 0, 10, 10)
        local inner = Make(UI.Image, 0, 0, 10, 10, panel).sceneObject
        panel.sceneObject.active, inner.active = false, false
        local button = inner:AddComponent(Telvar.MyButton)
        for _, switch in ipairs{"IsCheckActive", "IsCheckActiveInHierarchy"} do
            Common[switch] = false
            button.clickAction = Note("click")
            assert(not button.bAwake)
            Common[switch] = true
        end
        button.clickAction = Note("click")
        assert(button.bAwake and not inner.active and not panel.sceneObject.active)
        HelperFunc = {PlayUISound = Note("sound")})");
    Load(R"({"type": "PlayUISound", "id": 12})");
    RunFrames(2);
    EXPECT_EQ(Notes(), "sound=12");
}

TEST_F(UiToolkit, SpacingRestartsAfterALineFeedAndTheOutlineSurroundsIt) {
    Start();
    // Gives the text's mesh as plain triangles, six vertices to a character, after the given
    // effect has changed it.
    const auto meshWith = [](const std::string& effect) {
        std::vector<ui::Vertex> triangles;
        Load(R"({"type": "Text", "text": "a你\ncd"})" + effect)
            ->GetComponent<ui::Text>()
            ->BuiltMesh()
            .GetTriangles(triangles);
        return triangles;
    };
    const auto plain = meshWith("");
    const auto spaced = meshWith(R"(, {"type": "TextSpacing", "_textSpacing": 4})");
    const auto outlined = meshWith(R"(, {"type": "Outline8", "_textSpacing": 4, "effectDistance": [1, -2]})");
    // Five characters, with the line feed counted as one, give 30 vertices; eight shifted copies
    // and the text itself make nine times that.
    ASSERT_EQ(outlined.size(), 9 * 30u);
    // One entry per character: the spacing of 4 adds up along the line, the line feed still takes
    // 8, and c begins again at 0.
    const float shifts[] = {0, 4, 8, 0, 4};
    const Vector3 copies[] = {{-1, 2, 0}, {-1, 0, 0}, {-1, -2, 0}, {0, 2, 0}, {0, -2, 0},
                              {1, 2, 0},  {1, 0, 0},  {1, -2, 0},  {}};
    // Vertex 100, for example, is in copy 3, shifted by (0, 2), and is vertex 10 of the text, so
    // it belongs to the second character and has moved 4 to the right.
    for (std::size_t i = 0; i < outlined.size(); ++i) {
        EXPECT_THAT(spaced[i % 30].position, IsNear(plain[i % 30].position + kRight * shifts[i % 30 / 6]));
        EXPECT_THAT(outlined[i].position, IsNear(spaced[i % 30].position + copies[i / 30]));
        // The unshifted text keeps its white and comes last, after the copies that surround it.
        EXPECT_EQ(outlined[i].color == kWhite, i / 30 == 8);
    }
    // The list is separate from the stream: each starts with the 6 vertices of one quad and ends
    // with 54. Were they shared, the second call would multiply the 54 again.
    Run(R"(local stream, outline = UI.VertexStream.New(), canvas:GetComponentInChildren(Outline8)
           stream:AddQuad(Engine.Rect.New(0, 0, 1, 1), Color.New(1, 1, 1, 1))
           local list = stream:GetTriangles()
           outline:ModifyVertices(list)
           outline:ModifyMesh(stream)
           assert(list.Count == 54 and stream.vertexCount == 54))");
}

TEST_F(UiToolkit, TheTypewriterRevealsAndThenReports) {
    Start(R"(
        text = Make(MyText, 0, 0, 100, 100)
        text.text = "a你"
        writer = text.sceneObject:AddComponent(TypewriterEffect)
        writer.charsPerSecond, writer.callback, text.OnTextChange = 30, Note("callback"), Note("text"))");
    Run("writer.myEvent:AddListener(Note('event'))");
    RunFrames(20);
    // The repeats depend on the frame time, hence the pattern. The text grows by whole characters,
    // so the three bytes of the second one are never split, and it is set once more between the
    // callback and the event.
    EXPECT_THAT(Notes(), testing::MatchesRegex("(text= )+(text=a )+(text=a你 )+callback text=a你 event"));

    Run(R"(text.OnTextChange, text.text = nil, "xy"
           writer.callback = function() error("broken") end
           writer.myEvent:AddListener(error)
           writer:OnStart())");
    RunFrames(20);
    // A failing callback is called once, not again in each later frame, and the full text still
    // stands.
    EXPECT_EQ(log.Count("broken"), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("TypewriterEffect error!"));
    EXPECT_EQ(Evaluate("text.text"), "xy");
}

TEST_F(UiToolkit, AnElementIsPlacedBesideItsTarget) {
    Start(R"(
        aligning = Make(Telvar.UIWrapAutoAligning, 0, 0, 20, 10)
        aligning.TargetTrans, aligning.offsetX, aligning.offsetY = Make(UI.Image, 200, 150, 100, 50).transform, 3, 1)");
    // Measured from the middle of the screen, the target spans 0 to 100 by 0 to 50. For direction
    // 1 the element's right edge is 3 left of it, so its centre is at -3 - 10 = -13, and its top
    // is 1 above the target's, at 50 + 1 - 5 = 46.
    const Vector3 expected[] = {{0, 0, 0}, {-13, 46, 0}, {113, 46, 0}, {7, 56, 0}, {13, -4, 0}};
    for (int direction = 0; direction < 5; ++direction) {
        Play(fmt::format("aligning.Direction = Telvar.UIWrapAutoAligning.eDirection.IntToEnum({})",
                         direction));
        EXPECT_THAT(Evaluate<Vector3>("aligning.transform.position"), IsNear(expected[direction]));
    }
}

TEST_F(UiToolkit, AFollowerShowsOnceItIsOnItsTarget) {
    Start(R"(
        target, follower = Make(UI.Image, 250, 200, 100, 40).transform, Make(Telvar.UIWrapUpdatePos, 0, 0, 20, 10)
        group = follower.sceneObject:AddComponent(Engine.CanvasGroup)
        follower:SetTarget(canvas, target)
        assert(group.alpha == 0))");
    // Settings carry over from step to step. The target's centre is (100, 70); SetCenter adds half
    // its height, 20. The quadrant then shifts the follower by half of both sizes, 60 and 25,
    // which from (100, 90) gives (40, 65). With the target at (-100, -100) both shifts change
    // sign: (-100 + 60, -80 + 25).
    const std::pair<const char*, Vector3> steps[] = {
        {"assert(group.alpha == 1)", {100, 70, 0}},
        {"follower:SetCenter(true)", {100, 90, 0}},
        {"follower:SetbIsUseQuadrant(true)", {40, 65, 0}},
        {"target.localPosition = Vector3.New(0, 70, 0)", {-60, 115, 0}},
        {"follower.mbIsMove = true  target.localPosition = Vector3.New(-100, -100, 0)", {-40, -55, 0}},
    };
    for (const auto& [script, position] : steps) {
        Run(script);
        RunFrames(150);
        EXPECT_THAT(Evaluate<Vector3>("follower.transform.localPosition"), IsNear(position)) << script;
    }
}

TEST_F(UiToolkit, FittingFollowsTheContentAndATemplatesEventHearsOfSizes) {
    Start(R"(
        fit = Make(FitContentSize, 0, 0, 1, 1)
        element = fit.sceneObject:AddComponent(UI.LayoutElement)
        fit.content, fit.offsetWidth, fit.useUpdate = Make(Engine.RectTransform, 0, 0, 50, 50), 4, false
        Make(UI.Image, 40, -10, 30, 30, fit.content)
        Make(UI.Image, 500, 500, 30, 30, fit.content).sceneObject.active = false)");
    // The content's own box, 0 to 50, is joined with the active child's, 40 to 70 across and -10
    // to 20 up. That makes 70 by 60, and the offset of 4 widens it to 74. The inactive child at
    // 500 does not count.
    Run("assert(fit.transform.sizeDelta.x == 74 and fit.fitHeight == 60 and element.preferredWidth == 74)");

    SetGlobal("watched", Load(R"({"type": "Text"}, {"type": "TypewriterEffect", "enabled": false},
        {"type": "DimensionsChange", "callback": {"calls": [{"target": {"object": "loaded"}, "message": "OnCallback"}]}})"));
    Play(
        "watched:GetComponent(TypewriterEffect).callback = Note('resized')  "
        "watched.transform.anchoredPosition = V2(1, 1)");
    // Moving the object is no change of size, so the event stays quiet.
    EXPECT_EQ(Notes(), "");
    Play("watched.transform.sizeDelta = V2(1, 1)");
    EXPECT_EQ(Notes(), "resized");
}

TEST_F(UiToolkit, TheAdjustorMatchesTheTighterSide) {
    Start();
    // The ratios are 1.778, 1.333 and 1.775. The loaded match of 0.5 is none of the expected
    // values, so a result of 0 or 1 must come from the adjustor.
    for (const auto& [width, height, match] : {std::tuple(1920, 1080, 1), {1024, 768, 0}, {1136, 640, 1}}) {
        Screen::SetResolution(width, height);
        const auto object = Load(R"({"type": "CanvasScaler", "match": 0.5}, {"type": "UICanvasAdjustor"})");
        EXPECT_EQ(object->GetComponent<ui::CanvasScaler>()->match, match);
    }
}

}  // namespace
}  // namespace Telvar::test
