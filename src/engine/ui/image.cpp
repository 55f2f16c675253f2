/*
 * Builds the quads and triangles for a sprite or a texture in a rectangle of the interface. Most
 * places are fractions from 0 to 1: the same pair of corners goes through PartOf once for the
 * drawn area and once for the uv rectangle, which keeps the picture in step with its place.
 * Image::BuildMesh hands sliced, tiled and radial images to their own builders and makes one quad
 * for the rest, while RawImage makes one quad and leaves any cutting to its uv rectangle.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Image> kImage;
const RegisterComponent<RawImage> kRawImage;

constexpr float kMostTilesAcross = 128;  // More than these are stretched.

/// The part between two corners, which are fractions of its size.
Rect PartOf(const Rect& whole, Vector2 from, Vector2 to) {
    const Vector2 min = whole.Min() + whole.Size() * from, size = whole.Size() * (to - from);
    return {min.x, min.y, size.x, size.y};
}

// The smaller growth factor wins, so share is 1 on that axis and less on the other, and the pivot
// divides the room left over. A shape of 100 by 50 in an area of 200 by 200 has room (2, 4) and
// share (1, 0.5); with a pivot of 0.5 it runs from 0.25 to 0.75 in height.
Rect Fitted(const Rect& area, Vector2 shape, Vector2 pivot) {
    const Vector2 room = area.Size() / shape;
    const Vector2 share = std::min(room.x, room.y) / room;
    return PartOf(area, (1.0f - share) * pivot, (1.0f - share) * pivot + share);
}

/// The four cuts across a size, as fractions. Borders that do not fit shrink.
std::array<Vector2, 4> Cuts(const Vector4& border, Vector2 size) {
    const Vector2 low(border.x, border.y), high(border.z, border.w);
    // Dividing by the larger of the two makes borders that do not fit meet: 30 and 10 across a
    // size of 20 both cut at 0.75, which leaves no middle.
    const Vector2 whole = glm::max(size, low + high);
    return {Vector2(0), low / whole, 1.0f - high / whole, Vector2(1)};
}

void SetSize(RectTransform& rectangle, Vector2 size) {
    for (const Axis axis : {kHorizontal, kVertical}) rectangle.SetLength(axis, size[axis]);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<MaskableGraphic>()
        .Add("sprite", &Image::sprite_)
        .Add("mode", &Image::mode_)
        .Add("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Add("fillReversed", &Image::fillReversed_)
        .Add("keepAspect", &Image::keepAspect_);
}

void Image::TakePictureSize() {
    if (sprite_) SetSize(Rectangle(), sprite_->Area().Size());
}

std::optional<SizeWish> Image::Wish(Axis axis) const {
    if (!sprite_) return SizeWish{0, 0};
    // These modes prefer just their borders, as the middle can take any length. The border keeps
    // its low sides in x and y and its high sides in z and w, hence axis and axis + 2.
    const bool stretches = mode_ == ImageMode::Sliced || mode_ == ImageMode::Tiled;
    return SizeWish{
        0, stretches ? sprite_->Border()[axis] + sprite_->Border()[axis + 2] : sprite_->Area().Size()[axis]};
}

void Image::BuildMesh(VertexStream& stream) {
    Rect area = Rectangle().LocalRect();
    if (area.width <= 0 || area.height <= 0) return;
    if (sprite_ && mode_ == ImageMode::Sliced) return AddSlices(stream, area);
    if (sprite_ && mode_ == ImageMode::Tiled) return AddTiles(stream, area);

    if (sprite_ && keepAspect_) area = Fitted(area, sprite_->Area().Size(), Rectangle().Pivot());
    const Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
    if (mode_ == ImageMode::FillRadial) return AddSector(stream, area, uv);

    Vector2 from(0), to(1);
    // An amount of 0.25 covers 0 to 0.25, or 0.75 to 1 when reversed. Cutting the uv with the same
    // corners uncovers the sprite instead of squeezing it.
    if (Fills()) {
        const Axis axis = mode_ == ImageMode::FillHorizontal ? kHorizontal : kVertical;
        from[axis] = fillReversed_ ? 1 - fillAmount_ : 0;
        to[axis] = from[axis] + fillAmount_;
    }
    stream.AddQuad(PartOf(area, from, to), GetColor(), PartOf(uv, from, to));
}

void Image::AddSlices(VertexStream& stream, const Rect& area) const {
    const auto drawn = Cuts(sprite_->Border(), area.Size());
    const auto stored = Cuts(sprite_->Border(), sprite_->Area().Size());
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const auto slice = [&](const Rect& whole, const auto& cuts) {
                return PartOf(whole, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            };
            const Rect part = slice(area, drawn);
            if (part.width > 0 && part.height > 0)
                stream.AddQuad(part, GetColor(), slice(sprite_->Uv(), stored));
        }
    }
}

void Image::AddTiles(VertexStream& stream, const Rect& area) const {
    // An area of 250 with tiles of 100 counts 2.5, so the third tile has a share of 0.5 and shows
    // half the sprite. Places are divided by count, so a capped count still covers the whole area.
    const Vector2 count = glm::min(area.Size() / sprite_->Area().Size(), kMostTilesAcross);
    for (Vector2 tile; tile.y < count.y; ++tile.y) {
        for (tile.x = 0; tile.x < count.x; ++tile.x) {
            const Vector2 share = glm::min(count - tile, 1.0f);
            stream.AddQuad(PartOf(area, tile / count, (tile + share) / count), GetColor(),
                           PartOf(sprite_->Uv(), {}, share));
        }
    }
}

// A fan from the middle, with a spoke at every eighth of the turn, so that it meets the corners.
void Image::AddSector(VertexStream& stream, const Rect& area, const Rect& uv) const {
    const auto add = [&](Vector2 at) {
        stream.AddVertex({Vector3(area.Min() + area.Size() * at, 0), GetColor(), uv.Min() + uv.Size() * at});
    };
    add(Vector2(0.5f));
    // Runs one spoke past the fill, and the min below holds that one at its edge: an amount of 0.3
    // gives turns of 0, 0.125, 0.25 and 0.3.
    for (int spoke = 0; spoke - 1 < fillAmount_ * 8; ++spoke) {
        const float angle = std::min(spoke / 8.0f, fillAmount_) * (fillReversed_ ? -2 : 2) * kPi;
        const Vector2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger part moves the point from the circle out to the square: an eighth
        // of a turn lands on the corner (1, 1).
        add(0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
        if (spoke > 0) stream.AddTriangle(0, spoke, spoke + 1);
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<MaskableGraphic>().Add("texture", &RawImage::texture_).Add("uvRect", &RawImage::uvRect_);
}

void RawImage::SetTexture(const Ref<Texture>& texture) {
    if (std::exchange(texture_, texture) != texture) SetMaterialDirty();
}

void RawImage::TakePictureSize() {
    // A uv rectangle of negative size still gives a positive length.
    if (texture_) SetSize(Rectangle(), texture_->Size() * glm::abs(uvRect_.Size()));
}

void RawImage::BuildMesh(VertexStream& stream) {
    stream.AddQuad(Rectangle().LocalRect(), GetColor(), uvRect_);
}

}  // namespace Telvar::engine::ui
