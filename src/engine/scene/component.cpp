#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {

SceneObject& Component::Owner() const {
    if (!owner_) ThrowNullReference(typeid(*this));
    return *owner_;
}

Transform& Component::GetTransform() const {
    return Owner().GetTransform();
}

const std::string& Component::Name() const {
    return Owner().Name();
}

void Component::SetName(std::string name) {
    Owner().SetName(std::move(name));
}

Ref<Component> Component::GetComponent(const Type& type) const {
    return Owner().GetComponent(type);
}

void Component::Dismantle() {
    PrepareToDie();
    // Its steps may have destroyed the whole scene object.
    if (owner_) std::erase(owner_->components_, Ref(this));
    Detach();
}

void Component::Detach() {
    if (!IsAlive()) return;
    Kill();
    type_->fields.Drop(this);
    owner_ = nullptr;
}

Ref<Object> Component::Duplicate() const {
    return Owner().CloneTree(nullptr, true, *this, nullptr);
}

}  // namespace Telvar::engine
