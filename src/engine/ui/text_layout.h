#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/vertex_stream.h"

namespace Telvar::engine {

// clang-format off
enum class TextAlignment {
    /// Along the top edge of the rectangle: at its left, middle or right.
    UpperLeft, UpperCenter, UpperRight,
    /// Halfway down the rectangle: at its left, middle or right.
    MiddleLeft, MiddleCenter, MiddleRight,
    /// Along the bottom edge of the rectangle: at its left, middle or right.
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// The share of the spare room that goes to the left of, and above, what is aligned.
inline Vector2 LeadingShare(TextAlignment alignment) {
    return Vector2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) / 2.0f;
}

namespace ui {

struct TextStyle {
    Ref<Font> font;  ///< The default font when there is none.
    int size = 20;   ///< Below 1 counts as 1.
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::UpperLeft;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines: at line feeds, and to fit a width after spaces and between Chinese characters.
/// A word that fits no line is cut.
class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Line {
        int begin, end;  ///< With the line feed or the spaces that end it,
        float width;     ///< which this does not count.
    };

    TextLayout(std::u32string text, TextStyle style, float wrapWidth);

    float WrapWidth() const { return wrapWidth_; }
    Vector2 Size() const { return size_; }
    float LineHeight() const { return lineHeight_; }

    /// At least one.
    const std::vector<Line>& Lines() const { return lines_; }
    int LineOf(int index) const;
    int LinesWithin(float height) const;

    /// From its line's start. The text's length is an index too.
    float OffsetOf(int index) const { return offsets_[index]; }

    /// The top left of a character when the text is aligned in the area, and the gap nearest to a point.
    Vector2 PenAt(int index, const Rect& area) const;
    int IndexAt(Vector2 point, const Rect& area) const;

    /// Adds one quad for each character, an empty one for what has no picture, and gives their texture.
    /// With `truncate`, lines that the area has no room for are blank.
    Ref<Texture> AddQuads(VertexStream& stream, const Rect& area, const Color& color, float pixelScale,
                          bool truncate) const;

private:
    Font& Typeface() const { return style_.font ? *style_.font : Font::Default(); }
    float AdvanceOf(char32_t character) const;
    int AddLine(int begin);
    float HeightOf(int lineCount) const { return lineHeight_ + (lineCount - 1) * lineStep_; }
    Vector2 StartOf(int line, int lineCount, const Rect& area) const;
    bool TryAddQuads(VertexStream& stream, const Rect& area, const Color& color, float pixelScale,
                     int lineCount) const;

    std::u32string text_;
    TextStyle style_;
    float wrapWidth_;
    float lineHeight_;
    float lineStep_;
    std::vector<float> offsets_;
    std::vector<Line> lines_;
    Vector2 size_;
};

}  // namespace ui
}  // namespace Telvar::engine
