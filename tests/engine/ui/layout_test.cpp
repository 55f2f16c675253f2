/*
 * Checks pixel rectangles, line breaks, meshes and draw calls of a UI under one canvas on a 400 by
 * 300 screen. Elements come from JSON through Load or singly from Add. Layout and meshes are
 * brought up to date as frames run, so each check of a box or a mesh follows a RunFrames. Box
 * writes an element's world corners as the text that the expectations use.
 */
#include "base/error.h"
#include "base/text.h"
#include "engine/device/screen.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rebuild.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using namespace engine::ui;

class UiLayout : public EngineTest {
protected:
    UiLayout() { Screen::SetResolution(400, 300); }

    /// A child of the canvas.
    Ref<SceneObject> Load(const std::string& members) {
        // The members follow the name inside one JSON object, so the text must hold at least one
        // member and no braces of its own.
        const JsonNode node = JsonNode::Parse(R"({"name": "panel", )" + members + "}", "panel.prefab");
        const Ref<SceneObject> object =
            TreeBuilder::ReadTemplate(node, nullptr)->CloneUnder(&canvas->Owner());
        RunFrames();
        return object;
    }

    template <class T>
    Ref<T> Add() {
        return SceneObject::Create("element", &canvas->Owner())->AddComponent<T>();
    }

    /// "left bottom width height", in pixels.
    static std::string Box(const Ref<SceneObject>& object) {
        const auto corners = RectTransform::Of(*object)->WorldCorners();
        const Vector3 size = corners[2] - corners[0];
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", corners[0].x, corners[0].y, size.x, size.y);
    }

    Ref<Canvas> canvas = SceneObject::Create("canvas")->AddComponent<Canvas>();
};

TEST_F(UiLayout, RectanglesFollowTheirAnchorsAndTheScaler) {
    // Stretched along the top edge: 400 - 20 leaves 380, centred, so it starts at 10; the bottom
    // is 300 - 5 - 40 = 255.
    const auto bar =
        Load(R"("components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
        "pivot": [0.5, 1], "sizeDelta": [-20, 40], "anchoredPosition": [0, -5]}])");
    EXPECT_EQ(Box(bar), "10 255 380 40");

    Screen::SetResolution(800, 600);
    RunFrames();
    EXPECT_EQ(Box(bar), "10 555 780 40");

    // At twice the reference resolution a unit covers two pixels, so the bottom is 600 - 2 * 45 =
    // 510.
    const auto scaler = canvas->Owner().AddComponent<CanvasScaler>();
    scaler->scaleWithScreen = true;
    scaler->referenceResolution = {400, 300};
    RunFrames();
    EXPECT_EQ(Box(bar), "20 510 760 80");

    RectTransform& rectangle = *RectTransform::Of(*bar);
    // Local zero is the canvas centre, 150 units below the top edge that the bar is anchored to.
    rectangle.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rectangle.AnchoredPosition(), Vector2(0, -150));
    EXPECT_THROW(rectangle.SetSizeDelta({NAN, 0}), ArgumentError);
    // These anchors times a canvas side of 300 units exceed the largest float, about 3.4e38, yet
    // the position must stay finite.
    rectangle.SetAnchors(Vector2(-1e38f), Vector2(1e38f));
    EXPECT_TRUE(IsFinite(rectangle.LocalPosition()));
}

TEST_F(UiLayout, AStackSharesOutItsRoomAndFollowsItsChildren) {
    // The padding reads left, bottom, right, top. Of 400 units, 5 + 15 go to padding and 20 to the
    // gaps, leaving 360. Preferred widths take 50 + 0 + 10, and the spare 300 is shared 1 to 3: b
    // gets 75, c gets 10 + 225.
    const auto row = Load(R"("components": [{"type": "RectTransform", "sizeDelta": [400, 300]},
        {"type": "StackLayout", "vertical": false, "spacing": 10, "padding": [5, 0, 15, 20], "controlWidth": true}],
      "children": [
        {"name": "a", "components": [{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 50}]},
        {"name": "b", "components": [{"type": "LayoutElement", "flexibleWidth": 1}]},
        {"name": "c", "components": [{"type": "LayoutElement", "flexibleWidth": 3, "preferredWidth": 10}]}])");
    EXPECT_EQ(Box(row->FindChild("a")), "5 180 50 100");
    EXPECT_EQ(Box(row->FindChild("b")), "65 180 75 100");
    EXPECT_EQ(Box(row->FindChild("c")), "150 180 235 100");

    // An inactive child takes neither room nor a gap, so c, now first, grows to 320 and a starts
    // at 5 + 320 + 10.
    row->FindChild("b")->SetActive(false);
    row->FindChild("c")->SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(Box(row->FindChild("a")), "335 180 50 100");

    DestroyNow(row->FindChild("c"));
    // The padding leaves 30 of the 50 units, so a shrinks below its preferred 50 but stays above
    // its minimum of 20.
    RectTransform::Of(*row)->SetLength(kHorizontal, 50);
    RunFrames();
    EXPECT_EQ(Box(row->FindChild("a")), "180 180 30 100");
}

