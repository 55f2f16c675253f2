/*
 * Moves letters apart and outlines them by editing the triangles of a text's mesh. Both spacing
 * effects go through SpaceLetters, which takes each run of six vertices as one character.
 * ModifiedShadow copies the triangles to a pooled list, lets ModifyVertices change it and writes
 * it back.
 */
#include "host/ui/text_mesh_effects.h"

#include "base/scope.h"
#include "base/text.h"
#include "engine/scene/component_type.h"
#include "host/utils/list_pool.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<TextSpacing> kSpacing;
const RegisterComponent<ModifiedShadow> kShadow;
const RegisterComponent<Outline8> kOutline;

constexpr std::size_t kVerticesPerCharacter = 6;

/// Whether the effect has a text to work on, which it finds on first use.
bool HasWork(const Behaviour& effect, Ref<ui::Text>& text) {
    if (!text) text = effect.GetComponent<ui::Text>();
    return text && effect.IsRunning();
}

void SpaceLetters(std::span<ui::Vertex> triangles, const ui::Text& label, float spacing) {
    const std::u32string text = ToUtf32(label.GetText());
    const std::size_t count = std::min(text.size(), triangles.size() / kVerticesPerCharacter);
    for (std::size_t character = 1, column = 0; character < count; ++character) {
        // The line feed has a column of its own. With a spacing of 2, the text "ab", line feed,
        // "cd" moves b by 2, the line feed by 4, c by 0 and d by 2.
        column = text[character - 1] == U'\n' ? 0 : column + 1;
        for (ui::Vertex& vertex :
             triangles.subspan(character * kVerticesPerCharacter, kVerticesPerCharacter)) {
            vertex.position.x += spacing * column;
        }
    }
}

}  // namespace

void TextSpacing::Describe(Fields<TextSpacing>& fields) {
    fields.Add("_textSpacing", &TextSpacing::_textSpacing);
}

// The way back is through the indices, since an earlier effect may have left no quads.
void TextSpacing::ModifyMesh(ui::VertexStream& stream) {
    if (!HasWork(*this, txtComponent)) return;
    std::vector<ui::Vertex> triangles;
    stream.GetTriangles(triangles);
    SpaceLetters(triangles, *txtComponent, _textSpacing);
    // A vertex shared by a quad's two triangles is written twice with the same value, since all
    // six corners move alike.
    for (std::size_t i = 0; i < triangles.size(); ++i) stream.At(stream.Indices()[i]) = triangles[i];
}

void ModifiedShadow::ModifyMesh(ui::VertexStream& stream) {
    if (!IsRunning()) return;
    Vertices& list = ListPool<ui::Vertex>::Get();
    // Gives the list back also when ModifyVertices throws.
    const ScopeExit giveBack([&] { ListPool<ui::Vertex>::Release(list); });
    stream.GetTriangles(list);
    ModifyVertices(list);
    stream.SetTriangles(list);
}

void Outline8::Describe(Fields<Outline8>& fields) {
    fields.Inherit<Shadow>().Add("_textSpacing", &Outline8::_textSpacing);
}

void Outline8::ModifyVertices(Vertices& vertices) {
    if (!HasWork(*this, txtComponent)) return;
    SpaceLetters(vertices, *txtComponent, _textSpacing);

    const std::size_t count = vertices.size();
    vertices.reserve(9 * count);
    for (const int x : {-1, 0, 1}) {
        for (const int y : {-1, 0, 1}) {
            if (x == 0 && y == 0) continue;
            // Works on the last `count` vertices: with 60, and 60 added by each call, the blocks
            // begin at 0, 60 and so on to 420.
            ApplyShadow(vertices, vertices.size() - count, effectColor, effectDistance * Vector2(x, y));
        }
    }
}

}  // namespace Telvar
