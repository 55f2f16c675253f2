#pragma once

#include "engine/render/mesh.h"

namespace Telvar::engine {

/// A mesh in the making, vertex by vertex.
struct MeshDraft {
    /// The one shared draft, emptied: for meshes that are rebuilt every frame without allocating.
    static MeshDraft& Scratch();

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void AddVertex(const Vector3& position, const Vector2& coordinates, const Color& color = kWhite);

    /// Four vertices, clockwise.
    void AddQuad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }

    void Fill(Mesh& mesh) const;
    void Clear();

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  ///< Optional.
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

}  // namespace Telvar::engine
