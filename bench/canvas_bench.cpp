/*
 * Measures what a canvas costs while nothing on it changes, and what it costs when everything
 * moves. One panel is timed with a single image and then filled up to 1,000, so that both frame
 * times come from the same scene. Rebuilds and draw calls are running counts, so each is read
 * before and after and the difference is reported.
 */
#include "bench.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rebuild.h"
#include "support/allocations.h"

namespace Telvar::bench {
namespace {

using namespace engine;

constexpr int kFrames = 100;
constexpr int kImages = 1000;

void RunFrames() {
    for (int i = 0; i < kFrames; ++i) FrameLoop::RunFrame();
}

void AddImages(SceneObject& panel, const Ref<Texture>& atlas, int count) {
    for (int i = 0; i < count; ++i) {
        const auto image = SceneObject::Create("icon", &panel)->AddComponent<ui::Image>();
        // Takes one of eight 8-pixel cells of the 64-pixel atlas: image 11 gets the cell at x =
        // 24.
        image->SetSprite(MakeRef<Sprite>(atlas, Rect{i % 8 * 8.0f, 0, 8, 8}));
        image->TakePictureSize();
        // Places 40 images to a row: image 85 goes to x = 50, y = 20.
        image->Rectangle().SetAnchoredPosition({i % 40 * 10, i / 40 * 10});
    }
    // One frame runs with the new images in place, so that their first one is not part of a
    // measurement.
    FrameLoop::RunFrame();
}

long Rebuilds() {
    return ui::rebuildCounts.layouts + ui::rebuildCounts.meshes + ui::rebuildCounts.canvases;
}

const Group kCanvas("Canvas", [] {
    Time::SetStep(0.02);
    const auto canvas = SceneObject::Create("canvas")->AddComponent<Canvas>();
    const auto panel = SceneObject::Create("panel", &canvas->Owner())->AddComponent<RectTransform>();
    const auto atlas = MakeRef<Texture2D>(64, 8);
    AddImages(panel->Owner(), atlas, 1);
    const double withOne = Measure(RunFrames, kFrames);
    AddImages(panel->Owner(), atlas, kImages - 1);

    const long before = Rebuilds();
    ReportRatio("frame with 1,000 unchanged images, against one", Measure(RunFrames, kFrames), withOne, 1.2);
    ReportAmount("rebuilds of an unchanged canvas", static_cast<double>(Rebuilds() - before), 0);
    ReportAmount("allocations in its 100 frames", static_cast<double>(test::AllocationsIn(RunFrames)), 0);

    const auto slide = [&] {
        // Turns an x of 0 into 1 and 1 into 0, so each run really moves the panel.
        panel->SetAnchoredPosition({1 - panel->AnchoredPosition().x, 0});
        FrameLoop::RunFrame();
    };
    ReportTime("frame in which all 1,000 move", Measure(slide), 1e-3);

    const auto target = MakeRef<RenderTexture>(64, 64);
    Graphics::SetTarget(*target);
    const int drawn = Graphics::DrawCount();
    canvas->Batch().Draw(false);
    ReportAmount("draw calls for 1,000 sprites of one atlas", Graphics::DrawCount() - drawn, 1);
});

}  // namespace
}  // namespace Telvar::bench
