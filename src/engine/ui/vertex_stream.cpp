/*
 * Holds a mesh as vertices and indices, and converts it to and from a plain list with three
 * vertices for each triangle.
 */
#include "engine/ui/vertex_stream.h"

#include <numeric>

#include "base/error.h"

namespace Telvar::engine::ui {

Vertex& VertexStream::At(int index) {
    if (index < 0 || index >= VertexCount()) throw ArgumentError("there is no vertex {}", index);
    return vertices_[index];
}

void VertexStream::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexStream::AddTriangle(int a, int b, int c) {
    // All three are checked before they are stored, so a call that throws adds nothing.
    for (const int index : {a, b, c}) At(index);
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexStream::AddQuad(const Rect& area, const Color& color, const Rect& uv) {
    const int first = VertexCount();
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        AddVertex({Vector3(area.Min() + area.Size() * corner, 0), color, uv.Min() + uv.Size() * corner});
    }
    // With 8 vertices already there, this adds 8, 9, 10, 10, 11, 8.
    for (const int corner : {0, 1, 2, 2, 3, 0}) indices_.push_back(first + corner);
}

void VertexStream::GetTriangles(std::vector<Vertex>& stream) const {
    stream.clear();
    // Shared corners are copied: a quad's 4 vertices become 6.
    for (const int index : indices_) stream.push_back(vertices_[index]);
}

void VertexStream::SetTriangles(std::span<const Vertex> stream) {
    // Of 8 vertices, 6 are kept. The stream must not view this object's own vertices, which assign
    // overwrites.
    vertices_.assign(stream.begin(), stream.end() - stream.size() % 3);
    indices_.resize(vertices_.size());
    std::iota(indices_.begin(), indices_.end(), 0);
}

}  // namespace Telvar::engine::ui
