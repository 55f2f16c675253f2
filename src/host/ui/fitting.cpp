/*
 * Fits rectangles and canvases to measured sizes. Resize measures the content, writes the result
 * to the element and stores it in `fitWidth` and `fitHeight`, from which SetLayoutElement passes
 * it on. It runs at the end of the frame after enabling and, with `useUpdate`, in each frame step,
 * using references that StartStep fetched. UICanvasAdjustor works once, at creation.
 */
#include "host/ui/fitting.h"

#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_utility.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<FitContentSize> kFitting;
const RegisterComponent<DimensionsChange> kDimensions;
const RegisterComponent<UICanvasAdjustor> kAdjustor;

}  // namespace

void FitContentSize::Describe(Fields<FitContentSize>& fields) {
    fields.Add("content", &FitContentSize::content)
        .Add("offsetWidth", &FitContentSize::offsetWidth)
        .Add("offsetHeight", &FitContentSize::offsetHeight)
        .Add("useUpdate", &FitContentSize::useUpdate)
        .Add("fitHeight", &FitContentSize::fitHeight)
        .Add("fitWidth", &FitContentSize::fitWidth)
        .Message("Resize", &FitContentSize::Resize);
}

void FitContentSize::Resize() {
    if (!content) return;
    // Content bounds of 200 by 50 with offsets 20 and 10 give 220 by 60.
    const Vector2 size =
        Vector2(RectUtility::EnclosingBounds(*content).Size()) + Vector2(offsetWidth, offsetHeight);
    if (rectTrans) rectTrans->SetSizeDelta(size);
    fitWidth = size.x;
    fitHeight = size.y;
    SetLayoutElement();
}

void FitContentSize::SetLayoutElement() {
    if (rectLayoutElement) rectLayoutElement->SetPreferredSize({fitWidth, fitHeight});
}

void FitContentSize::StartStep() {
    rectTrans = &Rectangle();
    rectLayoutElement = GetComponent<ui::LayoutElement>();
}

void FitContentSize::FrameStep() {
    if (useUpdate) Resize();
}

// Made in mid-frame, it would get here before its start step, and have no rectangle to fit.
Routine FitContentSize::wait() {
    co_await EndOfFrame();
    // The regular start step may still come afterwards; it only fetches the same two references
    // again.
    if (!rectTrans) StartStep();
    Resize();
}

void DimensionsChange::Describe(Fields<DimensionsChange>& fields) {
    fields.Add("callback", &DimensionsChange::callback);
}

void UICanvasAdjustor::CreationStep() {
    const Ref<ui::CanvasScaler> scaler = GetComponent<ui::CanvasScaler>();
    standardWidth = scaler->referenceResolution.x;
    standardHeight = scaler->referenceResolution.y;
    deviceWidth = Screen::Size().x;
    deviceHeight = Screen::Size().y;
    // 0 follows the width and 1 the height. A 1920 by 1080 reference (1.78) gives 0 on a 1024 by
    // 768 screen (1.33), and 1 on a 2340 by 1080 screen (2.17).
    scaler->match = standardWidth / standardHeight > deviceWidth / deviceHeight ? 0 : 1;
    scaler->Refresh();
}

}  // namespace Telvar
