/*
 * Puts scrolling lists, stacks, a grouped menu, wiped glass, sprite animation, particles and start
 * logos through their paces, and judges them by positions, callback notes and pixels. Most
 * fixtures build on one that starts the canvas with a set of script helpers, adds their own
 * content and then drives it with the pointer. The logos run the whole game as a command instead
 * and examine its last frame. Screen coordinates have y pointing up, so the top of the usual view
 * is at y = 250 and a depth inside it is subtracted from there.
 */
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "host/ui/ui_particles.h"
#include "support/command_test.h"
#include "support/ui_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using testing::HasSubstr;

// The encoded bytes of a picture in one colour, ready to be written as an asset.
std::string Png(const Color& color, int width = 8, int height = 8) {
    const auto texture = MakeRef<Texture2D>(width, height);
    std::ranges::fill(texture->Pixels(), Color32::From(color));
    return std::string(AsText(texture->EncodePng()));
}

class Widgets : public UiTest {
protected:
    /// Adds to the helpers:
    ///
    ///     Hang(class, width, height, parent)  a component that hangs from its parent's top left corner
    ///     Row(width, height, parent)          an image with a label, likewise
    ///     View(class)                         that content in `view`, which is 200 by 200 at (100, 50)
    ///     Tops(parent)                        how far below it each active child lies
    void StartWith(std::string_view script) {
        // Row is already a child when its colour is chosen, so the first, third and fifth rows
        // have a green of 0.45 and the others 0.3; pixel checks tell rows apart by this. View puts
        // the pivot of both the view and a vertical list at the top, so that scrolling down by n
        // shows as an anchored y of n, and it turns inertia off so that a drag ends where the
        // pointer does. Tops writes 0 - y because a plain minus could print a negative zero.
        Start(R"(
            function Hang(class, width, height, parent)
                local component = Make(class, 0, 0, width, height, parent)
                local rect, corner = component.transform, V2(0, 1)
                rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition = corner, corner, corner, V2(0, 0)
                return component
            end
            function Row(width, height, parent)
                local row = Hang(UI.Image, width, height, parent)
                row.color = Color.New(0.2, 0.3 + parent.transform.childCount % 2 * 0.15, 0.6, 1)
                Hang(UI.Text, width, height, row).text = "row"
                return row
            end
            function Label(object) return object.transform:GetChild(0):GetComponent(UI.Text) end
            function View(class, horizontal)
                view = Make(UI.Image, 100, 50, 200, 200).sceneObject:AddComponent(UI.ScrollView)
                view.sceneObject:AddComponent(UI.Mask)
                view.transform.pivot, view.transform.anchoredPosition = V2(0.5, 1), V2(200, 250)
                view.horizontal, view.vertical, view.inertia = horizontal, not horizontal, false
                local content = Hang(class, 200, 200, view)
                local rect, edge = content.transform, horizontal and V2(0, 0.5) or V2(0.5, 1)
                rect.anchorMin, rect.anchorMax, rect.pivot = edge, edge, edge
                return content
            end
            function Tops(parent)
                local tops = {}
                for i = 0, parent.transform.childCount - 1 do
                    local child = parent.transform:GetChild(i)
                    tops[i + 1] = child.sceneObject.active and 0 - child.localPosition.y or "-"
                end
                return table.concat(tops, " ")
            end
            function Height(element) return element.transform.sizeDelta.y end)");
        Play(script);
    }

    /// Through the middle of the view, in steps of ten pixels.
    static void Drag(Vector2 way) {
        // Half the way lies on each side of the middle: for (0, 160) the pointer goes from (200,
        // 70) to (200, 230) in 16 moves. A way shorter than ten pixels would be a press and a lift
        // without moves between them.
        const Vector2 from = Vector2(200, 150) - way / 2.0f;
        Press(from.x, from.y);
        const int steps = static_cast<int>(glm::length(way) / 10);
        for (int i = 1; i <= steps; ++i) Move(from.x + way.x * i / steps, from.y + way.y * i / steps);
        Lift(from.x + way.x, from.y + way.y);
    }
};

