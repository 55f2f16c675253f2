#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/text_layout.h"

namespace Telvar::engine {

/// A text that stands in the scene, aligned about its object's origin. It brings its own material.
class TextMesh final : public Renderer {
public:
    static void Describe(Fields<TextMesh>& fields);

    /// What it shows.
    std::string text;
    /// The font it draws in.
    Ref<Font> font;
    /// The size that glyphs are drawn at; `worldSize` sets how big they look.
    int fontSize = 32;
    float worldSize = 1;  ///< The font size in units of the scene.
    /// How the text sits about the object's place.
    TextAlignment alignment = TextAlignment::MiddleCenter;
    /// The colour of every character.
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
