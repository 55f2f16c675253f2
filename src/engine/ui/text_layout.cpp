/*
 * Breaks a text into lines once, in the constructor, then tells where its characters go in
 * whatever rectangle it is given. AddLine records each character's distance from its line's start
 * in offsets_; StartOf adds the alignment, and PenAt, IndexAt and TryAddQuads build on the two.
 * Lines run downwards while y grows upwards. AddQuads takes glyphs from the current GlyphSheet and
 * starts over on a replaced sheet when one has no room.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "base/numbers.h"
#include "engine/ui/glyph_sheet.h"

namespace Telvar::engine::ui {
namespace {

constexpr int kSpacesInTab = 4;
constexpr int kSheetsToTry = 3;
constexpr float kTolerance = 0.01f;
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

/// Of the scripts that are written without spaces.
bool IsIdeographic(char32_t character) {
    return character >= 0x2E80;
}

bool MayBreak(char32_t before, char32_t after) {
    // Tested first, so after a space a line may begin even with a closing mark.
    if (IsBlank(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

TextLayout::TextLayout(std::u32string text, TextStyle style, float wrapWidth)
    : text_(std::move(text)), style_(std::move(style)), wrapWidth_(wrapWidth), offsets_(text_.size() + 1) {
    style_.size = std::max(style_.size, 1);
    lineHeight_ = std::ceil(Typeface().LineHeight() * style_.size);
    lineStep_ = lineHeight_ * (style_.lineSpacing > 0 ? std::min(style_.lineSpacing, 1000.0f) : 0);

    const int length = static_cast<int>(text_.size());
    for (int begin = 0; begin < length;) begin = AddLine(begin);
    // An empty text or a final line feed yields an empty line, so lines_ is never empty, as
    // std::ranges::max requires.
    if (text_.empty() || text_.back() == U'\n') AddLine(length);
    size_ = {std::ceil(std::ranges::max(lines_, {}, &Line::width).width),
             HeightOf(static_cast<int>(lines_.size()))};
}

float TextLayout::AdvanceOf(char32_t character) const {
    if (character == U'\t') return kSpacesInTab * AdvanceOf(U' ');
    return character < U' ' ? 0 : Typeface().Advance(character, style_.style) * style_.size;
}

/// Gives the index at which the next line begins.
int TextLayout::AddLine(int begin) {
    // lastBreak is the line as it stood at the latest permitted break. With characters 10 wide and
    // a width of 45, "ab cd" overflows at d: the line falls back to "ab " with width 20, and the
    // next begins at c, whose offset is written anew as 0.
    Line line{begin, begin, 0}, lastBreak = line;
    float pen = 0;
    while (line.end < static_cast<int>(text_.size())) {
        const char32_t character = text_[line.end];
        const float advance = AdvanceOf(character);
        // Blanks never wrap, so trailing spaces hang over the edge. A line's first character is
        // taken however wide it is, or the constructor would loop forever.
        if (!IsBlank(character) && line.end > begin) {
            if (MayBreak(text_[line.end - 1], character)) lastBreak = line;
            if (pen + advance > wrapWidth_ + kTolerance) {
                if (lastBreak.end > begin) line = lastBreak;
                break;
            }
        }
        offsets_[line.end++] = pen;
        pen += advance;
        if (character == U'\n') break;
        if (!IsBlank(character)) line.width = pen;
    }
    offsets_.back() = pen;
    lines_.push_back(line);
    return line.end;
}

int TextLayout::LineOf(int index) const {
    return static_cast<int>(std::ranges::upper_bound(lines_, index, {}, &Line::begin) - lines_.begin()) - 1;
}

int TextLayout::LinesWithin(float height) const {
    const int count = static_cast<int>(lines_.size());
    // Height 100, line height 24 and step 36 give 1 + 76.01 / 36, so 3 lines. The first counts
    // even where it does not fit.
    return std::clamp(Truncate(1 + (height + kTolerance - lineHeight_) / lineStep_), 1, count);
}

Vector2 TextLayout::StartOf(int line, int lineCount, const Rect& area) const {
    // Negative when the text is larger than the area, so a centred text hangs over both sides
    // equally.
    const Vector2 spare = area.Size() - Vector2(lines_[line].width, HeightOf(lineCount));
    const Vector2 lead = spare * LeadingShare(style_.alignment);
    return {area.x + lead.x, area.Max().y - lead.y - line * lineStep_};
}

Vector2 TextLayout::PenAt(int index, const Rect& area) const {
    index = std::clamp(index, 0, static_cast<int>(text_.size()));
    return StartOf(LineOf(index), static_cast<int>(lines_.size()), area) + Vector2(offsets_[index], 0);
}

int TextLayout::IndexAt(Vector2 point, const Rect& area) const {
    const int count = static_cast<int>(lines_.size());
    const int line = std::clamp(Truncate((StartOf(0, count, area).y - point.y) / lineStep_), 0, count - 1);
    const float x = point.x - StartOf(line, count, area).x;
    // Except on the last line, a line's end is already the next line's first index, so the search
    // stops one before it.
    const int last = lines_[line].end - (line + 1 < count ? 1 : 0);
    int index = lines_[line].begin;
    while (index < last && x > offsets_[index] + AdvanceOf(text_[index]) / 2) ++index;
    return index;
}

Ref<Texture> TextLayout::AddQuads(VertexStream& stream, const Rect& area, const Color& color,
                                  float pixelScale, bool truncate) const {
    const int lineCount = truncate ? LinesWithin(area.height) : static_cast<int>(lines_.size());
    GlyphSheet& sheet = GlyphSheet::Current();
    // At most three tries. Clear empties the whole stream, so the caller must not have put
    // anything else in it. After the last failure the quads stay, without the missing glyphs.
    for (int tries = 1; !TryAddQuads(stream, area, color, pixelScale, lineCount) && tries < kSheetsToTry;
         ++tries) {
        stream.Clear();
        sheet.Replace();
    }
    return sheet.GetTexture();
}

/// False when the sheet had no room for some character.
bool TextLayout::TryAddQuads(VertexStream& stream, const Rect& area, const Color& color, float pixelScale,
                             int lineCount) const {
    const int pixelSize = std::clamp(Truncate(style_.size * pixelScale + 0.5f), 1, GlyphSheet::kLargestSize);
    // The size of a glyph's pixel in layout units: size 20 at scale 2 is drawn at 40 pixels, each
    // 0.5 wide. At the size limit, glyphs are stretched to fit instead.
    const float texel =
        pixelSize < GlyphSheet::kLargestSize ? 1 / pixelScale : float(style_.size) / pixelSize;
    const float ascent = Typeface().Ascent() * style_.size;
    bool complete = true;
    for (int line = 0; line < static_cast<int>(lines_.size()); ++line) {
        const Vector2 start = StartOf(line, lineCount, area) - area.Min();
        for (int i = lines_[line].begin; i < lines_[line].end; ++i) {
            GlyphSheet::Glyph glyph;
            if (line < lineCount && !IsBlank(text_[i])) {
                const auto* found = GlyphSheet::Current().Find(Typeface(), text_[i], pixelSize, style_.style);
                complete = complete && found;
                if (found) glyph = *found;
            }
            // Snaps to whole pixels, counted from the area's corner: at scale 2, 10.3 becomes 21
            // pixels, which is 10.5.
            const Vector2 pen = glm::round((start + Vector2(offsets_[i], -ascent)) * pixelScale) / pixelScale;
            const Vector2 min = area.Min() + pen + glyph.area.Min() * texel, size = glyph.area.Size() * texel;
            stream.AddQuad({min.x, min.y, size.x, size.y}, color, glyph.uv);
        }
    }
    return complete;
}

}  // namespace Telvar::engine::ui
