#pragma once

#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace Telvar {

/// Letter spacing: the k-th character after the start or a line feed moves right by k times the spacing.
/// Wrapping and alignment know nothing of it.
class TextSpacing final : public engine::ui::MeshEffect {
public:
    static void Describe(engine::Fields<TextSpacing>& fields);

    float _textSpacing = 0;  ///< The space added between letters.

    /// Spaces the letters of the text's mesh.
    void ModifyMesh(engine::ui::VertexStream& stream) override;

private:
    Ref<engine::ui::Text> txtComponent;
};

/// A shadow effect that leaves the work on the triangle stream to ModifyVertices.
class ModifiedShadow : public engine::ui::Shadow {
public:
    using Vertices = std::vector<engine::ui::Vertex>;

    /// Hands the mesh's triangles to ModifyVertices while it is enabled, and takes them back.
    void ModifyMesh(engine::ui::VertexStream& stream) override;
    /// Changes the triangles of the mesh in place; does nothing here.
    virtual void ModifyVertices(Vertices& /*vertices*/) {}
};

/// Letter spacing, and an outline of eight copies.
class Outline8 final : public ModifiedShadow {
public:
    static void Describe(engine::Fields<Outline8>& fields);

    float _textSpacing = 0;  ///< The space added between letters.

    /// Spaces the letters and adds the eight copies of the outline.
    void ModifyVertices(Vertices& vertices) override;

private:
    Ref<engine::ui::Text> txtComponent;
};

}  // namespace Telvar