class ScrollList : public Widgets {
protected:
    /// Six items of 50, which note the entries that they are filled with.
    void StartList(int count, bool horizontal = false) {
        // The view shows four items of 50 at a time, so a pool of six leaves two to be reused.
        // Each fill is noted as slot:entry, with the flags after an exclamation mark unless they
        // are 0.
        StartWith(fmt::format("list = View(Telvar.UIWrapContent, {})", horizontal));
        Play(R"(for i = 1, 6 do Row(50, 50, list) end
                function Fill(go, slot, entry, flags)
                    Label(go).text = tostring(entry)
                    notes[#notes + 1] = slot .. ":" .. entry .. (flags ~= 0 and "!" .. flags or "")
                end
                list.itemSize, list.onInitializeItem = 50, Fill
                list.onScrollToBegin, list.onScrollToEnd = Note("begin"), Note("end")
                list:SetCount()" +
             std::to_string(count) + ")");
    }
};

TEST_F(ScrollList, DraggingRecyclesThePoolAndReportsEachEndOnce) {
    StartList(10);
    EXPECT_EQ(Notes(), "0:0 1:1 2:2 3:3 4:4 5:5");
    // Ten entries of 50 make 500. Indices run downwards from 0, so the last entry has index -9.
    EXPECT_EQ(Evaluate("Height(list) .. ' ' .. list.minIndex .. ' ' .. list.maxIndex"), "500 -9 0");

    // Slots 0 and 1 leave at the top and come back as entries 6 and 7.
    Drag({0, 160});
    EXPECT_EQ(Notes(), "0:6 1:7");
    // About 160 to 360 is now in view. Slot 2 still holds entry 2, which ends at 150, so it is
    // hidden.
    EXPECT_EQ(Evaluate("Tops(list)"), "300 350 - 150 200 250");
    const auto picture = Screenshot();
    // Ten pixels below the top of the view lies entry 3 in the fourth slot, an even row with a
    // green of 0.3.
    EXPECT_THAT(picture->GetPixel(220, 240), LooksLike({0.2f, 0.3f, 0.6f, 1}));

    // Together with the first drag this is 340, more than the 300 that content of 500 can move in
    // a view of 200. The frames give the list time to come back to its limit.
    Drag({0, 180});
    RunFrames(40);
    EXPECT_EQ(Notes(), "2:8 3:9 end");
    for (int i = 0; i < 2; ++i) Drag({0, -180});
    RunFrames(40);
    EXPECT_EQ(Notes(), "3:3 2:2 1:1 0:0 begin");
}

TEST_F(ScrollList, AHorizontalListBeginsAtItsEndEvent) {
    StartList(20, true);
    // The end event comes at the start, before the list has moved.
    EXPECT_EQ(Notes(), "0:0 1:1 2:2 3:3 4:4 5:5 end");
    Drag({-160, 0});
    EXPECT_EQ(Notes(), "0:6 1:7");
    Screenshot();
    Run("list:MoveByParent(3)");
    // Slots keep their order and advance by three entries each: slot 2 goes from entry 2 to 5, and
    // slot 0 from 6 to 9.
    EXPECT_EQ(Notes(), "0:9 1:10 2:5 3:6 4:7 5:8");
}

TEST_F(ScrollList, JumpsAndRefreshes) {
    StartList(50);
    Notes();
    // Each step is a script, the fills it must cause and the scroll position after it. Move(2.5)
    // scrolls by 2.5 * 50 = 125, where entry 2 is the first in view. From entry 46 of 50 only four
    // are left to fill, and with a count of 47 only one. Sort fills from entry 0 again but leaves
    // the scroll position alone.
    const std::array<const char*, 3> kSteps[] = {
        {"list:Move(2.5)", "0:2 1:3 2:4 3:5 4:6 5:7", "125"},
        {"list:UpdateAllItem(7)", "0:2!7 1:3!7 2:4!7 3:5!7 4:6!7 5:7!7", "125"},
        {"list:MoveByParent(46)", "0:46 1:47 2:48 3:49", "2300"},
        {"list:SetCount(47) list:UpdateAllItem()", "0:46", "2300"},
        {"list:Sort()", "0:0 1:1 2:2 3:3 4:4 5:5", "2300"},
        {"list:SetCount(1) list:ResetPosition()", "0:0", "0"},
    };
    for (const auto& [script, filled, scrolled] : kSteps) {
        Run(script);
        EXPECT_EQ(Notes(), filled) << script;
        EXPECT_EQ(Evaluate("tostring(list.transform.anchoredPosition.y)"), scrolled) << script;
    }
    Drag({0, 100});
    // One item of 50 would be shorter than the view, so the height is set to 201, one more than
    // the view's 200.
    EXPECT_EQ(Evaluate("Height(list) .. ' ' .. Tops(list)"), "201 0 - - - - -");
    Play("list:SetCount(0)");
    EXPECT_EQ(Evaluate("Tops(list)"), "- - - - - -");
}

TEST_F(ScrollList, KeepsItsEntriesInOrderWhereFloatsAreCoarse) {
    // Entry 990,000 lies at 49.5 million, where neighbouring floats are 4 apart. Positions
    // compared without allowing for that could skip or repeat an entry.
    StartList(1'000'000);
    Play("list:MoveByParent(990000)");
    Run("shown = {} list.onInitializeItem = function(_, _, entry) shown[#shown + 1] = entry end");
    // Each step of 24 is a multiple of 4, so it is exact here, and less than one item. 200 steps
    // make 4800, or 96 entries, hence the check for more than 90 below.
    for (int i = 0; i < 200; ++i)
        Play("list.transform.anchoredPosition = list.transform.anchoredPosition + V2(0, 24)");
    Run("assert(#shown > 90) for i = 2, #shown do assert(shown[i] == shown[i - 1] + 1, table.concat(shown, ' "
        "')) end");
}

TEST_F(ScrollList, SurvivesItsScripts) {
    StartList(50);
    EXPECT_THAT(ErrorOf("list.itemSize = 0 list:SetCount(50)"), HasSubstr("must be above 0"));
    // This list has no scroll view above it: it must log that and go on.
    Play("list.itemSize = 50 Make(Telvar.UIWrapContent, 0, 0, 1, 1):SetCount(3)");
    EXPECT_EQ(TakeErrors(), "mScroll == null\n");

    Play("list.onInitializeItem = function() error('bad fill') end");
    Drag({0, 100});
    EXPECT_THAT(TakeErrors(), HasSubstr("bad fill"));

    // The fill callback changes the list that is calling it: it shortens it, destroys the item
    // being filled, or destroys the list. The last one has to stay last, as no list is left to
    // drag after it.
    for (const char* mischief : {"list:SetCount(40)", "Engine.Object.DestroyNow(go) list:CacheChild()",
                                 "Engine.Object.DestroyNow(list.sceneObject)"}) {
        Play(fmt::format("ran = false list.onInitializeItem = function(go) ran = true {} end", mischief));
        Drag({0, 100});
        // Without this check, a drag that filled nothing would pass unnoticed.
        EXPECT_TRUE(Evaluate<bool>("ran")) << mischief;
    }
}

TEST_F(Widgets, AStackGivesEachItemTheRoomOfItsTexts) {
    // Entry n gets n lines and a last one, so the three rows need one, two and three lines. The
    // first row also has a second text, which stands beside the label and must not add to the
    // height.
    StartWith(R"(
        stack = View(Telvar.UIWrapAutoContent)
        rows = {Row(180, 1, stack), Row(180, 1, stack), Row(180, 500, stack)}
        Hang(UI.Text, 60, 1, rows[1]).text = "      beside"
        stack.itemSize, stack.nodeSize, stack.topHegight = 70, 4, 2
        stack.onInitializeItem = function(go, slot, entry) Label(go).text = ("line\n"):rep(entry) .. "last" end
        rows[1].transform:GetChild(1):GetComponent(UI.Text).wrap = false
        stack:InitWrapAutoContent()
        Label(rows[3]).transform.sizeDelta = V2(180, 1)
        stack:Sort()
        stack:Sort())");
    // The expected heights come from the texts' own preferred heights, so they hold for whatever
    // font is in use.
    const float one = Evaluate<float>("Label(rows[1]).preferredHeight") + 22;
    const float two = Evaluate<float>("Label(rows[2]).preferredHeight") + 22;
    const float three = Evaluate<float>("Label(rows[3]).preferredHeight") + 22;
    // Each row begins below the ones before it with a gap of 4. Three rows have two gaps, which is
    // the 8 in the total height.
    EXPECT_EQ(Evaluate("Tops(stack)"), fmt::format("0 {} {}", one + 4, one + two + 8));
    EXPECT_EQ(Evaluate<float>("Height(rows[3])"), three);
    EXPECT_EQ(Evaluate<float>("Height(stack)"), one + two + three + 8);
    Screenshot();

    Run("rows[1].transform.sizeDelta = V2(180, 300) stack:InitWrapAutoContent()");
    // Initialising again puts a row that had been stretched to 300 back to itemSize.
    EXPECT_EQ(Evaluate<float>("Height(rows[1])"), 70);
    Run("stack.onInitializeItem = function() Engine.Object.DestroyNow(stack.sceneObject) end stack:Sort()");
}

TEST_F(Widgets, ABlockCountsEqualTextsOnce) {
    // After InitSize the block is as high as one short and one tall text: b is as high as a and
    // adds nothing, and neither does the empty text. ResetSize goes by the lowest edge instead.
    // With the tall text moved down by 150, the block reaches 150 plus that text's height.
    StartWith(R"(
        block = Hang(Telvar.UIWrapCaculateHeight, 100, 900)
        for _, words in ipairs{"a", "b", "", "c\nd"} do Hang(UI.Text, 100, 500, block).text = words end
        short, tall = Label(block), block.transform:GetChild(3):GetComponent(UI.Text)
        block:InitSize()
        assert(Height(tall) == tall.preferredHeight and Height(block) == Height(short) + Height(tall))
        block:ResetSize()
        assert(Height(tall) == tall.preferredHeight + 5 and Height(block) == 100)
        tall.transform.anchoredPosition = V2(0, -150)
        block:ResetSize()
        assert(Height(block) == 150 + Height(tall)))");
}

class GroupedMenu : public Widgets {
protected:
    /// Headers of 30 with gaps of 10, in a view of 200. The groups have 2, 4 and no items of 25.
    ///
    ///     Menu(view, header, item, counts)  a menu of groups of `counts` items, with group 1 open at the
    ///     start
    GroupedMenu() {
        // Each header is named after its key, by which the menu finds its group. The items lie in
        // a box inside a mask that starts at no size, so a closed group is cut off entirely. The
        // globals menu, nodes and boxes belong to the menu made last.
        StartWith(R"(
            function Menu(view, header, item, counts)
                local window = Make(UI.Image, 100, 50, 200, view)
                window.sceneObject:AddComponent(UI.Mask)
                menu, nodes, boxes = Hang(Telvar.UIGroupMenu, 200, 0, window), {}, {}
                window.transform.pivot, window.transform.anchoredPosition = V2(0, 1), V2(100, 250)
                for key = 0, #counts - 1 do
                    local node = Hang(UI.Image, 200, header, menu)
                    node.name, node.color = tostring(key), Color.New(0.7, 0.4, 0.1, 1)
                    node.sceneObject:AddComponent(UI.Button)
                    nodes[key], boxes[key] = node.transform, Hang(Engine.RectTransform, 200, 0, Hang(UI.Mask, 0, 0, node))
                    for i = 1, counts[key + 1] do Row(160, item, boxes[key]) end
                end
                menu.cellSize, menu.spacing, menu.viewSize = V2(200, header), V2(0, 10), V2(200, view)
                menu:SetStartOpenMenu(1)
            end
            Menu(200, 30, 25, {2, 4, 0}))");
    }

