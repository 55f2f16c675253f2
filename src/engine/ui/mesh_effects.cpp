/*
 * Changes a graphic's finished mesh before it is drawn. A shadow takes the triangles out of the
 * stream, doubles them and puts them back, while a gradient recolours the stream's vertices in
 * place. Effects that are not running leave the mesh as it is.
 */
#include "engine/ui/mesh_effects.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Shadow> kShadow;
const RegisterComponent<Gradient> kGradient;

// Each shadow doubles a mesh, so a pile of them could eat all memory.
constexpr std::size_t kMostVertices = 4'000'000;

}  // namespace

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("effectColor", &Shadow::effectColor)
        .Add("effectDistance", &Shadow::effectDistance)
        .Add("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::ModifyMesh(VertexStream& stream) {
    if (!IsRunning()) return;
    std::vector<Vertex> vertices;
    stream.GetTriangles(vertices);
    ApplyShadow(vertices, 0, effectColor, effectDistance);
    stream.SetTriangles(vertices);
}

void Shadow::ApplyShadow(std::vector<Vertex>& vertices, std::size_t begin, const Color& color,
                         Vector2 offset) const {
    if (vertices.size() > kMostVertices)
        throw StateError("\"{}\" has too many vertices for a shadow", Name());
    // The end is fixed before the loop, since the vector grows inside it and the appended copies
    // must not be shadowed in turn.
    for (std::size_t i = begin, end = vertices.size(); i < end; ++i) {
        vertices.push_back(vertices[i]);
        // This reference is taken only after the push, which may move the vector's storage.
        Vertex& shadow = vertices[i];
        shadow.position += Vector3(offset, 0);
        // A shadow alpha of 0.5 over a vertex alpha of 0.8 gives 0.4 when the graphic's alpha
        // counts, and 0.5 otherwise.
        shadow.color = {color.r, color.g, color.b, useGraphicAlpha ? color.a * shadow.color.a : color.a};
    }
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.Add("startColor", &Gradient::startColor)
        .Add("endColor", &Gradient::endColor)
        .Add("horizontal", &Gradient::horizontal);
}

void Gradient::ModifyMesh(VertexStream& stream) {
    // An empty stream must stop here, because minmax needs at least one vertex.
    if (!IsRunning() || stream.VertexCount() == 0) return;
    const auto way = [this](const Vertex& vertex) {
        // Y grows upwards, so it is negated to make the top the start of the run.
        return horizontal ? vertex.position.x : -vertex.position.y;
    };
    const auto [first, last] = std::ranges::minmax(stream.Vertices(), {}, way);
    for (Vertex& vertex : stream.Vertices()) {
        // For a mesh from y = 0 to y = 100, a vertex at 75 gives (-75 + 100) / 100 = 0.25, a
        // quarter of the way from the start colour.
        const Color shade = Lerp(startColor, endColor, (way(vertex) - way(first)) / (way(last) - way(first)));
        vertex.color = Color::From(vertex.color.ToVector() * shade.ToVector());
    }
}

}  // namespace Telvar::engine::ui
