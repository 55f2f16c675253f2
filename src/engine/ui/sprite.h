#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace Telvar::engine {

/// A rectangle of a texture.
class Sprite final : public Object {
public:
    /// Without an area, all of it. Throws ArgumentError for an area that is empty or not within the texture.
    explicit Sprite(Ref<Texture> texture, const std::optional<Rect>& area = {}, const Vector4& border = {});

    /// For assets: it also clamps the texture, whose opposite edges would otherwise bleed into each other.
    static Ref<Sprite> Cut(const Ref<Texture>& texture, const std::optional<Rect>& area = {},
                           const Vector4& border = {});

    /// The texture that the sprite is a part of.
    const Ref<Texture>& GetTexture() const { return texture_; }

    /// In pixels, from the bottom left.
    const Rect& Area() const { return area_; }
    const Rect& Uv() const { return uv_; }

    /// The pixels that a sliced image does not stretch: left, bottom, right, top.
    const Vector4& Border() const { return border_; }

private:
    void Release() override { texture_ = nullptr; }

    Ref<Texture> texture_;
    Rect area_;
    Rect uv_;
    Vector4 border_;
};

}  // namespace Telvar::engine
