/*
 * Reads scalable fonts through FreeType and gives their measures in ems and their characters as
 * coverage pictures. DecodeFont opens the file once to check it, then offers a Font that shares
 * the same bytes. A Font picks a face for each character, its own or the default font's, and takes
 * both the advance and the picture from that face. Bold and italic are made from the plain outline
 * after loading, so one face serves all styles.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::engine {
namespace {

// In ems, and used for both the outline and the advance, so that bold letters get as much more
// room as they grow. At 48 pixels it is 2 pixels.
constexpr float kBoldWidening = 1 / 24.0f;
// In 16.16 fixed point, where 0x10000 is 1. 0x3600 is about 0.21, so a point 100 units above the
// baseline moves 21 to the right, and the baseline stays put.
constexpr FT_Matrix kSlant{0x10000, 0x3600, 0, 0x10000};
// FreeType measures scaled outlines in 64ths of a pixel.
constexpr int kSubpixels = 64;
constexpr int kWidestGlyph = 4;  // In ems. A damaged outline must not ask for a huge picture.

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

}  // namespace

/// It has a FreeType library of its own, so any thread may make one.
class Font::Face {
public:
    explicit Face(const char* path) { Require(FT_New_Face(library_.handle, path, 0, &face_)); }

    explicit Face(std::shared_ptr<const Bytes> file) : file_(std::move(file)) {
        // FreeType does not copy the bytes but reads them for as long as the face lives. That is
        // why file_ is held, and declared before library_: members are destroyed in reverse, so
        // the bytes go last.
        Require(FT_New_Memory_Face(library_.handle, file_->data(), static_cast<FT_Long>(file_->size()), 0,
                                   &face_));
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }
    float Ascent() const { return InEms(face_->ascender); }
    /// From one line's base to the next, in ems.
    float LineHeight() const { return InEms(face_->height); }

    float Advance(char32_t character) const {
        FT_Fixed advance = 0;
        // Unscaled, the advance comes in font units and needs no pixel size to be set. In a font
        // of 2000 units to the em, 1000 becomes 0.5.
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &advance);
        return InEms(advance);
    }

    GlyphPicture Render(char32_t character, int pixelSize, FontStyle style) {
        // Light hinting leaves widths alone, so a text keeps its layout at every scale.
        if (FT_Set_Pixel_Sizes(face_, 0, pixelSize) != 0 ||
            FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
            return {};
        }
        FT_GlyphSlot glyph = face_->glyph;
        // Checked before the outline is drawn, since the picture's memory grows with its size. At
        // 20 pixels the limit is 4 * 20 * 64 = 5120, or 80 pixels.
        if (std::max(glyph->metrics.width, glyph->metrics.height) > kWidestGlyph * pixelSize * kSubpixels)
            return {};
        const auto weight = static_cast<FT_Pos>(pixelSize * kSubpixels * kBoldWidening);
        // Height grows by half as much as width. At 48 pixels the weight is 128, which is 2 pixels
        // across and 1 pixel up.
        if (IsBold(style)) FT_Outline_EmboldenXY(&glyph->outline, weight, weight / 2);
        if (IsItalic(style)) FT_Outline_Transform(&glyph->outline, &kSlant);
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& bitmap = glyph->bitmap;
        GlyphPicture picture{glyph->bitmap_left, glyph->bitmap_top, int(bitmap.width), int(bitmap.rows), {}};
        for (int row = 0; row < picture.height; ++row) {
            // The pitch is the step between rows in memory and may be more than the width, so rows
            // are copied one by one without their padding.
            const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
            picture.coverage.insert(picture.coverage.end(), first, first + picture.width);
        }
        return picture;
    }

private:
    /// Its faces go with it.
    struct Library {
        Library() { FT_Init_FreeType(&handle); }
        ~Library() { FT_Done_FreeType(handle); }
        FT_Library handle = nullptr;
    };

    void Require(FT_Error error) const {
        // The error must be tested first: after a failed open face_ is null, and the other two
        // tests read through it.
        if (error != 0 || !FT_IS_SCALABLE(face_) || face_->units_per_EM == 0)
            throw FormatError("not a scalable font");
    }
    float InEms(FT_Long units) const { return static_cast<float>(units) / face_->units_per_EM; }

    std::shared_ptr<const Bytes> file_;
    Library library_;
    FT_Face face_ = nullptr;
};

namespace {

void DecodeFont(AssetSource& source) {
    const auto file = std::make_shared<const Bytes>(source.Content().begin(), source.Content().end());
    // Opening the file here makes a bad one throw while it is decoded, not later when the font is
    // made.
    const Font::Face check(file);
    source.Offer<Font>([file](AssetLinks&) { return MakeRef<Font>(file); });
}

const RegisterAssetKind kFonts({".ttf", ".ttc", ".otf"}, DecodeFont, AssetKind::Simple);

std::unique_ptr<Font::Face> OpenSystemFace() {
    try {
        return std::make_unique<Font::Face>(TELVAR_DEFAULT_FONT);
    } catch (const FormatError&) {
        // The default font then has no face: its measures fall back to 1, its advances to 0 and
        // its pictures to empty ones.
        Log::Error("cannot read the default font {}", TELVAR_DEFAULT_FONT);
        return nullptr;
    }
}

}  // namespace

Font::Font(std::shared_ptr<const Bytes> file) : face_(std::make_unique<Face>(std::move(file))) {}
Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::~Font() = default;

Font& Font::Default() {
    struct Held : Ref<Font> {};
    Ref<Font>& font = Immortal<Held>();
    if (!font) {
        font = new Font(OpenSystemFace());
        font->SetName("Default");
    }
    return *font;
}

float Font::Ascent() const {
    return face_ ? face_->Ascent() : 1;
}

float Font::LineHeight() const {
    return face_ ? face_->LineHeight() : 1;
}

Font::Face* Font::FaceWith(char32_t character) const {
    if (!face_ || face_->Has(character)) return face_.get();
    Face* fallback = Default().face_.get();
    // When neither face has the character, the font's own is used, and index 0 there draws its
    // sign for a missing character.
    return fallback && fallback->Has(character) ? fallback : face_.get();
}

float Font::Advance(char32_t character, FontStyle style) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
    // Only the plain advance is kept, so one entry serves every style, and bold is added on the
    // way out. A plain 0.5 gives about 0.542 in bold.
    if (const Face* face = isNew ? FaceWith(character) : nullptr) entry->second = face->Advance(character);
    return entry->second + (IsBold(style) ? kBoldWidening : 0);
}

GlyphPicture Font::Render(char32_t character, int pixelSize, FontStyle style) {
    Face* face = FaceWith(character);
    return face ? face->Render(character, pixelSize, style) : GlyphPicture();
}

}  // namespace Telvar::engine
