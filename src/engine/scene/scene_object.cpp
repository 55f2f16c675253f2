#include "engine/scene/scene_object.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"

namespace Telvar::engine {
namespace {

// Trees are walked by recursion, so scripts must not choose how deep.
constexpr int kDeepest = 1000;

int Height(const SceneObject& object) {
    int below = 0;
    for (const Ref<SceneObject>& child : object.Children()) below = std::max(below, Height(*child));
    return below + 1;
}

void AppendSubtree(SceneObject& object, std::vector<Ref<SceneObject>>& objects) {
    objects.emplace_back(&object);
    for (const Ref<SceneObject>& child : object.Children()) AppendSubtree(*child, objects);
}

/// Searches from the back, where a new object is.
auto PlaceAmong(std::vector<Ref<SceneObject>>& siblings, const SceneObject* object) {
    return std::find_if(siblings.rbegin(), siblings.rend(),
                        [=](const auto& each) { return each.Get() == object; })
               .base() -
           1;
}

}  // namespace

SceneObject::SceneObject(std::string name) {
    SetName(std::move(name));
    Insert(ComponentType::Of(TypeOf<Transform>()));
}

// Only an unreferenced template gets here alive. Its parts may be held elsewhere, and must know.
SceneObject::~SceneObject() {
    Release();
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return new SceneObject(std::move(name));
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    const Ref<SceneObject> object = CreateTemplate(std::move(name));
    if (parent) object->RequireFitParent(*parent);
    object->Link(parent, parent ? nullptr : &SceneManager::ActiveContent(), false);
    object->RefreshActivity();
    return object;
}

void SceneObject::SetLayer(int layer) {
    layer_ = Layers::Checked(layer);
}

void SceneObject::SetActive(bool active) {
    RequireAlive();
    if (std::exchange(active_, active) != active && parent_) parent_->transform_->ChildrenChanged();
    RefreshActivity();
}

// The whole tree gets its new state before any step runs, so every step sees a consistent scene.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    CollectActivityChanges(changed);
    Notify(changed);
}

void SceneObject::Notify(const std::vector<Ref<Component>>& changed) {
    for (const Ref<Component>& component : changed) {
        if (component) component->OwnerActivityChanged();
    }
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
    const bool active = active_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    if (std::exchange(activeInHierarchy_, active) == active) return;
    changed.insert(changed.end(), components_.begin() + 1, components_.end());
    for (const Ref<SceneObject>& child : children_) child->CollectActivityChanges(changed);
}

SceneObject& SceneObject::Root() {
    RequireAlive();
    return parent_ ? parent_->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    RequireAlive();
    if (parent == parent_ || dying_) return;
    if (parent) RequireFitParent(*parent);
    if (parent ? parent->IsTemplate() != IsTemplate() : IsTemplate()) {
        throw ArgumentError("\"{}\" cannot move into or out of a template", Name());
    }
    const Ref<SceneObject> self = this;
    Link(parent, parent ? nullptr : Root().scene_, keepWorldPose);
    RefreshActivity();
}

void SceneObject::RequireFitParent(SceneObject& parent) const {
    if (!parent.IsAlive() || parent.dying_)
        throw ArgumentError("the new parent of \"{}\" is destroyed", Name());
    if (parent.IsWithin(*this)) throw ArgumentError("\"{}\" cannot become its own ancestor", Name());
    int depth = Height(*this);
    for (const SceneObject* above = &parent; above; above = above->parent_) ++depth;
    if (depth > kDeepest) throw ArgumentError("scene objects cannot be nested more than {} deep", kDeepest);
}

void SceneObject::Link(SceneObject* parent, SceneContent* scene, bool keepWorldPose) {
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position(), scale = transform.LossyScale();
    const Quaternion rotation = transform.Rotation();

    Unlink();
    parent_ = parent;
    scene_ = scene;
    if (auto* siblings = Siblings()) siblings->emplace_back(this);
    if (parent_) parent_->transform_->ChildrenChanged();
    transform.Invalidate();
    transform.ParentChanged();
    if (!keepWorldPose || !IsFinite(position)) return;

    transform.SetRotation(rotation);
    const Vector3 ownScale = transform.LocalScale();
    transform.SetLocalScale(Vector3(1));
    const Vector3 needed = scale / transform.LossyScale();
    transform.SetLocalScale(IsFinite(needed) ? needed : ownScale);
    transform.SetPosition(position);
}

