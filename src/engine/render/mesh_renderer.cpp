/*
 * Supplies the mesh a MeshRenderer draws, either its filter's own or its share of a static batch.
 * CombineStatic sorts the renderers under a root, bakes their meshes into world space with
 * BatchBuilder, and notes in each batch_ where its sub-meshes begin. Refresh is the gate for
 * everything else: it caches the matrix and bounds, and takes the renderer out of its batch once
 * its mesh or pose changes. Callers therefore run it before they read toWorld_, bounds_ or batch_.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>

#include "engine/render/primitives.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<MeshFilter> kFilterRegistration;
const RegisterComponent<MeshRenderer> kRendererRegistration;

/// Gathers meshes in world space, each sub-mesh as a sub-mesh of the whole.
class BatchBuilder {
public:
    static constexpr int kMaxVertices = 1 << 16;

    bool HasRoomFor(const Mesh& mesh) const {
        return vertices_.size() + mesh.Vertices().size() <= kMaxVertices &&
               SubMeshCount() + mesh.SubMeshCount() <= Mesh::kMaxSubMeshes;
    }

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }

    void Add(const Mesh& mesh, const Matrix4& toWorld, const Vector4& lightmapScaleOffset) {
        // Has to run before any vertex is added, because it shifts the indices by the present
        // vertex count. A negative determinant means that the matrix mirrors the mesh.
        AddTriangles(mesh, glm::determinant(toWorld) < 0);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
        // scale of (2, 1, 1) multiplies normals by (0.5, 1, 1).
        const Matrix4 normalToWorld = glm::transpose(glm::inverse(toWorld));
        const Vector2 scale(lightmapScaleOffset), offset(lightmapScaleOffset.z, lightmapScaleOffset.w);
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            const auto at = [i](const auto& values, auto absent) {
                return values.empty() ? absent : values[i];
            };
            vertices_.push_back(MultiplyPoint(toWorld, mesh.Vertices()[i]));
            normals_.push_back(Normalized(MultiplyVector(normalToWorld, at(mesh.Normals(), kUp))));
            colors_.push_back(at(mesh.Colors(), kWhite));
            uv_.push_back(at(mesh.Uv(), Vector2()));
            // Bakes the lightmap placement in, with x and y as scale and z and w as offset. The
            // point (0.5, 0.5) with (0.25, 0.25, 0.5, 0) lands at (0.625, 0.125). Without a second
            // set, the coordinates just added to uv_ serve.
            uv2_.push_back(at(mesh.Uv2(), uv_.back()) * scale + offset);
        }
    }

    void Fill(Mesh& batch) const {
        batch.SetVertices(vertices_);
        batch.SetNormals(normals_);
        batch.SetColors(colors_);
        batch.SetUv(uv_);
        batch.SetUv2(uv2_);
        // The sub-meshes must exist before SetTriangles can name them.
        batch.SetSubMeshCount(SubMeshCount());
        for (int i = 0; i < SubMeshCount(); ++i) batch.SetTriangles(subMeshes_[i], i);
    }

private:
    void AddTriangles(const Mesh& mesh, bool mirrored) {
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            std::vector<int>& indices = subMeshes_.emplace_back(mesh.Triangles(subMesh));
            // With 24 vertices already gathered, index 2 becomes 26.
            for (int& index : indices) index += static_cast<int>(vertices_.size());
            // Mirroring turns triangles inside out. Reversing the whole list flips each one back:
            // 0, 1, 2, 3, 4, 5 becomes 5, 4, 3 and 2, 1, 0.
            if (mirrored) std::ranges::reverse(indices);
        }
    }

    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_, uv2_;
    std::vector<std::vector<int>> subMeshes_;
};

}  // namespace

void MeshFilter::Describe(Fields<MeshFilter>& fields) {
    // A scene names a primitive in place of a mesh asset; a clone gets it through "mesh".
    const auto setPrimitive = [](MeshFilter& self, const std::optional<std::string>& shape) {
        // Without a name, the mesh set through "mesh" stays.
        if (shape) self.mesh_ = PrimitiveMesh(PrimitiveNamed(*shape));
    };
    fields.Add("mesh", &MeshFilter::mesh_)
        .Add(
            "primitive", [](MeshFilter&) { return std::optional<std::string>(); }, setPrimitive);
}

// Gives a mesh that can be edited without changing the shared one. The first call clones the
// shared mesh, or makes an empty one, and remembers its id; later calls return it for as long as
// the filter still holds it.
Ref<Mesh> MeshFilter::OwnMesh() {
    if (mesh_ && mesh_->InstanceId() == ownId_) return mesh_;
    const Ref<Mesh> own = mesh_ ? Clone(*mesh_) : MakeRef<Mesh>();
    // Clone adds "(Clone)" to the name, so the plain one is put back.
    own->SetName(mesh_ ? mesh_->Name() : Name());
    SetOwnMesh(own);
    return own;
}

void MeshFilter::SetOwnMesh(Ref<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownId_ = mesh_ ? mesh_->InstanceId() : 0;
}

void MeshRenderer::CombineStatic(SceneObject& root) {
    std::vector<Ref<MeshRenderer>> members = root.GetComponentsInChildren<MeshRenderer>();
    std::erase_if(members, [](const Ref<MeshRenderer>& member) {
        const Mesh* mesh = member->Refresh();
        // A mesh too big for an empty batch is left out here. This also guarantees that each batch
        // below takes at least one member, without which the outer loop would never end.
        return !member->IsRunning() || !mesh || !BatchBuilder().HasRoomFor(*mesh);
    });
    // Only neighbours in a batch can be drawn together.
    std::ranges::stable_sort(members, {}, [](const Ref<MeshRenderer>& member) {
        const Ref<Material> material = member->SharedMaterial();
        // Members without a material share the key 0. The sort is stable, so equal keys keep the
        // order in which they were found.
        return std::pair(material ? material->InstanceId() : 0, member->lightmapIndex);
    });

    for (auto next = members.begin(); next != members.end();) {
        const auto batch = MakeRef<Mesh>();
        batch->SetName("Batch of " + root.Name());
        BatchBuilder builder;
        for (; next != members.end() && builder.HasRoomFor(*(*next)->Refresh()); ++next) {
            MeshRenderer& member = **next;
            // Reads the sub-mesh count before Add raises it: after a first member with 2
            // sub-meshes, the second starts at 2. The loop condition has just run Refresh, so the
            // next Refresh finds no change and leaves batch_ alone.
            member.batch_ = {batch, builder.SubMeshCount(), member.lightmapScaleOffset};
            builder.Add(*member.Refresh(), member.toWorld_, member.lightmapScaleOffset);
        }
        builder.Fill(*batch);
    }
}

bool MeshRenderer::IsBatched() const {
    // Refresh goes first, as it may take the renderer out of the batch.
    return Refresh() && StillInBatch();
}

bool MeshRenderer::StillInBatch() const {
    // Refresh does not look at lightmapScaleOffset, yet the batch has the old value baked into its
    // coordinates, so a change is caught by comparing here.
    return batch_.mesh && batch_.lightmapScaleOffset == lightmapScaleOffset;
}

Bounds MeshRenderer::WorldBounds() const {
    return Refresh() ? bounds_ : Bounds{GetTransform().Position(), {}};
}

Renderer::Geometry MeshRenderer::GeometryFor(const Camera&) {
    const Mesh* mesh = Refresh();
    // Batch vertices are already in world space, so the matrix is left at its default and only
    // this member's range of sub-meshes is named.
    if (mesh && StillInBatch())
        return {batch_.mesh.Get(), {}, batch_.firstSubMesh, mesh->SubMeshCount(), true};
    return {mesh, toWorld_};
}

void MeshRenderer::Release() {
    Renderer::Release();
    filter_ = nullptr;
    batch_ = {};
}

// Returns the filter's mesh, or null without one, and brings the cached state up to date. An
// unchanged mesh and pose number end it early.
const Mesh* MeshRenderer::Refresh() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    if (!filter_ || !filter_->SharedMesh()) return nullptr;

    const Mesh& mesh = *filter_->SharedMesh();
    const Transform& transform = GetTransform();
    const bool sameMesh = mesh.InstanceId() == meshId_ && mesh.Revision() == meshRevision_;
    if (sameMesh && transform.PoseNumber() == poseNumber_) return &mesh;
    // Stored even when the matrix turns out equal, so that the next call can return early.
    poseNumber_ = transform.PoseNumber();
    // Worked out again, the pose may well be the same.
    const Matrix4& toWorld = transform.LocalToWorld();
    if (!sameMesh || std::memcmp(&toWorld, &toWorld_, sizeof toWorld) != 0) {
        meshId_ = mesh.InstanceId();
        meshRevision_ = mesh.Revision();
        toWorld_ = toWorld;
        bounds_ = mesh.GetBounds().Transformed(toWorld);
        // Moving back does not rejoin the batch; only another CombineStatic does.
        batch_.mesh = nullptr;
    }
    return &mesh;
}

}  // namespace Telvar::engine
