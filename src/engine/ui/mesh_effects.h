#pragma once

#include "engine/ui/graphic.h"

namespace Telvar::engine::ui {

/// Draws a recoloured copy of the mesh behind it.
class Shadow : public MeshEffect {
public:
    static void Describe(Fields<Shadow>& fields);

    /// The colour of the copy drawn behind.
    Color effectColor{0, 0, 0, 0.5f};
    /// How far the copy is moved, in units of the canvas.
    Vector2 effectDistance{1, -1};
    /// Whether the copy's alpha is multiplied by the graphic's own.
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexStream& stream) override;

protected:
    /// Appends the vertices from `begin` on as they are, and turns the originals into their shadow.
    void ApplyShadow(std::vector<Vertex>& vertices, std::size_t begin, const Color& color,
                     Vector2 offset) const;
};

/// Multiplies the mesh by a colour that runs from its top to its bottom, or from its left to its right.
class Gradient final : public MeshEffect {
public:
    static void Describe(Fields<Gradient>& fields);

    /// The colour at the top, or the left when horizontal.
    Color startColor = kWhite;
    /// The colour at the bottom, or the right when horizontal.
    Color endColor = kBlack;
    /// Runs from left to right, rather than top to bottom.
    bool horizontal = false;

    void ModifyMesh(VertexStream& stream) override;
};

}  // namespace Telvar::engine::ui
