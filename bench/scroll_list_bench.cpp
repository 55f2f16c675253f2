/*
 * Compares scrolling a list of a million entries with one of a hundred, then counts the objects
 * created and the items refilled while the long one scrolls. Both lists exist in every timed
 * frame, so the fixed cost is the same on either side.
 */
#include "bench.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "host/ui/ui_wrap_content.h"

namespace Telvar::bench {
namespace {

using namespace engine;

constexpr int kFrames = 100;
constexpr int kPool = 12;
constexpr float kSpeed = 64;

/// A list on a canvas of its own, scrolled to near its end.
Ref<UIWrapContent> MakeList(int count, long& fills) {
    const auto canvas = SceneObject::Create("canvas")->AddComponent<Canvas>();
    const auto view = SceneObject::Create("view", &canvas->Owner())->AddComponent<ui::ScrollView>();
    view->horizontal = false;
    view->Rectangle().SetPivot({0.5f, 1});
    view->Rectangle().SetSizeDelta({400, 600});

    const auto list = SceneObject::Create("list", &view->Owner())->AddComponent<UIWrapContent>();
    list->Rectangle().SetAnchors({0.5f, 1}, {0.5f, 1});
    list->Rectangle().SetPivot({0.5f, 1});
    for (int i = 0; i < kPool; ++i) SceneObject::Create("item", &list->Owner())->AddComponent<ui::Image>();
    // The callback keeps a reference to the counter, which must therefore outlive the list.
    list->cs_onInitializeItem = [&fills](const Ref<SceneObject>& item, int, int entry, int) {
        item->GetComponent<ui::Image>()->SetColor({entry % 100 / 100.0f, 0, 0, 1});
        ++fills;
    };
    list->SetCount(count);
    list->MoveByParent(count - 60.0f);
    return list;
}

void ScrollDownAndUp(RectTransform& content) {
    for (int i = 0; i < kFrames; ++i) {
        // 50 frames of 64 units go down and 50 come back up, 6,400 in all, which makes 64 entries
        // at 100 units each. A run ends where it began, so the next one passes the same entries.
        content.SetAnchoredPosition(content.AnchoredPosition() +
                                    Vector2(0, i < kFrames / 2 ? kSpeed : -kSpeed));
        FrameLoop::RunFrame();
    }
}

// Relies on ids being handed out in sequence, and takes one itself for the object made here.
int NextInstanceId() {
    return MakeRef<Object>()->InstanceId();
}

const Group kScrollList("Scroll list", [] {
    Time::SetStep(0.02);
    long fills = 0;
    const auto longList = MakeList(1'000'000, fills), shortList = MakeList(100, fills);
    const auto scrollLong = [&] { ScrollDownAndUp(longList->Rectangle()); };
    const auto scrollShort = [&] { ScrollDownAndUp(shortList->Rectangle()); };
    Compare("frame of scrolling 1,000,000 entries, against 100", scrollLong, scrollShort, kFrames, 1.2);

    // Making the lists and comparing them have already raised the counter.
    fills = 0;
    const int before = NextInstanceId();
    scrollLong();
    // The 1 is the second probe's own id: with 70 before and nothing created, the next is 71 and
    // the result 0.
    ReportAmount("objects created in 100 such frames", NextInstanceId() - before - 1, 0);
    ReportAmount("items filled in them, for 64 entries passed", static_cast<double>(fills), 64);
});

}  // namespace
}  // namespace Telvar::bench
