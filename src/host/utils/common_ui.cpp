/*
 * Switches UI objects on for a moment and measures their rectangles. CheckActive is governed by
 * two flags: one lets it run at all, the other lets it switch on ancestors too. Whatever it
 * switched on is switched off again before it returns.
 */
#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "host/utils/common.h"

namespace Telvar {

using namespace engine;

// The steps that this sets off may come here again, so each call has its own list of ancestors.
void Common::CheckActive(Ref<SceneObject> object) {
    if (!object || !IsCheckActive) return;
    // Taken before the object is switched on, as it decides whether the object is switched off at
    // the end.
    const bool wasActive = object->IsActive();
    object->SetActive(true);

    std::vector<Ref<SceneObject>> activated;
    Ref<SceneObject> above = IsCheckActiveInHierarchy ? object->Parent() : nullptr;
    // Climbs only until the object is active in the hierarchy. The object is tested in each round
    // because a step may have destroyed it.
    for (; above && object && !object->IsActiveInHierarchy(); above = above->Parent()) {
        if (above->IsActive()) continue;
        activated.push_back(above);
        above->SetActive(true);
    }
    if (!wasActive) activated.push_back(object);
    // The nearest ancestor goes first and the object last; those destroyed meanwhile are skipped.
    for (const Ref<SceneObject>& each : activated) {
        if (each) each->SetActive(false);
    }
}

std::vector<Vector3> Common::GetWorldCorners(const Transform& transform) {
    const auto corners = RectTransform::Require(transform).WorldCorners();
    return {corners.begin(), corners.end()};
}

Vector3 Common::GetCenter(const Transform& transform, bool bIsTop) {
    const auto corners = RectTransform::Require(transform).WorldCorners();
    // Corners 0 and 2 are opposite, and 0 to 1 is the side taken as the height. With (0,0), (0,4)
    // and (6,4) the centre is (3,2), and the top (3,4).
    Vector3 center = (corners[0] + corners[2]) / 2.0f;
    if (bIsTop) center.y += glm::distance(corners[0], corners[1]) / 2;
    return center;
}

}  // namespace Telvar
