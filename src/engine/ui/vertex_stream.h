#pragma once

#include <span>
#include <vector>

#include "base/maths.h"
#include "base/ref.h"

namespace Telvar::engine::ui {

struct Vertex {
    Vector3 position;
    Color color = kWhite;
    Vector2 uv;
};

/// The mesh of a graphic while it is built, in the graphic's own space.
class VertexStream final : public RefCounted {
public:
    /// How many vertices it holds.
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    /// How many indices it holds: three for each triangle.
    int IndexCount() const { return static_cast<int>(indices_.size()); }
    std::span<Vertex> Vertices() { return vertices_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const int> Indices() const { return indices_; }

    /// Throws ArgumentError when there is no such vertex, as AddTriangle does.
    Vertex& At(int index);

    /// Forgets every vertex and triangle.
    void Clear();
    /// Adds a vertex at the end, for AddTriangle to use by its index.
    void AddVertex(const Vertex& vertex) { vertices_.push_back(vertex); }
    /// A triangle of three vertices by index; throws for an index it does not hold.
    void AddTriangle(int a, int b, int c);

    /// Four corners from the top left, clockwise, and the triangles 0, 1, 2 and 2, 3, 0.
    void AddQuad(const Rect& area, const Color& color, const Rect& uv = {0, 0, 1, 1});

    /// The triangle stream has three vertices of its own for each triangle.
    void GetTriangles(std::vector<Vertex>& stream) const;
    /// Replaces the vertices and triangles with the stream, three vertices to a triangle; the rest is left
    /// out.
    void SetTriangles(std::span<const Vertex> stream);

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Telvar::engine::ui
