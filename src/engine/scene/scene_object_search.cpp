/*
 * Finds scene objects by name path or tag, and components by type, mostly through one
 * parents-first walk. The static lookups start from active roots and pass over inactive branches;
 * the member lookups search one object, its ancestors or its descendants. A visitor hands its
 * result out by reference and ends the walk by answering true. The walk runs over the live child
 * lists, so a visitor must not change the tree.
 */
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

/// Visits the object and those below it, parents first, until `visit` answers true.
template <class Visit>
bool Search(const SceneObject& object, bool includeInactive, const Visit& visit) {
    // The starting object is visited whatever its own switch says, so GetComponentInChildren()
    // sees the components of an inactive object that it is called on.
    if (visit(const_cast<SceneObject&>(object))) return true;
    for (const Ref<SceneObject>& child : object.Children()) {
        // An inactive child hides its whole branch. Its own switch is enough to ask, since the
        // walk has already dealt with those above it.
        if ((includeInactive || child->IsActive()) && Search(*child, includeInactive, visit)) return true;
    }
    return false;
}

template <class Visit>
void SearchActiveRoots(const Visit& visit) {
    for (const Ref<SceneContent>& scene : SceneManager::AllContent()) {
        for (const Ref<SceneObject>& root : scene->roots) {
            if (root->IsActiveInHierarchy() && visit(*root)) return;
        }
    }
}

template <class Visit>
void SearchActiveObjects(const Visit& visit) {
    SearchActiveRoots([&](SceneObject& root) { return Search(root, false, visit); });
}

/// The object at the end of a path whose first name is `object`'s own.
SceneObject* Follow(SceneObject& object, std::string_view path, bool includeInactive) {
    // A name must match up to the path's end or a slash. At an object "Car", the path "Car/Wheel"
    // leaves "/Wheel" and goes on with "Wheel" among the children, while "Carpet" leaves "pet" and
    // fails.
    if (!path.starts_with(object.Name()) || !(includeInactive || object.IsActive())) return nullptr;
    path.remove_prefix(object.Name().size());
    if (path.empty()) return &object;
    if (!path.starts_with('/')) return nullptr;
    // Siblings may share a name, so a branch that fails does not end the search: the next one of
    // that name is tried.
    for (const Ref<SceneObject>& child : object.Children()) {
        if (SceneObject* found = Follow(*child, path.substr(1), includeInactive)) return found;
    }
    return nullptr;
}

/// A visitor that collects components and never stops.
auto Collecting(const Type& type, std::vector<Ref<Component>>& found) {
    // Holds references to both arguments, so the type and the vector must outlive the visitor.
    return [&type, &found](const SceneObject& object) {
        for (const Ref<Component>& component : object.Components()) {
            if (type.Holds(*component)) found.push_back(component);
        }
        return false;
    };
}

}  // namespace

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    SceneObject* found = nullptr;
    const auto follow = [&](SceneObject& object) {
        found = Follow(object, path.substr(fromRoot ? 1 : 0), false);
        return found != nullptr;
    };
    // After a leading slash only roots may match the first name. Otherwise each active object is
    // tried in turn, so "Wheel/Bolt" is found below "Car" too.
    if (fromRoot) {
        SearchActiveRoots(follow);
    } else {
        SearchActiveObjects(follow);
    }
    return found;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    SearchActiveObjects([&](SceneObject& object) {
        if (object.Tag() == tag) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    SearchActiveObjects([&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(&object);
        return false;
    });
    return found;
}

std::vector<Ref<Component>> SceneObject::FindComponents(const Type& type) {
    std::vector<Ref<Component>> found;
    SearchActiveObjects(Collecting(type, found));
    return found;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    for (const Ref<SceneObject>& child : children_) {
        if (SceneObject* found = Follow(*child, path, true)) return found;
    }
    return nullptr;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const Ref<Component>& component : components_) {
        if (type.Holds(*component)) return component;
    }
    return nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponents(const Type& type) const {
    std::vector<Ref<Component>> found;
    Collecting(type, found)(*this);
    return found;
}

Ref<Component> SceneObject::GetComponentInParent(const Type& type) const {
    const Ref<Component> own = GetComponent(type);
    return own || !parent_ ? own : parent_->GetComponentInParent(type);
}

Ref<Component> SceneObject::GetComponentInChildren(const Type& type, bool includeInactive) const {
    Ref<Component> found;
    // The assignment is also the test: a null result lets the walk go on, and stays as the answer
    // when no object has the component.
    Search(*this, includeInactive,
           [&](SceneObject& object) { return bool(found = object.GetComponent(type)); });
    return found;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const Type& type,
                                                                 bool includeInactive) const {
    std::vector<Ref<Component>> found;
    Search(*this, includeInactive, Collecting(type, found));
    return found;
}

}  // namespace Telvar::engine
