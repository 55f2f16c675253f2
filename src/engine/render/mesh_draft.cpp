/*
 * Collects vertices and triangles in plain vectors, then hands them to a Mesh in one go.
 */
#include "engine/render/mesh_draft.h"

namespace Telvar::engine {

MeshDraft& MeshDraft::Scratch() {
    MeshDraft& draft = Immortal<MeshDraft>();
    // Empties what the last user left, so a draft must be filled into its mesh before Scratch is
    // called again.
    draft.Clear();
    return draft;
}

void MeshDraft::AddVertex(const Vector3& position, const Vector2& coordinates, const Color& color) {
    vertices.push_back(position);
    uv.push_back(coordinates);
    colors.push_back(color);
}

void MeshDraft::Fill(Mesh& mesh) const {
    mesh.Clear();
    // Comes before the rest, which Mesh checks against the vertex count.
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUv(uv);
    mesh.SetColors(colors);
    mesh.SetTriangles(triangles);
}

void MeshDraft::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

}  // namespace Telvar::engine
