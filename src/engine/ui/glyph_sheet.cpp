/*
 * Packs rendered characters into one texture and remembers where each one lies. Find looks a
 * character up by its code, size, style and font, and on a miss renders it and has Add place it on
 * the current shelf or a new one above. When Find returns null, Replace starts an empty sheet,
 * which drops all the entries, so pointers from earlier calls to Find must not be used after it.
 */
#include "engine/ui/glyph_sheet.h"

#include <algorithm>

namespace Telvar::engine::ui {
namespace {

constexpr int kFirstSide = 512, kLargestSide = 2048;

// A clear pixel all around, which filtering fades into.
constexpr int kMargin = 1;

}  // namespace

const GlyphSheet::Glyph* GlyphSheet::Find(Font& font, char32_t character, int pixelSize, FontStyle style) {
    if (!texture_) Replace();
    const std::tuple key(character, pixelSize, style, font.InstanceId());
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;
    const std::optional<Glyph> added = Add(font.Render(character, pixelSize, style));
    return added ? &glyphs_.emplace(key, *added).first->second : nullptr;
}

void GlyphSheet::Replace() {
    // Read before the reset, which drops the old texture. The sides go 512, 1024, 2048, and then
    // stay at 2048.
    const int side = texture_ ? std::min(2 * texture_->Width(), kLargestSide) : kFirstSide;
    *this = {};
    texture_ = MakeRef<Texture2D>(side, side);
    texture_->SetName("Glyphs");
    texture_->wrap = TextureWrap::Clamp;
    // White throughout, as Add writes only alpha; filtering at an edge thus blends no dark colour
    // in.
    std::ranges::fill(texture_->Pixels(), Color32{255, 255, 255, 0});
}

std::optional<GlyphSheet::Glyph> GlyphSheet::Add(const GlyphPicture& picture) {
    // A blank character, such as a space, takes no room but is still remembered.
    if (picture.coverage.empty()) return Glyph();
    const int side = texture_->Width(), width = picture.width + 2 * kMargin,
              height = picture.height + 2 * kMargin;
    if (x_ + width > side) {
        x_ = 0;
        y_ += std::exchange(shelfHeight_, 0);
    }
    if (width > side || y_ + height > side) return std::nullopt;

    for (int row = 0; row < picture.height; ++row) {
        Color32* pixels = &texture_->Pixels()[(y_ + height - kMargin - 1 - row) * side + x_ + kMargin];
        for (int column = 0; column < picture.width; ++column) {
            pixels[column].a = picture.coverage[row * picture.width + column];
        }
    }
    texture_->Apply();

    const float texel = 1.0f / side;
    const Glyph glyph{
        {float(picture.left - kMargin), float(picture.top + kMargin - height), float(width), float(height)},
        {x_ * texel, y_ * texel, width * texel, height * texel}};
    x_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return glyph;
}

}  // namespace Telvar::engine::ui
