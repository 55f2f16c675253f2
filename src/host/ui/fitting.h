#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widget_event.h"

// Components that size things, or report sizes.

namespace Telvar {

/// Sizes its element, and its layout element if it has one, to the box around a content and all below that.
class FitContentSize final : public engine::ui::Element {
public:
    static void Describe(engine::Fields<FitContentSize>& fields);

    Ref<engine::RectTransform> content;  ///< What it fits; without one it changes nothing.
    /// Both are added to the fitted size: to its width, and to its height.
    float offsetWidth = 0;
    float offsetHeight = 0;
    bool useUpdate = true;  ///< In every frame.
    float fitHeight = 0;    ///< The height that was last fitted.
    float fitWidth = 0;     ///< The width that was last fitted.

    void Resize();  ///< Fits once, at once.
    /// Makes the fitted size the layout element's preferred size, when there is a layout element.
    void SetLayoutElement();

    /// Fits once at the end of the frame.
    void EnableStep() override { StartRoutine(wait()); }

private:
    void StartStep() override;
    void FrameStep() override;

    engine::Routine wait();

    Ref<engine::RectTransform> rectTrans;
    Ref<engine::ui::LayoutElement> rectLayoutElement;
};

/// Fires its event when its rectangle has changed size.
class DimensionsChange final : public engine::ui::Element {
public:
    static void Describe(engine::Fields<DimensionsChange>& fields);

    Ref<engine::ui::Event<>> callback;

    void RectResized() override { engine::ui::Fire(callback); }
};

/// Has the canvas scaler beside it match the side of the screen that keeps the whole reference in view.
class UICanvasAdjustor final : public engine::Behaviour {
    void CreationStep() override;

    float standardWidth = 0, standardHeight = 0, deviceWidth = 0, deviceHeight = 0;
};

}  // namespace Telvar
