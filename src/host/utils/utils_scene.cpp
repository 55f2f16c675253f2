#include "engine/scene/scene_object.h"
#include "host/utils/utils.h"

namespace Telvar {

using namespace engine;

void Utils::InitTransform(const Ref<SceneObject>& object, Transform* parent, bool active) {
    if (!object) return;
    object->GetTransform().SetParent(parent);
    if (!object) return;  // Its new parent may have woken a script.

    Transform& transform = object->GetTransform();
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation({});
    transform.SetLocalPosition({});
    object->SetActive(active);
}

void Utils::ClearTransform(const Ref<SceneObject>& object) {
    InitTransform(object, nullptr, true);
}

}  // namespace Telvar
