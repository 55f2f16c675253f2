/*
 * Turns .sprite and .atlas JSON into sprites and checks that each lies within its texture. Both
 * decoders go through OfferSprite, which parses the fields itself but leaves reading the texture
 * to the function it offers. That function ends in Sprite::Cut, so a bad rectangle throws there
 * and not in the parsing.
 */
#include "engine/ui/sprite.h"

#include "base/error.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::engine {
namespace {

void OfferSprite(AssetSource& source, std::string name, const JsonNode& texture, const JsonNode& sprite) {
    std::optional<Rect> area;
    Vector4 border;
    for (const auto& [key, value] : sprite.Members()) {
        if (key == "rect") {
            const Vector4 numbers = value.AsVector4();
            area = {numbers.x, numbers.y, numbers.z, numbers.w};
        } else if (key == "border") {
            border = value.AsVector4();
        } else if (key != "texture") {
            value.Fail("there is no such field");
        }
    }
    // Captures by value, since the locals are gone if this runs after OfferSprite has returned.
    source.Offer<Sprite>(std::move(name), [=](AssetLinks& links) {
        return Sprite::Cut(links.Read<Texture>(texture), area, border);
    });
}

void DecodeSprite(AssetSource& source) {
    const JsonNode sprite = source.Json();
    OfferSprite(source, "", sprite["texture"], sprite);
}

void DecodeAtlas(AssetSource& source) {
    const JsonNode atlas = source.Json();
    for (const auto& [name, sprite] : atlas["sprites"].Members())
        OfferSprite(source, name, atlas["texture"], sprite);
}

const RegisterAssetKind kSprites({".sprite"}, DecodeSprite);
const RegisterAssetKind kAtlases({".atlas"}, DecodeAtlas);

}  // namespace

Sprite::Sprite(Ref<Texture> texture, const std::optional<Rect>& area, const Vector4& border)
    : texture_(std::move(texture)), border_(border) {
    const Vector2 size = texture_->Size();
    area_ = area.value_or(Rect{0, 0, size.x, size.y});
    // Negated as a whole so that NaN, which fails these comparisons, is refused too.
    if (!(area_.x >= 0 && area_.y >= 0 && area_.width > 0 && area_.height > 0 && area_.Max().x <= size.x &&
          area_.Max().y <= size.y)) {
        throw ArgumentError("the sprite does not lie within \"{}\"", texture_->Name());
    }
    // A 32 by 16 area at (16, 8) of a 64 by 32 texture gives {0.25, 0.25, 0.5, 0.5}.
    uv_ = {area_.x / size.x, area_.y / size.y, area_.width / size.x, area_.height / size.y};
}

Ref<Sprite> Sprite::Cut(const Ref<Texture>& texture, const std::optional<Rect>& area, const Vector4& border) {
    texture->wrap = TextureWrap::Clamp;
    return MakeRef<Sprite>(texture, area, border);
}

}  // namespace Telvar::engine
