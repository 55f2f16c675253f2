/*
 * Lays out its text on demand and keeps the result for measuring and drawing. Reflow drops the
 * kept layout and width when a setting changes, while a new rectangle width is noticed by Layout
 * itself. BuildMesh turns the layout into quads and keeps the glyph texture that MainTexture
 * gives.
 */
#include "engine/ui/text.h"

#include "base/text.h"
#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Text> kRegistration;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<MaskableGraphic>()
        .Add("text", &Text::text_)
        .Add("font", &Text::GetFont, &Text::SetFont)
        .Add("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Add("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Add("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Add("alignment", &Text::Alignment, &Text::SetAlignment)
        .Add("wrap", &Text::wrap_)
        .Add("truncate", &Text::truncate_);
}

const TextLayout& Text::Layout() const {
    const float width = wrap_ ? Rectangle().Size().x : TextLayout::kUnlimited;
    // Unlimited is infinity, which equals itself, so an unwrapped layout survives a resize. A
    // rebuild ends the references given out before.
    if (!layout_ || layout_->WrapWidth() != width) layout_.emplace(ToUtf32(text_), style_, width);
    return *layout_;
}

float Text::PreferredWidth() const {
    if (text_.empty()) return 0;
    if (!preferredWidth_)
        preferredWidth_ = TextLayout(ToUtf32(text_), style_, TextLayout::kUnlimited).Size().x;
    return *preferredWidth_;
}

float Text::PreferredHeight() const {
    // A layout gives even an empty text the height of one line, hence the test.
    return text_.empty() ? 0 : Layout().Size().y;
}

std::optional<SizeWish> Text::Wish(Axis axis) const {
    return SizeWish{0, axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::BuildMesh(VertexStream& stream) {
    glyphs_ = nullptr;
    if (text_.empty()) return;
    glyphs_ = Layout().AddQuads(stream, Rectangle().LocalRect(), GetColor(), PixelScale(), truncate_);
}

void Text::Release() {
    MaskableGraphic::Release();
    style_.font = nullptr;
    glyphs_ = nullptr;
    // The layout has its own copy of the style, and with it a reference to the font.
    layout_.reset();
}

}  // namespace Telvar::engine::ui
