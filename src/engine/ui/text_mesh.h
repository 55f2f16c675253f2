#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/text_layout.h"

namespace Telvar::engine {

/// A text that stands in the scene, aligned about its object's origin. It brings its own material.
class TextMesh final : public Renderer {
public:
    static void Describe(Fields<TextMesh>& fields);

    std::string text;
    Ref<Font> font;
    int fontSize = 32;
    float worldSize = 1;  ///< The font size in units of the scene.
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Color color = kWhite;

    /// Call this after writing one of its fields.
    void Refresh() { mesh_ = nullptr; }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    void Release() override;
    const Mesh& BuiltMesh() const;

    mutable Ref<Mesh> mesh_;
    mutable Ref<Texture> glyphs_;
};

}  // namespace Telvar::engine