    /// The headers' places, the menu's height, and how far it is scrolled.
    std::string Shape() {
        return Evaluate("Tops(menu) .. ' / ' .. Height(menu) .. ' / ' .. menu.transform.localPosition.y");
    }

    // Header tops are measured from the top of the view at 250, and 235 is 15 below that, the
    // middle of a header of 30. With the menu at 0 and header 1 at -40, the click lands at y =
    // 195. Adding the scroll position keeps this right after the menu has moved.
    void ClickHeader(int key) {
        Click(200, 235 + Evaluate<float>(
                             fmt::format("menu.transform.localPosition.y + nodes[{}].localPosition.y", key)));
    }
};

TEST_F(GroupedMenu, ClicksOpenAndCloseGroups) {
    // Header 1 follows after 30 + 10. Its four open items take 100, so header 2 is at 40 + 30 +
    // 100 + 10 = 180, and its own 30 makes 210.
    EXPECT_EQ(Shape(), "0 40 180 / 210 / 0");
    const auto picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(250, 170), LooksLike({0.2f, 0.45f, 0.6f, 1}));
    // This is 35 below the top, in the gap after header 0, where its items would show if they were
    // not masked.
    EXPECT_THAT(picture->GetPixel(250, 215), LooksLike(kWhite)) << "a closed group shows no items";

