#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {

/// How many of its strongest bones move a vertex.
enum class BlendWeights { OneBone = 1, TwoBones = 2, FourBones = 4 };

/// Draws a mesh that bones bend. Bone i goes with the mesh's bind pose i. Where a bone is missing, its
/// vertices stay as they were modelled, and a list that is too short is logged once.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    /// Those of the present pose.
    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

    /// The mesh that the bones bend, shared with whoever else holds it.
    Ref<Mesh> sharedMesh;
    /// The transforms that move the mesh's vertices, in the order of its bind poses.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;  ///< The top of the skeleton, for whoever rebinds the bones.
    /// How many of its strongest bones move each vertex.
    BlendWeights blendWeights = BlendWeights::FourBones;

private:
    void Release() override;

    bool IsSkinned() const;
    void RefreshPose() const;
    void MeasureBones() const;
    void Skin();

    // What follows from the mesh.
    mutable std::pair<int, std::uint32_t> measured_;      ///< Its instance id and revision.
    mutable std::vector<std::optional<Bounds>> reaches_;  ///< By bone: around the vertices that it moves.

    // What follows from the pose. Both lists end with an entry for vertices that no bone moves.
    mutable std::vector<Matrix4> pose_;  ///< By bone: from the mesh's space to the world.
    mutable bool skinIsStale_ = true;
    BlendWeights skinnedWith_{};
    mutable Ref<Mesh> posed_;
    std::vector<Vector3> vertices_, normals_;
    bool reportedMissingBones_ = false;
};

}  // namespace Telvar::engine