void SceneObject::Unlink() {
    if (auto* siblings = Siblings()) siblings->erase(PlaceAmong(*siblings, this));
    if (parent_) parent_->transform_->ChildrenChanged();
    parent_ = nullptr;
    scene_ = nullptr;
}

std::vector<Ref<SceneObject>>* SceneObject::Siblings() const {
    return parent_ ? &parent_->children_ : scene_ ? &scene_->roots : nullptr;
}

int SceneObject::SiblingIndex() const {
    auto* siblings = Siblings();
    return siblings ? static_cast<int>(PlaceAmong(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const auto from = PlaceAmong(*siblings, this);
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (parent_ && from != to) parent_->transform_->ChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Subtree() {
    std::vector<Ref<SceneObject>> objects;
    AppendSubtree(*this, objects);
    return objects;
}

Scene SceneObject::GetScene() {
    return Scene(Root().scene_);
}

bool SceneObject::IsTemplate() {
    return !Root().scene_;
}

void SceneObject::KeepAcrossLoads() {
    const Ref<SceneObject> root = &Root();
    if (root->scene_ && root->scene_ != &SceneManager::KeptContent()) {
        root->Link(nullptr, &SceneManager::KeptContent(), false);
    }
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    RequireAlive();
    if (dying_) throw StateError("\"{}\" is being destroyed and takes no component", Name());
    const std::size_t before = components_.size();
    const Transform* transformBefore = transform_;
    const Ref<Component> component = Insert(ComponentType::Of(type));
    if (components_.size() == before && transform_ == transformBefore) return component;

    Announce(*component);
    if (component) component->OwnerActivityChanged();
    return component;
}

Ref<Component> SceneObject::Insert(const ComponentType& type) {
    if (transform_ && type.type->Holds(*transform_)) return transform_;

    const Ref<Component> component = type.create();
    component->owner_ = this;
    component->type_ = &type;
    for (const Message& message : type.fields.messages) messageBits_ |= MessageBit(message.name);
    if (const Ref<Transform> transform = component.As<Transform>()) {
        ReplaceTransform(*transform);
    } else {
        components_.push_back(component);
    }
    return component;
}

void SceneObject::ReplaceTransform(Transform& replacement) {
    const Ref<Transform> old = std::exchange(transform_, &replacement);
    if (!old) {
        components_.emplace_back(&replacement);
        return;
    }
    components_.front() = &replacement;
    old->Invalidate();
    replacement.localPosition_ = old->localPosition_;
    replacement.localRotation_ = old->localRotation_;
    replacement.localScale_ = old->localScale_;
    old->Detach();
    replacement.ParentChanged();
    for (const Ref<SceneObject>& child : children_) child->GetTransform().ParentChanged();
}

bool SceneObject::SendMessage(std::string_view name, const Variant& argument) {
    bool received = false;
    for (const Ref<Component>& component : std::vector(components_)) {
        if (!component || !activeInHierarchy_) continue;
        if (const Message* message = component->GetType().fields.FindMessage(name)) {
            received = true;
            message->deliver(*component, argument);
        }
    }
    return received;
}

// All steps run before anything dies, so each of them still finds the whole tree.
void SceneObject::Dismantle() {
    const std::vector<Ref<SceneObject>> objects = Subtree();
    for (const Ref<SceneObject>& object : objects) object->dying_ = true;
    RefreshActivity();
    for (const Ref<SceneObject>& object : objects) {
        for (const Ref<Component>& component : std::vector(object->components_)) component->PrepareToDie();
    }
    Unlink();
    Kill();
}

void SceneObject::Release() {
    for (const Ref<SceneObject>& child : std::exchange(children_, {})) {
        child->Kill();
        child->parent_ = nullptr;
    }
    const std::vector<Ref<Component>> components = std::exchange(components_, {});
    std::for_each(components.rbegin(), components.rend(), [](const Ref<Component>& each) { each->Detach(); });
    transform_ = nullptr;
}

}  // namespace Telvar::engine