    // With muchOpen and muchClose both off, a click on the only open group leaves it open.
    ClickHeader(1);
    EXPECT_EQ(Shape(), "0 40 180 / 210 / 0");
    Run("menu.muchOpen = true");
    ClickHeader(0);
    EXPECT_EQ(Shape(), "0 90 230 / 260 / 0");
    ClickHeader(1);
    // The menu is now 160 high in a view of 200, so it is pushed down by the 40 that are missing.
    EXPECT_EQ(Shape(), "0 90 130 / 160 / -40");
    Run("menu.muchOpen = false menu:ResetPos()");
    ClickHeader(0);
    EXPECT_EQ(Shape(), "0 90 130 / 160 / -40");
    Run("menu.muchClose = true");
    ClickHeader(0);
    // muchClose allows the last open group to close. Three bare headers make 110, which leaves 90
    // to push down.
    EXPECT_EQ(Shape(), "0 40 80 / 110 / -90");
}

// Once a short menu has been pushed down, the room below it is counted from where it stands.
TEST_F(GroupedMenu, KeepsTheClickedGroupInViewWhenPushedDown) {
    // The view is now 500 high and the headers 60, which the numbers in ClickHeader do not fit, so
    // the clicks below go straight to the handler.
    Play("Engine.Object.DestroyNow(menu.transform.parent.sceneObject) Menu(500, 60, 50, {2, 4, 3})");
    // In the second click the group starts at 70 and is 60 + 200 high. Pushed down by 170 it ends
    // at 500, exactly the bottom of the view, while header 2 falls below it. The third ends there
    // as well: 150 + 140 + 60 + 150 = 500.
    const std::pair<int, const char*> kClicks[] = {
        {0, "0 170 240 / 300 / -200"}, {1, "0 70 340 / 400 / -170"}, {2, "0 70 140 / 350 / -150"}};
    for (const auto& [key, shape] : kClicks) {
        Run(fmt::format("menu:onTopMenuClick(nodes[{}].sceneObject)", key));
        EXPECT_EQ(Shape(), shape) << key;
    }
}

