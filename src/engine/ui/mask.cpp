/*
 * Decides whether a ray reaches an object through the masks above it, and marks the rectangles as
 * changed when a mask's look is switched.
 */
#include "engine/ui/mask.h"

#include "engine/scene/component_type.h"
#include "engine/ui/rect_utility.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Mask> kRegistration;

}  // namespace

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("showGraphic", &Mask::showGraphic_);
}

void Mask::SetShowGraphic(bool show) {
    showGraphic_ = show;
    RectTransform::MarkChanged(Owner());
}

bool Mask::LetThrough(const SceneObject& object, const SceneObject& canvas, const Ray& ray) {
    // The walk ends at the canvas's parent, so masks on the object itself and on the canvas count
    // too.
    for (const SceneObject* each = &object; each && each != canvas.Parent(); each = each->Parent()) {
        const Mask* mask = FindRunning<Mask>(*each);
        if (mask && !RectUtility::Meet(mask->Rectangle(), ray)) return false;
    }
    return true;
}

}  // namespace Telvar::engine::ui
