#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// Hangs part objects on the bones of a skinned model.
class AvaterSystem {
public:
    using Parts = std::map<std::string, Ref<engine::SceneObject>>;

    /// Without a node, or without a skinned renderer on it, no part is ever attached.
    explicit AvaterSystem(const Ref<engine::SceneObject>& rootNode);

    /// Does nothing when the renderer has no bone of that name.
    void AddPart(engine::SceneObject& part, std::string_view boneName, const Vector3& offset,
                 const Quaternion& rotate);

    /// Detaches a part that was added, and leaves it where it is in the world.
    void RemovePart(const Ref<engine::SceneObject>& part);

    /// Adds the parts of a file on the device, whose lines read "BONE|KEY|x,y,z|x,y,z,w" and end in a line
    /// feed. A key whose object is missing is skipped. An unknown key or a bad field is a FormatError, and
    /// the parts before it stay.
    void AddPartFromFile(const std::string& filepath, const Parts& BindObjectMap);

private:
    void AddListedPart(std::string_view line, const Parts& parts);

    Ref<engine::SkinnedMeshRenderer> skinmesh;
    std::vector<Ref<engine::SceneObject>> bind_object_list;
};

}  // namespace Telvar