TEST_F(GroupedMenu, SlipsToAGroupAndIgnoresClicksMeanwhile) {
    // Group 1 is 130 high and cannot fit into 120, so the menu slips until its header is at the
    // top, at 40.
    Run("menu.slipping, menu.tweenTime, menu.viewSize = true, 0.2, V2(200, 120)");
    ClickHeader(1);
    RunFrames(2);
    EXPECT_THAT(Evaluate<float>("menu.transform.localPosition.y"),
                testing::AllOf(testing::Gt(0), testing::Lt(40)));
    // Comes while the menu is still moving. Were it obeyed, group 2 would be open in the final
    // shape instead of group 1.
    ClickHeader(2);
    RunFrames(10);
    EXPECT_EQ(Shape(), "0 40 180 / 210 / 40");
    // Once it has arrived, the menu switches itself off.
    EXPECT_FALSE(Evaluate<bool>("menu.enabled"));

    // With no tween time the menu is in place as soon as the frame is over.
    Play("menu.tweenTime = 0 menu:onTopMenuClick(nodes[0].sceneObject)");
    EXPECT_EQ(Shape(), "0 90 130 / 160 / 0");
}

TEST_F(GroupedMenu, ItemsComeAndGoWithinOneFrame) {
    // Index 2 is given twice, and the three calls take away the room of two items only. The 50
    // that remain move header 2 from 180 to 130.
    Run("for _, i in ipairs{0, 2, 2} do menu:deleChild(nodes[1], boxes[1]:GetChild(i)) end");
    EXPECT_EQ(Shape(), "0 40 130 / 160 / 0");
    RunFrames();
    EXPECT_EQ(Evaluate("Tops(boxes[1])"), "0 25");

    // The open group 2 was empty, so the menu grows by the added item alone, from 110 to 135.
    Run("menu:SetStartOpenMenu(2) menu:ResetPos() menu:addChildWithRect(boxes[2], Row(160, 25, "
        "canvas).transform, nodes[2])");
    EXPECT_EQ(Shape(), "0 40 80 / 135 / 0");

    Play("menu:deleMenuChild(nodes[2])");
    ClickHeader(0);
    EXPECT_EQ(Evaluate("Tops(menu)"), "0 90");
}

