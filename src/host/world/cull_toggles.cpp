/*
 * Hands scene objects to the two culling systems when a toggle component is created. The single
 * toggles pass on their own object, while the layer toggles gather a filtered subtree through
 * MembersOfLayer and pass on its members one by one. The subtree and the distance are read in
 * CreationStep, so this code does not pass on later changes to either.
 */
#include "host/world/cull_toggles.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "host/world/object_cull_system.h"
#include "host/world/view_cull_system.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<ViewCullToggle> kViewRegistration;
const RegisterComponent<ViewLayerCullToggle> kViewLayerRegistration;
const RegisterComponent<ObjectCullToggle> kObjectRegistration;
const RegisterComponent<ObjectLayerCullToggle> kObjectLayerRegistration;

std::vector<Ref<SceneObject>> MembersOfLayer(SceneObject& root) {
    std::vector<Ref<SceneObject>> objects = root.Subtree();
    // The exclusion by ViewCullToggle holds for both layer toggles, so such an object is left out
    // of an ObjectLayerCullToggle's members too. Objects that are inactive at this moment are
    // dropped as well.
    std::erase_if(objects, [](const Ref<SceneObject>& object) {
        const bool isDrawn = object->GetComponent<MeshFilter>() ||
                             object->GetComponent<SkinnedMeshRenderer>() ||
                             object->GetComponent<ParticleSystem>();
        return !isDrawn || !object->IsActiveInHierarchy() || object->GetComponent<ViewCullToggle>();
    });
    return objects;
}

}  // namespace

void ViewCullToggle::Describe(Fields<ViewCullToggle>& fields) {
    fields.Add("MaxViewCullDist", &ViewCullToggle::MaxViewCullDist);
}

void ViewCullToggle::CreationStep() {
    ViewCullSystem::GetInstance().AddElement(Owner(), MaxViewCullDist);
}

void ViewLayerCullToggle::Describe(Fields<ViewLayerCullToggle>& fields) {
    fields.Add("MaxViewCullDist", &ViewLayerCullToggle::MaxViewCullDist);
}

void ViewLayerCullToggle::CreationStep() {
    for (const auto& object : MembersOfLayer(Owner())) {
        ViewCullSystem::GetInstance().AddElement(*object, MaxViewCullDist);
    }
}

void ObjectCullToggle::CreationStep() {
    ObjectCullSystem::GetInstance().AddElement(Owner());
}

void ObjectLayerCullToggle::CreationStep() {
    for (const auto& object : MembersOfLayer(Owner())) ObjectCullSystem::GetInstance().AddElement(*object);
}

}  // namespace Telvar
