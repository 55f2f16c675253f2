/*
 * Builds a mesh from the text when it is first needed and keeps it until Refresh or Release drops
 * it. BuiltMesh lays the text out without wrapping, scales the quads to scene units and sets
 * glyphs_ along the way. WorldBounds and GeometryFor both start from it.
 */
#include "engine/ui/text_mesh.h"

#include "base/text.h"
#include "engine/render/mesh_draft.h"
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<TextMesh> kRegistration;

}  // namespace

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Add("text", &TextMesh::text)
        .Add("font", &TextMesh::font)
        .Add("fontSize", &TextMesh::fontSize)
        .Add("worldSize", &TextMesh::worldSize)
        .Add("alignment", &TextMesh::alignment)
        .Add("color", &TextMesh::color);
}

const Mesh& TextMesh::BuiltMesh() const {
    if (mesh_) return *mesh_;
    const ui::TextLayout layout(ToUtf32(text), {font, fontSize, FontStyle::Normal, 1, alignment},
                                ui::TextLayout::kUnlimited);
    ui::VertexStream stream;
    // In an empty area at the origin the spare room is minus the text's size, so a centred text of
    // 80 by 24 starts at (-40, 12).
    glyphs_ = layout.AddQuads(stream, {}, color, 1, false);

    MeshDraft& draft = MeshDraft::Scratch();
    for (const ui::Vertex& vertex : stream.Vertices()) {
        // The floor of 1 matches the layout's own and avoids dividing by zero.
        draft.AddVertex(vertex.position * (worldSize / std::max(fontSize, 1)), vertex.uv, vertex.color);
    }
    draft.triangles.assign(stream.Indices().begin(), stream.Indices().end());
    mesh_ = MakeRef<Mesh>();
    draft.Fill(*mesh_);
    return *mesh_;
}

Bounds TextMesh::WorldBounds() const {
    return BuiltMesh().GetBounds().Transformed(GetTransform().LocalToWorld());
}

Renderer::Geometry TextMesh::GeometryFor(const Camera&) {
    // Must come first, since it sets the glyphs_ used below.
    const Mesh& mesh = BuiltMesh();
    if (!SharedMaterial()) SetSharedMaterial(ui::Graphic::DefaultMaterial());
    OwnMaterial()->SetMainTexture(glyphs_);
    return {&mesh, GetTransform().LocalToWorld()};
}

void TextMesh::Release() {
    Renderer::Release();
    mesh_ = nullptr;
    glyphs_ = nullptr;
}

}  // namespace Telvar::engine