TEST_F(GroupedMenu, SaysWhatIsWrongWithItsTemplate) {
    // No group at all, two groups while muchOpen is off, and a key beyond 0 to 2. Each case logs
    // its line once and leaves all groups closed. ResetPos does not push the short menu down; only
    // a click does.
    const std::pair<const char*, const char*> kCases[] = {
        {"{}", "启动菜单为空"}, {"{0, 1}", "设置为不可多级打开"}, {"{3}", "索引错误"}};
    for (const auto& [groups, line] : kCases) {
        Run(fmt::format("menu.startOpenMenus = {} menu:ResetPos()", groups));
        EXPECT_EQ(log.Count(line), 1) << line;
        EXPECT_EQ(Shape(), "0 40 80 / 110 / 0");
    }
    // The click takes the group's key from the header's name, so a name that is no number is an
    // error. Once the name is restored, the menu works again.
    Run("nodes[0].name = 'first'");
    ClickHeader(0);
    EXPECT_THAT(TakeErrors(), HasSubstr("first"));
    Run("nodes[0].name = '0'");
    ClickHeader(1);
    EXPECT_EQ(Shape(), "0 40 180 / 210 / 0");

    Play("Engine.Object.DestroyNow(nodes[0]:GetComponent(UI.Button)) menu:ResetPos()");
    EXPECT_EQ(log.Count("has no button"), 1);
    ClickHeader(2);
    EXPECT_EQ(Shape(), "0 40 80 / 110 / -90") << "the headers after it still listen";
}

class Glass : public Widgets {
protected:
    /// Red, 200 by 100, in the middle of the screen.
    Glass() {
        // The picture is as large as the card, one texel to a pixel, so screen positions translate
        // directly into texels.
        Write("assets/glass.png", Png(kRed, 200, 100));
        StartWith(R"(
            card = Make(UI.Image, 100, 100, 200, 100)
            glass = Make(WipeGlass, 99, 49, 2, 2, card)
            glass.sourceTex, glass.fadeTime = Telvar.AssetBundleLoader.Down("glass", Engine.Texture2D), 0.1
            glass:RegisterCallback(Note("finished")))");
    }
};

TEST_F(Glass, TheBrushStaysInsideThePicture) {
    Run("glass.brushSize = 10");
    // A press without a move wipes nothing, so the middle must still be red below.
    Press(200, 150);
    Lift(200, 150);
    Press(250, 150);
    // This is the centre of the picture's last texel, where three quarters of the brush lie
    // outside. The next move is outside the picture altogether and must wipe nothing.
    Move(299.5f, 199.5f);
    Move(310, 150);
    const auto picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(297, 197), LooksLike(kWhite));
    EXPECT_THAT(picture->GetPixel(100, 197), LooksLike(kRed));
    EXPECT_THAT(picture->GetPixel(200, 150), LooksLike(kRed));
    // A quarter of a disc of radius 10 is about 79 of the 20,000 texels.
    EXPECT_NEAR(Evaluate<float>("glass.percent") * 20'000, 79, 0.1) << "a quarter of the brush";
    // The wiping works on a copy, so the loaded asset keeps its alpha even where the corner was
    // wiped.
    EXPECT_EQ(Evaluate<float>("glass.sourceTex:GetPixel(199, 99).a"), 1);
}

TEST_F(Glass, FinishesOnceHoweverManyFadesBegan) {
    Drag({160, 0});
    EXPECT_THAT(Screenshot()->GetPixel(200, 150), LooksLike(kWhite));
    // Too little has been wiped to begin a fade, so nothing is noted however long it waits.
    RunFrames(10);
    EXPECT_EQ(Notes(), "");

    // A size of 2e9 barely fits into 32 signed bits, and doubling it would not.
    Run("glass.brushSize, glass.fadeTime = 2e9, 0.11");
    Press(200, 150);
    Move(220, 150);
    EXPECT_FLOAT_EQ(Evaluate<float>("glass.percent"), 0.4f);
    Run("glass.fadeTime = 0.09");  // Both fades end in one frame.
    Move(230, 150);
    RunFrames(10);
    EXPECT_EQ(Notes(), "finished");
    // The end of the fade takes the glass's parent with it.
    EXPECT_FALSE(Evaluate<bool>("Engine.Object.IsAlive(card)"));
}

