#pragma once

#include "engine/ui/element.h"

namespace Telvar::engine::ui {

/// Clips the graphics below it to the shape of the graphic on its object, or else to its rectangle. Pointers
/// reach them only within the rectangle.
class Mask : public Element {
public:
    static void Describe(Fields<Mask>& fields);

    /// Whether the mask's own graphic is drawn, or only clips.
    bool ShowsGraphic() const { return showGraphic_; }
    void SetShowGraphic(bool show);

    /// Whether no mask between the object and its canvas keeps the ray out.
    static bool LetThrough(const SceneObject& object, const SceneObject& canvas, const Ray& ray);

protected:
    void EnableStep() override { RectTransform::MarkChanged(Owner()); }
    void DisableStep() override { RectTransform::MarkChanged(Owner()); }

private:
    bool showGraphic_ = true;
};

}  // namespace Telvar::engine::ui
