#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/render/graphics_resource.h"

namespace Telvar::engine {

/// The bones that move one vertex, as indices into the mesh's bind poses.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// Triangles, clockwise when seen from the front, in one or more sub-meshes that each take one material.
///
/// Set the vertices first. Every other attribute is either empty or has one value for each vertex (else
/// ArgumentError), and every index names a vertex. Setters reuse their storage, so a mesh can be refilled
/// every frame without allocating.
class Mesh : public GraphicsResource {
public:
    static constexpr int kMaxSubMeshes = 1 << 16;

    int VertexCount() const { return static_cast<int>(vertices_.size()); }  ///< How many vertices it has.
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }  ///< One for each vertex, or none.
    const std::vector<Color>& Colors() const { return colors_; }      ///< One for each vertex, or none.
    /// Texture coordinates, one for each vertex, or none.
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<Vector2>& Uv2() const { return uv2_; }  ///< For lightmaps; without it, Uv serves.
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }

    /// Another count than before drops the other attributes, and the triangles that lose a vertex.
    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetColors(std::span<const Color> colors);
    void SetUv(std::span<const Vector2> uv);
    void SetUv2(std::span<const Vector2> uv);

    /// Each vertex's bones are kept strongest first.
    void SetBoneWeights(std::span<const BoneWeight> weights);

    /// For each bone: from the mesh's space to the bone's, in the pose in which the mesh was modelled.
    const std::vector<Matrix4>& BindPoses() const { return bindPoses_; }
    void SetBindPoses(std::span<const Matrix4> poses);

    /// At least 1.
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);

    /// Three indices for each triangle.
    const std::vector<int>& Triangles(int subMesh = 0) const;

    /// Triangles with an index beyond the vertices are left out; the first time, with an error in the log.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);

    /// Of the vertices, at all times.
    const Bounds& GetBounds() const;

    /// Smooth where triangles share vertices.
    void RecalculateNormals();

    /// Leaves no vertices and one empty sub-mesh.
    void Clear();

protected:
    void Release() override;
    Ref<Object> Duplicate() const override;

private:
    template <class T>
    void SetAttribute(std::vector<T>& attribute, std::span<const T> values, const char* what);
    std::size_t CheckedSubMesh(int subMesh) const;
    bool DropBrokenTriangles(std::vector<int>& indices) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4> bindPoses_;
    std::vector<std::vector<int>> subMeshes_{1};
    mutable std::optional<Bounds> bounds_;
    bool reportedBadIndex_ = false;
};

/// The least box around the points; an empty one at the origin for none.
Bounds BoundsOf(std::span<const Vector3> points);

}  // namespace Telvar::engine
