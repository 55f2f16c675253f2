/*
 * Builds trees of scene objects from JSON nodes or from existing trees. Reading goes through a
 * Reader that first makes all objects and components, keeping each listed component beside its
 * node, and then announces the new ones and fills in their fields, so a reference is looked up
 * only when the whole tree stands. Copying keeps the same order and records which copy belongs to
 * which original; the Reader uses that record to recognise what came from a template. The clone
 * functions of SceneObject share one routine that copies, names, poses and links the result, in
 * that order.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/error.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"

namespace Telvar::engine {
namespace {

// A layer may be written as a name or as a number, and the result of either has to pass IsLayer.
int ReadLayer(const JsonNode& node) {
    const int layer = node.IsText() ? Layers::Find(node.AsText()) : node.AsInt();
    if (!Layers::IsLayer(layer)) node.Fail("there is no such layer");
    return layer;
}

}  // namespace

/// Reads in two passes, so that a field can refer to an object further down the file.
class TreeBuilder::Reader final : References {
public:
    explicit Reader(const AssetResolver& assets) : assets_(assets) {}

    std::vector<Ref<SceneObject>> Read(const std::vector<JsonNode>& objects,
                                       const RootVisitor& placed = nullptr) {
        try {
            for (const JsonNode& object : objects) ReadObject(object, nullptr);
            for (const auto& [component, node] : components_) {
                // Copy has already announced the components that came with a template, so
                // announcing them here would do it twice.
                if (!inherited_.contains(component.Get())) Announce(*component);
            }
            // A visitor needs at least one root. ReadTemplate passes exactly one object, while
            // ReadScene, whose list may be empty, passes no visitor.
            if (placed) placed(*roots_.front());
            for (const auto& [component, node] : components_) ReadFields(*component, node);
        } catch (const std::exception&) {
            // The roots made so far would otherwise outlive the failed read, half filled in.
            for (const Ref<SceneObject>& root : roots_) DestroyNow(root);
            throw;
        }
        return roots_;
    }

private:
    void ReadObject(const JsonNode& node, SceneObject* parent) {
        const std::string& name = node["name"].AsText();
        const auto original = node.Find("template");
        const Ref<SceneObject> object =
            original ? CopyTemplate(*original, name, parent) : NewObject(name, parent);
        if (!parent) roots_.push_back(object);
        for (const auto& [key, value] : node.Members()) {
            if (key != "name" && key != "template") ReadMember(*object, key, value);
        }
    }

    Ref<SceneObject> CopyTemplate(const JsonNode& reference, std::string name, SceneObject* parent) {
        const auto original = FindAsset(reference["asset"], TypeOf<SceneObject>()).As<SceneObject>();
        if (!original) reference.Fail("there is no such template");
        CloneMap map;
        const Ref<SceneObject> copy = Copy(*original, map);
        // The map's values are objects and components alike. ReadComponent looks its component up
        // here to tell a template's from one that the file added.
        for (const auto& [from, to] : map) inherited_.insert(to);
        copy->SetName(std::move(name));
        if (parent) {
            copy->RequireFitParent(*parent);
            copy->Link(parent, nullptr, false);
        }
        return copy;
    }

    // Changes an object that is already below this one, such as a child that came with a template.
    // No key is filtered out as in ReadObject, so a part that gives a name or a template fails as
    // an unknown field.
    void ReadPart(SceneObject& object, const std::string& path, const JsonNode& node) {
        const Ref<SceneObject> part = object.FindChild(path);
        if (!part) node.Fail("there is no such part");
        for (const auto& [key, value] : node.Members()) ReadMember(*part, key, value);
    }

    void ReadMember(SceneObject& object, std::string_view key, const JsonNode& value) {
        if (key == "id") {
            // The first object keeps the id, and the second one to claim it is the one reported.
            if (!byId_.emplace(value.AsText(), &object).second) value.Fail("another object has this id");
        } else if (key == "tag") {
            object.SetTag(value.AsText());
        } else if (key == "layer") {
            object.SetLayer(ReadLayer(value));
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "position") {
            object.GetTransform().SetLocalPosition(value.AsVector3());
        } else if (key == "rotation") {
            object.GetTransform().SetLocalRotation(value.AsRotation());
        } else if (key == "scale") {
            object.GetTransform().SetLocalScale(value.AsVector3());
        } else if (key == "components") {
            for (const JsonNode& component : value.Items()) ReadComponent(object, component);
        } else if (key == "children") {
            for (const JsonNode& child : value.Items()) ReadObject(child, &object);
        } else if (key == "parts") {
            for (const auto& [path, part] : value.Members()) ReadPart(object, path, part);
        } else {
            value.Fail("there is no such field");
        }
    }

    void ReadComponent(SceneObject& object, const JsonNode& node) {
        const JsonNode name = node["type"];
        const ComponentType* type = ComponentType::Find(name.AsText());
        if (!type) name.Fail(fmt::format("there is no component \"{}\"", name.AsText()));
        const Ref<Component> present = object.GetComponent(*type->type);
        // A component that the template brought is reused, so the node adjusts it instead of
        // adding another. One that this file added is not in inherited_, so listing its type again
        // goes to Insert once more.
        components_.emplace_back(inherited_.contains(present.Get()) ? present : Insert(object, *type), node);
    }

    void ReadFields(Component& component, const JsonNode& node) {
        // A component kept in the first pass may have been replaced by a later one on the same
        // object, and then its fields have nowhere to go.
        if (!component.IsAlive()) node.Fail("this transform is replaced by another");
        component.GetType().fields.Read(&component, node, *this, {"type", "enabled"});
        if (const auto enabled = node.Find("enabled")) {
            // Being enabled belongs to Behaviour and not to the type's fields, so it is handled
            // apart, and any other component refuses it like an unknown field.
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (!behaviour) enabled->Fail("there is no such field");
            behaviour->SetEnabled(enabled->AsBool());
        }
    }

    // Turns a field's reference into an object of the field's type. An empty result for an asset
    // is passed on as it is. If the target is a scene object but the field wants a component, the
    // object's component of that type is taken, so a file can name just the object.
    Ref<Object> Resolve(const JsonNode& node, const Type& type) override {
        const auto asset = node.Find("asset");
        const Ref<Object> target = asset ? FindAsset(*asset, type) : FindObject(node["object"]);
        if (!target || type.Holds(*target)) return target;

        const Ref<SceneObject> object = target.As<SceneObject>();
        const Ref<Component> component = object ? object->GetComponent(type) : nullptr;
        if (!component) node.Fail(fmt::format("\"{}\" is no {} and has none", target->Name(), type.Name()));
        return component;
    }

    Ref<Object> FindAsset(const JsonNode& reference, const Type& type) const {
        const std::string& name = reference.AsText();
        if (!assets_) reference.Fail("this file cannot refer to assets");
        try {
            return assets_(name, type);
        } catch (const Error& error) {
            // Failing through the node ties the resolver's message to the place in the file.
            reference.Fail(error.what());
        }
    }

    // Ids go before paths. A path starts with a root's name: for "Ship/Gun/Muzzle" and a root
    // "Ship", the first 5 characters are cut and "Gun/Muzzle" is looked for below it. The slash in
    // the comparison keeps "Ship" from matching "Shipyard/Gun". If the rest is not found, the
    // search goes on, since another root may have the same name.
    Ref<Object> FindObject(const JsonNode& reference) const {
        const std::string_view path = reference.AsText();
        if (const auto found = byId_.find(path); found != byId_.end()) return found->second;
        for (const Ref<SceneObject>& root : roots_) {
            if (path == root->Name()) return root;
            if (!path.starts_with(root->Name() + "/")) continue;
            if (auto found = root->FindChild(path.substr(root->Name().size() + 1))) return found;
        }
        reference.Fail(fmt::format("no object has the id or path \"{}\"", path));
    }

    // Held by reference, so the resolver must outlive the Reader, which here lasts for a single
    // expression.
    const AssetResolver& assets_;
    std::vector<Ref<SceneObject>> roots_;
    std::vector<std::pair<Ref<Component>, JsonNode>> components_;
    // The pointers do not own; the trees under roots_ keep the objects. The transparent comparison
    // lets FindObject search with a string_view.
    std::map<std::string, SceneObject*, std::less<>> byId_;
    std::set<const Object*> inherited_;  ///< From templates.
};

Ref<SceneObject> TreeBuilder::NewObject(std::string name, SceneObject* parent) {
    const Ref<SceneObject> object = SceneObject::CreateTemplate(std::move(name));
    if (parent) object->Link(parent, nullptr, false);
    return object;
}

Ref<SceneObject> TreeBuilder::ReadTemplate(const JsonNode& object, const AssetResolver& assets,
                                           const RootVisitor& placed) {
    return Reader(assets).Read({object}, placed).front();
}

std::vector<Ref<SceneObject>> TreeBuilder::ReadScene(const JsonNode& scene, const AssetResolver& assets) {
    return Reader(assets).Read(scene["objects"].Items());
}

// Works in three steps: the whole tree with its components, then the announcements, then the
// fields. By the time fields are copied, `map` holds every object and component of the tree, so a
// field that points within the original can be led to its counterpart.
Ref<SceneObject> TreeBuilder::Copy(const SceneObject& original, CloneMap& map) {
    std::vector<std::pair<const Component*, Ref<Component>>> components;
    // A lambda cannot call itself by name, so it is handed to itself as `recurse`.
    const auto copyTree = [&](const auto& recurse, const SceneObject& from,
                              SceneObject* parent) -> Ref<SceneObject> {
        const Ref<SceneObject> object = NewObject(from.Name(), parent);
        object->tag_ = from.tag_;
        object->layer_ = from.layer_;
        object->active_ = from.active_;
        map[&from] = object.Get();
        for (const Ref<Component>& component : from.Components()) {
            components.emplace_back(component.Get(), Insert(*object, component->GetType()));
            map[component.Get()] = components.back().second.Get();
        }
        for (const Ref<SceneObject>& child : from.Children()) recurse(recurse, *child, object.Get());
        return object;
    };
    const Ref<SceneObject> root = copyTree(copyTree, original, nullptr);

    for (const auto& [from, copy] : components) Announce(*copy);
    for (const auto& [from, copy] : components) {
        copy->GetType().fields.Copy(from, copy.Get(), map);
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(from)) {
            // The copy was inserted with the original's own type, so the unchecked cast holds
            // whenever the dynamic one on the original succeeded.
            static_cast<Behaviour&>(*copy).SetEnabled(behaviour->IsEnabled());
        }
    }
    return root;
}

Ref<SceneObject> SceneObject::CloneUnder(SceneObject* parent, bool keepWorldPose) const {
    return CloneTree(parent, keepWorldPose, *this, nullptr).As<SceneObject>();
}

Ref<SceneObject> SceneObject::CloneAt(const Vector3& position, const Quaternion& rotation) const {
    // Runs while the copy has no parent yet, so the world pose set here is its local pose too.
    const auto place = [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    };
    return CloneTree(nullptr, false, *this, place).As<SceneObject>();
}

Ref<Object> SceneObject::Duplicate() const {
    return CloneTree(nullptr, true, *this, nullptr);
}

// `wanted` must be this object or something in its tree, as only those are in the map; at() throws
// for anything else. The caller gets the copy of `wanted`, while the whole tree is cloned.
Ref<Object> SceneObject::CloneTree(SceneObject* parent, bool keepWorldPose, const Object& wanted,
                                   const std::function<void(Transform&)>& place) const {
    RequireAlive();
    CloneMap map;
    const Ref<SceneObject> copy = TreeBuilder::Copy(*this, map);
    const Ref<Object> result = map.at(&wanted);
    copy->SetName(Name() + "(Clone)");

    Transform& transform = copy->GetTransform();
    // The copy has no parent at this point, so its local pose counts as its world pose. With a
    // plain parent at x = 10 and a local x of 2, it would sit at 2; this puts it at 12. A root's
    // local pose is already right.
    if (keepWorldPose && parent_) {
        transform.SetLocalPosition(transform_->Position());
        transform.SetLocalRotation(transform_->Rotation());
        transform.SetLocalScale(transform_->LossyScale());
    }
    if (place) place(transform);
    if (parent) copy->RequireFitParent(*parent);
    copy->Link(parent, parent ? nullptr : &SceneManager::ActiveContent(), keepWorldPose && parent);
    // Comes last, so that activity starts on a copy that is already named, posed and linked.
    copy->RefreshActivity();
    return result;
}

}  // namespace Telvar::engine
