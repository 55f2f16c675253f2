/*
 * Combines the CanvasGroups on an object and its ancestors into one alpha or one permission. The
 * queries climb the parents at each call, count the first running group of each object, and stop
 * at an independent one. Setters that change a value mark the rectangle, so that canvases rebuild.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/component_type.h"
#include "engine/ui/element.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<CanvasGroup> kRegistration;

int interactionRevision = 0;

}  // namespace

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Add("interactable", &CanvasGroup::interactable_)
        .Add("takesPointer", &CanvasGroup::takesPointer)
        .Add("independent", &CanvasGroup::independent_);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Both sides are clamped, so setting 1.5 on a group at 1 changes nothing. Alpha has no part in
    // AllowInteraction, so the revision stays.
    if (std::exchange(alpha_, Clamp01(alpha)) != Clamp01(alpha)) RectTransform::MarkChanged(Owner());
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) Changed();
}

void CanvasGroup::SetIndependent(bool independent) {
    if (std::exchange(independent_, independent) != independent) Changed();
}

void CanvasGroup::Changed() {
    ++interactionRevision;
    RectTransform::MarkChanged(Owner());
}

int CanvasGroup::InteractionRevision() {
    return interactionRevision;
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
    if (!object) return 1;
    const CanvasGroup* group = ui::FindRunning<CanvasGroup>(*object);
    if (group && group->independent_) return group->alpha_;
    // Alphas multiply on the way up: 0.5 below 0.5 gives 0.25. An object without a running group
    // counts as 1.
    return (group ? group->alpha_ : 1) * AlphaOf(object->Parent());
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    return AllAllow(object, &CanvasGroup::interactable_);
}

bool CanvasGroup::AllowPointer(const SceneObject& object) {
    return AllAllow(object, &CanvasGroup::takesPointer);
}

bool CanvasGroup::AllAllow(const SceneObject& object, bool CanvasGroup::*allows) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const CanvasGroup* group = ui::FindRunning<CanvasGroup>(*each);
        if (group && !(group->*allows)) return false;
        // This follows the test above, so an independent group's own refusal still counts.
        if (group && group->independent_) break;
    }
    return true;
}

}  // namespace Telvar::engine
