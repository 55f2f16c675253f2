/*
 * Holds the vertex attributes and triangle lists of a mesh and keeps them consistent. SetVertices
 * fixes the count against which SetAttribute checks the other arrays and DropBrokenTriangles
 * checks the indices, so it has to come first. Code that walks the triangles can then index the
 * vertices without checks. Edits report through Changed, and the bounds are worked out on demand
 * after SetVertices has discarded them.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "base/error.h"
#include "base/log.h"

namespace Telvar::engine {
namespace {

/// A mesh may be handed what its own getter gave.
template <class T>
void Assign(std::vector<T>& to, std::span<const T> values) {
    // A vector must not be assigned from its own elements. A span that starts at its first element
    // is already in place and only needs cutting to length.
    if (values.data() == to.data()) {
        to.resize(values.size());
    } else {
        to.assign(values.begin(), values.end());
    }
}

// An insertion sort that moves each bone along with its weight. Weights 0.2, 0.5, 0.3, 0 for bones
// 7, 4, 9, 0 become 0.5, 0.3, 0.2, 0 for bones 4, 9, 7, 0. Equal weights keep their order.
void SortStrongestFirst(BoneWeight& vertex) {
    for (std::size_t i = 1; i < vertex.weights.size(); ++i) {
        for (std::size_t j = i; j > 0 && vertex.weights[j] > vertex.weights[j - 1]; --j) {
            std::swap(vertex.weights[j], vertex.weights[j - 1]);
            std::swap(vertex.bones[j], vertex.bones[j - 1]);
        }
    }
}

// Assigning a new vector gives the storage back, where clear() would keep the capacity.
template <class... Vectors>
void Free(Vectors&... vectors) {
    ((vectors = Vectors()), ...);
}

}  // namespace

Bounds BoundsOf(std::span<const Vector3> points) {
    if (points.empty()) return {};
    // Starts from a real point, as starting from zero would pull the origin into the box.
    Vector3 min = points[0], max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::FromCorners(min, max);
}

template <class T>
void Mesh::SetAttribute(std::vector<T>& attribute, std::span<const T> values, const char* what) {
    // An empty span passes, and removes the attribute. The check precedes Assign, so a refused
    // call changes nothing.
    if (!values.empty() && values.size() != vertices_.size()) {
        throw ArgumentError("mesh \"{}\" has {} vertices, but is given {} {}", Name(), vertices_.size(),
                            values.size(), what);
    }
    Assign(attribute, values);
    Changed();
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // Has to be read before Assign overwrites the old count.
    const bool recounted = vertices.size() != vertices_.size();
    Assign(vertices_, vertices);
    // With the same count the other attributes stay, so normals are not updated for moved vertices
    // until RecalculateNormals or SetNormals. Bind poses always stay, as they belong to bones and
    // not vertices.
    if (recounted) {
        normals_.clear();
        colors_.clear();
        uv_.clear();
        uv2_.clear();
        boneWeights_.clear();
        // Relies on the new vertices being stored already. Going from 4 vertices to 3, the indices
        // 0, 1, 2, 0, 2, 3 shrink to 0, 1, 2.
        for (std::vector<int>& indices : subMeshes_) DropBrokenTriangles(indices);
    }
    bounds_.reset();
    Changed();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    SetAttribute(normals_, normals, "normals");
}

void Mesh::SetColors(std::span<const Color> colors) {
    SetAttribute(colors_, colors, "colours");
}

void Mesh::SetUv(std::span<const Vector2> uv) {
    SetAttribute(uv_, uv, "texture coordinates");
}

void Mesh::SetUv2(std::span<const Vector2> uv) {
    SetAttribute(uv2_, uv, "lightmap coordinates");
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    SetAttribute(boneWeights_, weights, "bone weights");
    std::ranges::for_each(boneWeights_, SortStrongestFirst);
}

void Mesh::SetBindPoses(std::span<const Matrix4> poses) {
    Assign(bindPoses_, poses);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1 || count > kMaxSubMeshes) {
        throw ArgumentError("mesh \"{}\" cannot have {} sub-meshes", Name(), count);
    }
    // Growing adds empty sub-meshes; shrinking drops the last ones with their triangles.
    subMeshes_.resize(count);
    Changed();
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    return subMeshes_[CheckedSubMesh(subMesh)];
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    // Whole triangles are what lets RecalculateNormals and DropBrokenTriangles step by three
    // without running past the end.
    if (indices.size() % 3 != 0) {
        throw ArgumentError("mesh \"{}\": {} indices make no whole triangles", Name(), indices.size());
    }
    std::vector<int>& stored = subMeshes_[CheckedSubMesh(subMesh)];
    Assign(stored, indices);
    // The drop has to stay on the left so that it runs on every call. The flag is touched only
    // after a drop and outlasts Clear, so a mesh refilled each frame logs once.
    if (DropBrokenTriangles(stored) && !std::exchange(reportedBadIndex_, true)) {
        Log::Error("mesh \"{}\" has an index beyond its {} vertices", Name(), vertices_.size());
    }
    Changed();
}

const Bounds& Mesh::GetBounds() const {
    // The reference returned holds only until the next SetVertices, which empties bounds_.
    if (!bounds_) bounds_ = BoundsOf(vertices_);
    return *bounds_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3());
    for (const std::vector<int>& indices : subMeshes_) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const Vector3 face =
                Normalized(glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]));
            // Each face adds a unit vector, so large and small triangles count alike. Faces (0, 1,
            // 0) and (1, 0, 0) sum to (1, 1, 0) at a shared corner, which the last loop scales to
            // about (0.71, 0.71, 0).
            for (const int corner : {a, b, c}) normals_[corner] += face;
        }
    }
    for (Vector3& normal : normals_) normal = Normalized(normal);
    Changed();
}

void Mesh::Clear() {
    subMeshes_.resize(1);
    subMeshes_[0].clear();
    bindPoses_.clear();
    // Also clears the other attributes, resets the bounds and calls Changed. The vectors keep
    // their capacity for the next fill.
    SetVertices({});
}

void Mesh::Release() {
    GraphicsResource::Release();
    Clear();
    // One empty sub-mesh remains, so Triangles(0) still works afterwards.
    Free(vertices_, normals_, colors_, uv_, uv2_, boneWeights_, bindPoses_, subMeshes_[0]);
}

Ref<Object> Mesh::Duplicate() const {
    auto copy = MakeRef<Mesh>();
    copy->SetName(Name() + "(Clone)");
    // The arrays already agree with each other, so they are copied without the setters' checks.
    // The bounds are left for GetBounds to work out.
    copy->vertices_ = vertices_;
    copy->normals_ = normals_;
    copy->colors_ = colors_;
    copy->uv_ = uv_;
    copy->uv2_ = uv2_;
    copy->boneWeights_ = boneWeights_;
    copy->bindPoses_ = bindPoses_;
    copy->subMeshes_ = subMeshes_;
    return copy;
}

std::size_t Mesh::CheckedSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw ArgumentError("mesh \"{}\" has no sub-mesh {}", Name(), subMesh);
    }
    return subMesh;
}

// Moves the whole triangles forward in place, with kept marking where the next one goes. For 3
// vertices, 0, 1, 5, 0, 1, 2 becomes 0, 1, 2 and the result is true.
bool Mesh::DropBrokenTriangles(std::vector<int>& indices) const {
    const auto isVertex = [count = VertexCount()](int index) { return index >= 0 && index < count; };
    auto kept = indices.begin();
    for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
        if (!std::all_of(triangle, triangle + 3, isVertex)) continue;
        if (kept != triangle) std::copy_n(triangle, 3, kept);
        kept += 3;
    }
    const bool dropped = kept != indices.end();
    indices.erase(kept, indices.end());
    return dropped;
}

}  // namespace Telvar::engine
