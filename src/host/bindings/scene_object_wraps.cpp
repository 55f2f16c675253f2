#include "engine/render/primitives.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "host/bindings/scene_wraps.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

SceneObject& ObjectOf(SceneObject& object) {
    return object;
}

SceneObject& ObjectOf(Component& component) {
    return component.Owner();
}

/// What scripts may ask of a scene object and of any of its components alike.
template <class T>
void AddObjectQueries(script::ClassBuilder<T>& members) {
    members.Property("transform", &T::GetTransform)
        .Property(
            "tag", [](T& self) { return ObjectOf(self).Tag(); },
            [](T& self, std::string tag) { ObjectOf(self).SetTag(std::move(tag)); })
        .Method("GetComponent", [](T& self, const Type& type) { return ObjectOf(self).GetComponent(type); })
        /// Every component of the class on the object, in their order.
        .Method("GetComponents", [](T& self, const Type& type) { return ObjectOf(self).GetComponents(type); })
        .Method("GetComponentInParent",
                [](T& self, const Type& type) { return ObjectOf(self).GetComponentInParent(type); })
        .Method("GetComponentInChildren",
                [](T& self, const Type& type, bool all) {
                    return ObjectOf(self).GetComponentInChildren(type, all);
                },
                {false})
        .Method("GetComponentsInChildren",
                [](T& self, const Type& type, bool all) {
                    return ObjectOf(self).GetComponentsInChildren(type, all);
                },
                {false})
        .Method("SendMessage",
                [](T& self, std::string_view name, const Variant& argument) {
                    return ObjectOf(self).SendMessage(name, argument);
                },
                {Variant()});
}

Ref<SceneObject> CloneUnder(const SceneObject& original, Transform* parent, bool keepWorldPose) {
    return original.CloneUnder(parent ? &parent->Owner() : nullptr, keepWorldPose);
}

}  // namespace

void Engine_ObjectWrap::Register(script::State& state) {
    state.Class<Object>()
        .Property("name", &Object::Name, &Object::SetName)
        .Property("instanceId", &Object::InstanceId)
        /// Whether the object is there and not destroyed.
        .Static("IsAlive", [](const Ref<Object>& object) { return bool(object); })
        .Static("Destroy", &Destroy, {0})
        .Static("DestroyNow", &DestroyNow)
        .Static("Clone", &CloneObject)
        .Static("Clone", &CloneUnder, {false})
        .Static("Clone", &SceneObject::CloneAt);
}

void Engine_SceneObjectWrap::Register(script::State& state) {
    auto members = state.Class<SceneObject, Object>();
    AddObjectQueries(members);
    members
        .Static("New", [](std::string name) { return SceneObject::Create(std::move(name)); }, {"New Object"})
        /// A new object that draws a shape named by its text.
        .Static("CreatePrimitive",
                [](std::string_view shape) { return CreatePrimitive(PrimitiveNamed(shape)); })
        .Static("Find", &SceneObject::Find)
        .Static("FindWithTag", &SceneObject::FindWithTag)
        .Static("FindAllWithTag", &SceneObject::FindAllWithTag)
        .Static("FindComponents", [](const Type& type) { return SceneObject::FindComponents(type); })
        .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("scene", &SceneObject::GetScene)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("KeepAcrossLoads", &SceneObject::KeepAcrossLoads)
        .Method("AddComponent", [](SceneObject& self, const Type& type) { return self.AddComponent(type); });
}

void Engine_ComponentWrap::Register(script::State& state) {
    auto members = state.Class<Component, Object>();
    AddObjectQueries(members);
    members.Property("sceneObject", &Component::Owner);
}

void Engine_BehaviourWrap::Register(script::State& state) {
    state.Class<Behaviour, Component>()
        .Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("running", &Behaviour::IsRunning)
        .Method("StopAllRoutines", &Behaviour::StopAllRoutines)
        .Method("CallLater", &Behaviour::CallLater, {0})
        .Method("HasPendingCall", &Behaviour::HasPendingCall)
        .Method("CancelCalls", [](Behaviour& self) { self.CancelCalls(); })
        .Method("CancelCalls", [](Behaviour& self, std::string_view message) { self.CancelCalls(message); });
}

void Engine_TransformWrap::Register(script::State& state) {
    state.Class<Transform, Component>()
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("lossyScale", &Transform::LossyScale)
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("forward", &Transform::Forward, &Transform::SetForward)
        .Property("right", &Transform::Right)
        .Property("up", &Transform::Up)
        .Property("parent", &Transform::Parent,
                  [](Transform& self, Transform* parent) { self.SetParent(parent); })
        .Property("root", &Transform::Root)
        .Property("childCount", &Transform::ChildCount)
        /// Its place among the children of its parent, from 0. Set, the object moves to that place; a place
        /// past either end moves it to that end.
        .Property(
            "siblingIndex", [](Transform& self) { return self.Owner().SiblingIndex(); },
            [](Transform& self, int index) { self.Owner().SetSiblingIndex(index); })
        .Method("SetParent", &Transform::SetParent, {true})
        .Method("GetChild", &Transform::Child)
        .Method("Find", &Transform::Find)
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("Translate", &Transform::Translate, {Space::Self})
        .Method("Rotate", &Transform::Rotate, {Space::Self})
        .Method("RotateAround", &Transform::RotateAround)
        .Method("LookAt", &Transform::LookAt, {kUp})
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

void Engine_SpaceWrap::Register(script::State& state) {
    state.Enum<Space>().Value("World", Space::World).Value("Self", Space::Self);
}

void Engine_LayersWrap::Register(script::State& state) {
    state.StaticClass("Layers")
        .Static("Find", &Layers::Find)
        .Static("Name", &Layers::Name)
        .Static("Mask", static_cast<int (*)(int)>(&Layers::Mask))
        .Static("Mask", static_cast<int (*)(const std::vector<std::string>&)>(&Layers::Mask));
}

void Engine_RectWrap::Register(script::State& state) {
    state.Class<Rect>()
        .Constructor<float, float, float, float>({0, 0, 0, 0})
        .Variable("x", &Rect::x)
        .Variable("y", &Rect::y)
        .Variable("width", &Rect::width)
        .Variable("height", &Rect::height)
        .Property("min", &Rect::Min)
        .Property("max", &Rect::Max)
        .Property("size", &Rect::Size)
        .Property("center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("__eq", &Rect::operator==);
}

}  // namespace Telvar