TEST_F(Widgets, ASpriteAnimationPlaysTheFramesOfAnAtlas) {
    const Color kFrames[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        Write(fmt::format("assets/art/uiassets/atlas/emoji.archive/smile_{}.png", i), Png(kFrames[i]));
    }
    // The rate is far above what the frames can show, so the pictures must advance by one per
    // frame and not skip.
    StartWith(R"(face = Make(UI.Image, 0, 0, 50, 50)
                 film = face.sceneObject:AddComponent(Telvar.SpriteAnimation)
                 film.framesPerSecond = 1000)");
    // Runs the script and notes the last character of the sprite's name before each of the given
    // frames, or a dash where there is no sprite.
    const auto watch = [&](std::string_view script, int frames) {
        Run(script);
        std::string seen;
        for (; frames > 0; --frames, RunFrames())
            seen += Evaluate("face.sprite and face.sprite.name:sub(-1) or '-'");
        return seen;
    };
    // The fourth frame moves on to picture 1 after the last reading, so the screenshot is green
    // and the pause holds 1.
    EXPECT_EQ(watch("film:Init('atlas/emoji/smile_', 3)", 4), "0120");
    EXPECT_THAT(Screenshot()->GetPixel(25, 25), LooksLike(kGreen));
    EXPECT_EQ(watch("film:Pause()", 3), "111");
    EXPECT_EQ(watch("film.loop = false film:Play()", 4), "1222");
    EXPECT_FALSE(Evaluate<bool>("film.isPlaying"));
    // Nothing is found under this path, and the last sprite stays.
    EXPECT_EQ(watch("film:Init('elsewhere/smile_', 3)", 2), "22");
    // The huge count must not lead to that many pictures being loaded in advance: only the missing
    // fourth is reported, when its turn comes.
    EXPECT_EQ(watch("film:Init('atlas/emoji/smile_', 2e9)", 4), "012-");
    EXPECT_THAT(TakeErrors(), HasSubstr("path = atlas/emoji/smile_3--表情不存在"));
}

TEST_F(Widgets, ParticlesAreSortedAboveTheirCanvasAndClipped) {
    StartWith(
        "canvas:GetComponent(Engine.Canvas).sortingOrder = 10 Make(UI.Image, 100, 60, 200, 150).name = "
        "'panel'");
    const Ref<SceneObject> panel = SceneObject::Find("panel");
    const auto mask = panel->AddComponent<CustomMask>();
    mask->topBorder = 30;
    const auto order = panel->AddComponent<UIParticalOrder>();

    const Ref<SceneObject> sparks = SceneObject::Create("sparks", panel.Get());
    sparks->SetLayer(SceneObject::Find("UI")->Layer());
    const auto system = sparks->AddComponent<ParticleSystem>();
    system->rate = 500;
    // Particles this large cover the whole screen, so whatever is not red has been clipped.
    system->startSize = system->endSize = 2000;
    system->startColor = system->endColor = kRed;
    const auto renderer = sparks->GetComponent<ParticleRenderer>();
    renderer->SetSharedMaterial(MakeRef<Material>(Shader::Find("Particles/AlphaBlended")));
    RunFrames(5);

    // The canvas has order 10 and the default distance is 1; a distance of 3 gives 13.
    EXPECT_EQ(renderer->sortingOrder, 11);
    order->SetDeltaOrder(3);
    EXPECT_EQ(renderer->sortingOrder, 13);
    const auto picture = Screenshot();
    // The panel spans 100 to 300 by 60 to 210, and the border of 30 moves the lower edge of the
    // clipped area to 30. These two points are 2 pixels inside opposite corners, and the four
    // below are just outside one edge each.
    for (const auto& [x, y] : {std::pair(102, 32), {298, 208}})
        EXPECT_THAT(picture->GetPixel(x, y), LooksLike(kRed));
    for (const auto& [x, y] : {std::pair(98, 99), {302, 99}, {200, 28}, {200, 212}}) {
        EXPECT_THAT(picture->GetPixel(x, y), testing::Not(LooksLike(kRed)));
    }

    mask->isClip3D = false;
    RunFrames();
    EXPECT_THAT(Screenshot()->GetPixel(98, 99), LooksLike(kRed));
}

