/*
 * Collects requests for layout and works them off in rounds. A request climbs to the topmost group
 * that the object's wishes can affect and queues that rectangle. Settling then alternates between
 * delivering the rectangles' notices, which may queue layouts, and applying what is due, which may
 * resize rectangles and post new notices.
 */
#include "engine/ui/rebuild.h"

#include <algorithm>

#include "base/scope.h"
#include "engine/scene/event.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Telvar::engine::ui {
namespace {

// Layouts that keep undoing each other go on in the next frame.
constexpr int kMostRounds = 16;

struct DueLayouts : std::vector<Ref<RectTransform>> {};

bool ApplyDueLayouts() {
    // The list is emptied first, so that layouts requested while these are applied wait for the
    // next round.
    DueLayouts due = std::exchange(Immortal<DueLayouts>(), {});
    std::ranges::sort(due, {}, [](const auto& root) { return root->InstanceId(); });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (const Ref<RectTransform>& root : due) {
        if (root) Raise(RectTransform::reapplyDrivenProperties, root);
        // The reference is tested again because listeners have run since the first test.
        if (root) RunLogged([&] { LayoutUtility::Apply(*root); });
    }
    return !due.empty();
}

}  // namespace

void JoinFrames() {
    static bool joined = false;
    if (!std::exchange(joined, true)) FrameLoop::Join(Phase::UiRebuild, Canvas::ForceUpdate);
}

// A group's wishes follow from its children's, so the work begins at the top of a run of groups.
void RequestLayout(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && FindRunning<LayoutGroup>(*root->Parent())) root = root->Parent();
    if (!FindRunning<Layout>(*root)) return;

    DueLayouts& due = Immortal<DueLayouts>();
    RectTransform* rectangle = RectTransform::Of(*root);
    // This catches only repeats in a row; the others are dropped by the sort and unique before
    // applying.
    if (due.empty() || due.back().Get() != rectangle) due.emplace_back(rectangle);
    JoinFrames();
}

void RequestLayoutOfChildren(SceneObject& object) {
    if (FindRunning<LayoutGroup>(object)) RequestLayout(object);
}

void SettleLayouts() {
    static bool settling = false;
    // A call from within a layout or a notice returns at once, and the outer loop picks up what it
    // queued.
    if (settling) return;
    const ScopedValue guard(settling, true);
    for (int round = 0; round < kMostRounds; ++round) {
        const bool noticed = RectTransform::DeliverNotices();
        // The layouts are applied even if notices were delivered, and the loop ends only when a
        // round found neither.
        if (!ApplyDueLayouts() && !noticed) return;
    }
}

}  // namespace Telvar::engine::ui
