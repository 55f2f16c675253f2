#pragma once

#include "base/type.h"
#include "engine/scene/object.h"

namespace Telvar::engine {

class ComponentType;
class SceneObject;
class Transform;

template <class T>
class Fields;

/// A part of a scene object. Every concrete type registers itself: see RegisterComponent.
class Component : public Object {
public:
    /// These throw NullReferenceError once the component has been destroyed.
    SceneObject& Owner() const;
    Transform& GetTransform() const;

    /// A component goes by the name of its scene object.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    const ComponentType& GetType() const { return *type_; }

    /// The first component of that type on the same scene object.
    Ref<Component> GetComponent(const Type& type) const;

    template <class T>
    Ref<T> GetComponent() const {
        return GetComponent(TypeOf<T>()).template As<T>();
    }

protected:
    /// Runs when the component joins its scene object, active or not, and before a scene or a clone sets
    /// its fields. This is the place to add the components that it cannot do without.
    virtual void Attached() {}

    void Dismantle() override;
    Ref<Object> Duplicate() const override;

private:
    friend SceneObject;

    /// What SceneObject tells its components; only behaviours care.
    virtual void OwnerActivityChanged() {}
    virtual void PrepareToDie() {}

    void Detach();

    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
};

}  // namespace Telvar::engine