class Logos : public CommandTest {
protected:
    /// Plays the game, and gives its last frame.
    Ref<Texture2D> Watch(std::string_view script, Words options) {
        // The appended options make the run leave its last frame in the test's folder. The result
        // is kept in the fixture so that a test can also read what was printed.
        options.insert(options.end(), {"--screenshot", "last.png"});
        result = Play(script, options);
        EXPECT_EQ(result.status, 0) << result.errors;
        return Texture2D::Decode(files::ReadBytes(folder / "last.png"), "last.png");
    }

    CommandResult result;
};

TEST_F(Logos, TheLoadingLogoShowsBeforeTheScriptsAndOutlastsItsArchive) {
    Write("assets/art/emblem.png", Png(kGreen));
    Write("assets/prefab/ui/loading/logo.prefab",
          R"({"name": "emblem", "components": [{"type": "Image", "sprite": {"asset": "art/emblem"}}]})");
    // One frame shows that the logo is there from the start, and twenty that it is still drawn
    // later. The script finds it as logo, although the template calls it emblem.
    for (const char* frames : {"1", "20"}) {
        const auto picture = Watch("assert(Engine.SceneObject.Find('UI/Canvas/logo'))",
                                   {"--size", "200x200", "--frames", frames});
        EXPECT_THAT(picture->GetPixel(100, 100), LooksLike(kGreen)) << frames;
        EXPECT_THAT(picture->GetPixel(10, 10), testing::Not(LooksLike(kGreen))) << frames;
    }
}

TEST_F(Logos, TheSplashLeadsToTheLogoOfTheChannelOrTheScreen) {
    Write("assets/start.archive/Splash.scene",
          R"({"objects": [{"name": "splash", "components": [{"type": "Splash"}]}]})");
    Write("assets/start.archive/Logo.scene", R"({"objects": [
        {"name": "GameWorld", "components": [{"type": "GameWorld"}]}, {"name": "GameManager"},
        {"name": "SDKInterface", "components": [{"type": "SDKInterface"}]},
        {"name": "UI", "children": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "picture", "components": [
                {"type": "Image", "sprite": {"asset": "logos/plain"}},
                {"type": "StartLogo", "logoImage": {"object": "UI/Canvas/picture"}, "ios_scale": 1,
                 "channelName": ["other", "dev"], "channelImage": [null, {"asset": "logos/dev"}],
                 "padImage": {"asset": "logos/pad"}}]}]}]}]})");
    Write("assets/logos/plain.png", Png(kRed, 10, 5));
    Write("assets/logos/dev.png", Png(kGreen, 10, 5));
    Write("assets/logos/pad.png", Png(kBlue, 10, 10));
    Write("game.json", R"({"firstScene": "start/Splash"})");

    // The picture covers the screen in its own proportions, by the larger of the two scales. On
    // android that is max(160 / 10, 120 / 5) = 24, so 240 by 120, and for the square one 16, so
    // 160 by 160. On ios it takes the screen's size instead, where 18 would have given 180 by 90.
    // On android the image is the one listed at the same place as the channel dev.
    const std::tuple<const char*, const char*, Color, const char*> kCases[] = {
        {"android", "160x120", kGreen, "size 240 120"},
        {"ios", "160x90", kRed, "size 160 90"},
        {"windows-editor", "160x120", kBlue, "size 160 160"},
    };
    for (const auto& [platform, screen, color, size] : kCases) {
        const auto picture = Watch(R"(local size = Engine.SceneObject.Find("picture").transform.sizeDelta
                                      print("size " .. size.x .. " " .. size.y))",
                                   {"--platform", platform, "--size", screen, "--frames", "6"});
        EXPECT_THAT(picture->GetPixel(2, 2), LooksLike(color)) << platform;
        EXPECT_THAT(result.output, HasSubstr(size)) << platform;
    }
}

}  // namespace
}  // namespace Telvar::test
