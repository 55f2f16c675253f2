#pragma once

#include <string>
#include <vector>

#include "base/collections.h"
#include "base/dictionary.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Telvar {

/// The names of a part's bones: first its root bone, then the mesh's bones in their order.
class SkinnedMeshBone : public engine::Behaviour {
public:
    Ref<List<std::string>> bones = MakeRef<List<std::string>>();  ///< The names, as the template gives them.

    static void Describe(engine::Fields<SkinnedMeshBone>& fields);
};

/// Puts a skinned part onto a character, by binding it to the character's bones of the same names.
class SkinnedMeshHelper : public RefCounted {
public:
    using Renderer = engine::SkinnedMeshRenderer;

    /// Gives `target` the mesh and the material of `res`, and the bones that `resBones` names as a
    /// SkinnedMeshBone does. A bone that is not found keeps its place with the root bone in it, and is warned
    /// of once; a missing root bone is an ArgumentError that leaves the target as it was. Always true.
    static bool ChangeMesh(Renderer& target, Renderer& res, const std::vector<std::string>& resBones,
                           const Ref<engine::Transform>& targetModelRoot);

    /// With the names of the bones that `res` has itself; a bone that it lacks is missing likewise.
    static bool ChangeMesh(Renderer& target, Renderer& res, const Ref<engine::Transform>& targetModelRoot);

    /// Adds the transforms at and below `tran` by name. Of equal names the first stays: depth first, parents
    /// before children.
    static void FillTrans(const Ref<engine::Transform>& tran, Dictionary& dic);
};

}  // namespace Telvar
