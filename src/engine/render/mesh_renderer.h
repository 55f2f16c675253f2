#pragma once

#include "engine/render/renderer.h"

namespace Telvar::engine {

/// Holds the mesh that its scene object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    static void Describe(Fields<MeshFilter>& fields);

    /// The mesh that the renderer beside it draws, shared with whoever else holds it.
    const Ref<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(Ref<Mesh> mesh) { mesh_ = std::move(mesh); }

    /// On first use, a copy of the shared mesh takes its place, or an empty mesh when there is none.
    Ref<Mesh> OwnMesh();
    void SetOwnMesh(Ref<Mesh> mesh);

private:
    Ref<Mesh> mesh_;
    int ownId_ = 0;
};

/// Draws the mesh of the MeshFilter beside it.
class MeshRenderer final : public Renderer {
public:
    /// Static batching: merges the meshes of the running mesh renderers at and below `root`, so that
    /// neighbours with one material are drawn together. Each can still be hidden or given another material,
    /// and one that moves or changes its mesh simply leaves its batch.
    static void CombineStatic(SceneObject& root);

    /// Whether it is drawn in a batch of CombineStatic, which it leaves when it moves or changes its mesh.
    bool IsBatched() const;

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    void Release() override;

    /// Brings the cached members up to date; null when there is no mesh.
    const Mesh* Refresh() const;
    /// Whether the batch it was put in, if any, still draws it: as of the last Refresh.
    bool StillInBatch() const;

    struct Batch {
        Ref<Mesh> mesh;
        int firstSubMesh = 0;
        Vector4 lightmapScaleOffset;
    };

    mutable Ref<MeshFilter> filter_;
    mutable int meshId_ = 0;
    mutable std::uint32_t meshRevision_ = 0;
    mutable std::uint64_t poseNumber_ = 0;
    mutable Bounds bounds_;
    mutable Matrix4 toWorld_;
    mutable Batch batch_;
};

}  // namespace Telvar::engine
