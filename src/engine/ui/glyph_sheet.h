#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace Telvar::engine::ui {

/// The texture that all texts draw their characters from, so that they share draw calls.
///
/// A full sheet is replaced, not rearranged: meshes that were built on the old one keep its texture, which
/// goes with the last of them.
class GlyphSheet {
public:
    static constexpr int kLargestSize = 160;  ///< In pixels. Larger characters are stretched.

    struct Glyph {
        Rect area;  ///< In pixels from the pen on the baseline.
        Rect uv;
    };

    static GlyphSheet& Current() { return Immortal<GlyphSheet>(); }

    /// Null when there is no room for it.
    const Glyph* Find(Font& font, char32_t character, int pixelSize, FontStyle style);

    /// Starts an empty sheet, larger than the last up to a limit.
    void Replace();

    const Ref<Texture2D>& GetTexture() const { return texture_; }

private:
    std::optional<Glyph> Add(const GlyphPicture& picture);

    std::map<std::tuple<char32_t, int, FontStyle, int>, Glyph> glyphs_;
    Ref<Texture2D> texture_;
    int x_ = 0, y_ = 0, shelfHeight_ = 0;  ///< Glyphs stand side by side on shelves, from the bottom left.
};

}  // namespace Telvar::engine::ui
