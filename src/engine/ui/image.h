#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Telvar::engine::ui {

/// How an image fills its rectangle with its sprite.
enum class ImageMode {
    Simple,
    Sliced,  ///< The sprite's border keeps its size.
    Tiled,
    FillHorizontal,  ///< These show a share of the sprite: from the left,
    FillVertical,    ///< from the bottom,
    FillRadial,      ///< or clockwise from the top.
};

/// Shows a sprite, one pixel to a unit; without one, a plain rectangle.
class Image final : public MaskableGraphic {
public:
    static void Describe(Fields<Image>& fields);

    const Ref<Sprite>& GetSprite() const { return sprite_; }  ///< What it draws; nothing without one.
    void SetSprite(const Ref<Sprite>& sprite) { ChangeLayout(sprite_, sprite); }

    ImageMode Mode() const { return mode_; }  ///< How it fills its rectangle with the sprite.
    void SetMode(ImageMode mode) { ChangeLayout(mode_, mode); }
    bool Fills() const { return mode_ >= ImageMode::FillHorizontal; }

    /// The share of the sprite that a fill mode shows, from 0 to 1; others are clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    bool IsFillReversed() const { return fillReversed_; }  ///< Whether the fill starts from the other end.
    void SetFillReversed(bool reversed) { Change(fillReversed_, reversed); }

    /// For a simple or a filling image.
    bool KeepsAspect() const { return keepAspect_; }
    void SetKeepAspect(bool keep) { Change(keepAspect_, keep); }

    /// Gives the rectangle the sprite's size.
    void TakePictureSize();

    Ref<Texture> MainTexture() const override { return sprite_ ? sprite_->GetTexture() : nullptr; }
    std::optional<SizeWish> Wish(Axis axis) const override;

private:
    void BuildMesh(VertexStream& stream) override;
    void AddSlices(VertexStream& stream, const Rect& area) const;
    void AddTiles(VertexStream& stream, const Rect& area) const;
    void AddSector(VertexStream& stream, const Rect& area, const Rect& uv) const;

    Ref<Sprite> sprite_;
    ImageMode mode_ = ImageMode::Simple;
    float fillAmount_ = 1;
    bool fillReversed_ = false;
    bool keepAspect_ = false;
};

/// Shows any texture.
class RawImage final : public MaskableGraphic {
public:
    static void Describe(Fields<RawImage>& fields);

    /// The texture it shows, the part in its uv rectangle stretched over the whole rectangle.
    Ref<Texture> MainTexture() const override { return texture_; }
    void SetTexture(const Ref<Texture>& texture);

    /// The part of the texture shown, in fractions of it.
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { Change(uvRect_, uv); }

    /// Sizes the rectangle to the texture's pixels in its uv rectangle; nothing happens without a texture.
    void TakePictureSize();

private:
    void BuildMesh(VertexStream& stream) override;

    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Telvar::engine::ui