TEST_F(UiLayout, NestedFittersSettleWithinOneFrame) {
    const auto column =
        Load(R"("components": [{"type": "StackLayout", "controlWidth": true, "controlHeight": true},
        {"type": "SizeFitter", "fitHeight": true}],
      "children": [
        {"name": "text", "components": [{"type": "Text", "text": "one"}]},
        {"name": "grid", "components": [{"type": "GridLayout", "cellSize": [30, 20], "spacing": [5, 5]}],
         "children": [{"name": "1", "components": [{"type": "Image"}]}, {"name": "2", "components": [{"type": "Image"}]},
                      {"name": "3", "components": [{"type": "Image"}]}, {"name": "4", "components": [{"type": "Image"}]}]}])");
    const auto text = column->GetComponentInChildren<Text>();
    const float line = text->PreferredHeight();
    // Three cells and two gaps take 100 units, so the fourth cell opens a second row, centred at
    // 15 and -(20 + 5 + 10). The two rows are 20 + 5 + 20 = 45 high.
    EXPECT_EQ(RectTransform::Of(*column)->Size().y, line + 45);
    EXPECT_EQ(RectTransform::Of(*column->FindChild("grid/4"))->AnchoredPosition(), Vector2(15, -35));

    // The wrapped height depends on the width the column hands down, so widths must settle before
    // heights, within this one frame.
    text->SetText("several words, wrapped");
    RunFrames();
    EXPECT_EQ(RectTransform::Of(*column)->Size().y, 3 * line + 45);
}

TEST_F(UiLayout, LinesBreakAtSpacesAndBetweenChineseCharacters) {
    // A trailing newline opens one more, empty line. The full-width comma may not start a line, so
    // the character before it moves down with it. An unbroken word splits between letters, and
    // even a negative width keeps one character on each line.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"one two three", 80, "one two |three"},
        {"a\n\nb\n", 80, "a\n|\n|b\n|"},
        {"你好世界你好", 80, "你好世界|你好"},
        {"你好世界，好", 80, "你好世|界，好"},
        {"mmmmmm", 60, "mmm|mmm"},
        {"ab", -5, "a|b"},
    };
    for (const auto& [text, width, expected] : cases) {
        const std::u32string characters = ToUtf32(text);
        const TextLayout layout(characters, {}, width);
        std::vector<std::string> lines;
        for (const auto& line : layout.Lines())
            lines.push_back(ToUtf8(characters.substr(line.begin, line.end - line.begin)));
        EXPECT_EQ(Join(lines, "|"), expected);
    }
}

TEST_F(UiLayout, EveryCharacterHasAQuadEvenWhenTheSheetOverflows) {
    const auto small = Add<Text>(), large = Add<Text>();
    // Five characters: the space, the line break and the invalid last byte get four vertices too.
    small->SetText("a \n😀\xff");
    RunFrames();
    EXPECT_EQ(small->BuiltMesh().VertexCount(), 5 * 4);
    const Ref<Texture> first = small->MainTexture();

    std::u32string many;
    for (char32_t character = U'一'; many.size() < 400; ++character) many += character;
    large->SetText(ToUtf8(many));
    large->SetFontSize(100000);
    RunFrames();
    EXPECT_EQ(large->BuiltMesh().VertexCount(), 400 * 4);
    EXPECT_NE(large->MainTexture(), first);
    EXPECT_EQ(small->MainTexture(), first);
    // Rules out a null texture, with which the comparisons above would prove little.
    EXPECT_TRUE(first);
}

TEST_F(UiLayout, ACanvasRebuildsOnlyWhatChangedAndMergesNeighbours) {
    const auto sheet = MakeRef<Texture2D>(8, 8);
    const auto left = Add<Image>(), right = Add<Image>();
    left->SetSprite(MakeRef<Sprite>(sheet, Rect{0, 0, 4, 4}));
    right->SetSprite(MakeRef<Sprite>(sheet, Rect{4, 4, 4, 4}));
    const auto label = Add<Text>();
    label->SetText("one");
    Add<Text>()->SetText("二");
    RunFrames();
    EXPECT_EQ(canvas->Batch().DrawCallCount(), 2);

    // Setting the same text again and moving an object outside the canvas must leave these counts
    // as they are.
    RebuildCounts expected = rebuildCounts;
    label->SetText("one");
    SceneObject::Create("stone")->GetTransform().SetPosition({1, 2, 3});
    RunFrames(3);
    EXPECT_EQ(rebuildCounts, expected);

    // Moving left and reordering need the canvas rebuilt but no mesh; the colour rebuilds one
    // mesh. The order becomes image, text, image, text, so no neighbours share a texture and the
    // draw calls rise from 2 to 4.
    left->Rectangle().SetAnchoredPosition({5, 5});
    right->SetColor(kBlack);
    label->Owner().SetSiblingIndex(1);
    RunFrames(3);
    ++expected.canvases;
    ++expected.meshes;
    EXPECT_EQ(rebuildCounts, expected);
    EXPECT_EQ(canvas->Batch().DrawCallCount(), 4);
}

}  // namespace
}  // namespace Telvar::test
