#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace Telvar::engine::ui {

/// Its mesh has one quad for each character, blanks included, in the order of the text.
class Text : public MaskableGraphic {
public:
    static void Describe(Fields<Text>& fields);

    /// What it shows.
    const std::string& GetText() const { return text_; }
    virtual void SetText(const std::string& text) { Reflow(text_, text); }

    const TextStyle& Style() const { return style_; }
    /// The font it draws in.
    const Ref<Font>& GetFont() const { return style_.font; }
    /// The size of the glyphs; below 1 counts as 1.
    int FontSize() const { return style_.size; }
    /// Normal, bold, italic or both.
    FontStyle GetFontStyle() const { return style_.style; }
    /// From one line to the next, as a multiple of the font's line height; 0 or less puts the lines on one another.
    float LineSpacing() const { return style_.lineSpacing; }
    /// Where the lines sit in the rectangle.
    TextAlignment Alignment() const { return style_.alignment; }
    void SetFont(const Ref<Font>& font) { Reflow(style_.font, font); }
    void SetFontSize(int size) { Reflow(style_.size, size); }
    void SetFontStyle(FontStyle style) { Reflow(style_.style, style); }
    void SetLineSpacing(float spacing) { Reflow(style_.lineSpacing, spacing); }
    void SetAlignment(TextAlignment alignment) { Reflow(style_.alignment, alignment); }

    /// Whether lines break to fit the width, and whether those after the first must fit the height.
    bool Wraps() const { return wrap_; }
    /// Whether lines that do not fit the height are left out.
    bool Truncates() const { return truncate_; }
    void SetWrap(bool wrap) { Reflow(wrap_, wrap); }
    void SetTruncate(bool truncate) { Change(truncate_, truncate); }

    /// The width without wrapping, and the height at the present width. Both are 0 for an empty text.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// At the present width.
    const TextLayout& Layout() const;

    Ref<Texture> MainTexture() const override { return glyphs_; }
    std::optional<SizeWish> Wish(Axis axis) const override;

protected:
    void BuildMesh(VertexStream& stream) override;
    void Release() override;

private:
    template <class T>
    void Reflow(T& setting, const T& value) {
        if (setting == value) return;
        layout_.reset();
        preferredWidth_.reset();
        ChangeLayout(setting, value);
    }

    std::string text_;
    TextStyle style_;
    bool wrap_ = true;
    bool truncate_ = false;

    Ref<Texture> glyphs_;
    mutable std::optional<TextLayout> layout_;
    mutable std::optional<float> preferredWidth_;
};

}  // namespace Telvar::engine::ui
