#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {

/// Finds the asset that a file refers to. It gives an empty Ref for one that the file can do without,
/// and throws for one that it cannot.
using AssetResolver = std::function<Ref<Object>(std::string_view reference, const Type& type)>;

/// Makes trees of scene objects, from files (docs/scenes.md) and from other trees. All come as templates:
/// every component is there and has its fields before any of them is activated. A bad file is a
/// FormatError that names the field.
class TreeBuilder {
public:
    using RootVisitor = std::function<void(SceneObject&)>;

    /// One object with its children, as in a .prefab file. `placed` sees it before any asset is asked for.
    static Ref<SceneObject> ReadTemplate(const JsonNode& object, const AssetResolver& assets,
                                         const RootVisitor& placed = nullptr);

    /// The roots of a .scene file.
    static std::vector<Ref<SceneObject>> ReadScene(const JsonNode& scene, const AssetResolver& assets);

    static Ref<SceneObject> Copy(const SceneObject& original, CloneMap& map);

private:
    class Reader;

    static Ref<SceneObject> NewObject(std::string name, SceneObject* parent);
    static Ref<Component> Insert(SceneObject& object, const ComponentType& type) {
        return object.Insert(type);
    }
    static void Announce(Component& component) { SceneObject::Announce(component); }
};

}  // namespace Telvar::engine
