#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {

class Scene;
struct SceneContent;

/// A node of a scene: a name, a transform, components and children. It lives until it is destroyed or
/// its scene is unloaded.
///
/// A tree that is in no scene is a template: it is never active, so no step of it runs, and it is there
/// to be cloned. A template also goes when nothing refers to its root.
class SceneObject final : public Object {
public:
    /// A new root of the active scene, or a child at its parent's origin.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    static Ref<SceneObject> CreateTemplate(std::string name);

    /// The first active object with that name, or at that path of names. The path may begin anywhere,
    /// unless it begins with "/".
    static Ref<SceneObject> Find(std::string_view path);
    /// The first active object with that tag.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    /// Every active object with that tag.
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    /// On all active objects.
    static std::vector<Ref<Component>> FindComponents(const Type& type);
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        return AllAs<T>(FindComponents(TypeOf<T>()));
    }

    ~SceneObject() override;

    /// Free text that scripts and scenes may use to find it.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Its layer, 0 to 31, which cameras' culling masks and ray casts test.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Its own switch. It is active in the hierarchy when it is in a scene and no switch above it is off.
    bool IsActive() const { return active_; }
    /// Whether it takes part in the frame: active, in a scene, and under active parents.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Turns its own switch on or off.
    void SetActive(bool active);

    /// The object's place, turn and scale. Throws once the object is destroyed.
    Transform& GetTransform() const {
        if (!transform_) ThrowNullReference(typeid(SceneObject));
        return *transform_;
    }

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();

    /// Copy this before a walk that calls out.
    const std::vector<Ref<SceneObject>>& Children() const { return children_; }

    /// Makes it the last child; null makes it a root of its scene. Throws ArgumentError for a parent that
    /// is within it or being destroyed, and between a template and a scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped.

    /// A descendant by its path of names, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    bool IsWithin(const SceneObject& ancestor) const;

    /// This object and all below it, parents first.
    std::vector<Ref<SceneObject>> Subtree();

    /// The scene that it is in.
    Scene GetScene();
    /// Whether it is in no scene, as the objects of a template are.
    bool IsTemplate();

    /// No scene load will destroy the tree that it is part of.
    void KeepAcrossLoads();

    /// A type derived from Transform takes the place of the object's plain transform, which is destroyed.
    Ref<Component> AddComponent(const Type& type);
    Ref<Component> GetComponent(const Type& type) const;
    std::vector<Ref<Component>> GetComponents(const Type& type) const;
    const std::vector<Ref<Component>>& Components() const { return components_; }
    /// False when none of its components takes the message, nor any that it had: a quick test before
    /// looking through them for the receivers.
    bool MayReceive(std::string_view message) const { return (messageBits_ & MessageBit(message)) != 0; }

    /// These look at the object itself too, whether or not it is active.
    Ref<Component> GetComponentInParent(const Type& type) const;
    Ref<Component> GetComponentInChildren(const Type& type, bool includeInactive = false) const;
    std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive = false) const;

    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        return GetComponent(TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return GetComponentInParent(TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return GetComponentInChildren(TypeOf<T>(), includeInactive).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AllAs<T>(GetComponents(TypeOf<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return AllAs<T>(GetComponentsInChildren(TypeOf<T>(), includeInactive));
    }

    /// Calls, with `argument`, the message of that name on each component whose class takes it: a method of
    /// at most one argument that a class lets be called by its name, as a `SceneMapLoader`'s "StartProcess".
    /// False when none takes it, or the object is inactive. A receiver's error reaches the caller.
    bool SendMessage(std::string_view name, const Variant& argument = {});

    /// A clone that is already in its place when its first step runs.
    Ref<SceneObject> CloneUnder(SceneObject* parent, bool keepWorldPose = false) const;
    Ref<SceneObject> CloneAt(const Vector3& position, const Quaternion& rotation) const;

private:
    friend Component;
    friend class SceneManager;
    friend class TreeBuilder;

    explicit SceneObject(std::string name);

    template <class T>
    static std::vector<Ref<T>> AllAs(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> typed;
        typed.reserve(components.size());
        for (const Ref<Component>& component : components) typed.push_back(component.As<T>());
        return typed;
    }

    void Dismantle() override;
    void Release() override;
    Ref<Object> Duplicate() const override;

    /// Clones the tree, and gives the copy of `wanted`, which is part of it. `place` may be empty.
    Ref<Object> CloneTree(SceneObject* parent, bool keepWorldPose, const Object& wanted,
                          const std::function<void(Transform&)>& place) const;

    std::vector<Ref<SceneObject>>* Siblings() const;
    void RequireFitParent(SceneObject& parent) const;
    void Link(SceneObject* parent, SceneContent* scene, bool keepWorldPose);
    void Unlink();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);
    static void Notify(const std::vector<Ref<Component>>& changed);

    /// Adds a component without telling it; Announce does.
    Ref<Component> Insert(const ComponentType& type);
    static void Announce(Component& component) { component.Attached(); }
    void ReplaceTransform(Transform& replacement);

    /// One of 64 bits for each message name, from its length and last letter: a set of them rules a name
    /// out at once, and names that share a bit are merely looked for.
    static std::uint64_t MessageBit(std::string_view name) {
        const std::size_t bit = name.empty() ? 0 : name.size() * 31 + static_cast<unsigned char>(name.back());
        return std::uint64_t{1} << bit % 64;
    }

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
    SceneObject* parent_ = nullptr;
    SceneContent* scene_ = nullptr;  ///< Of a root only.
    Transform* transform_ = nullptr;
    std::vector<Ref<Component>> components_;  ///< The transform comes first.
    std::uint64_t messageBits_ = 0;           ///< Of the messages of every component that it has had.
    std::vector<Ref<SceneObject>> children_;
};

}  // namespace Telvar::engine
