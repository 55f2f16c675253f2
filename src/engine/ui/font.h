#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "base/bytes.h"
#include "engine/scene/object.h"

namespace Telvar::engine {

/// How a text's letters are drawn.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// How much of each pixel a character covers, row by row from the top.
struct GlyphPicture {
    int left = 0, top = 0;  ///< Of its first pixel, from the pen on the baseline.
    int width = 0, height = 0;
    Bytes coverage;
};

/// A typeface at any size, with bold and italic made from its plain outlines. A character that it lacks comes
/// from the default font, or else shows as a box. Measures are in ems: multiply by the font size.
class Font final : public Object {
public:
    /// Throws FormatError for what is no scalable font.
    explicit Font(std::shared_ptr<const Bytes> file);
    ~Font() override;

    /// The system's font with Chinese. Without it, the log says so, and its characters are blank.
    static Font& Default();

    float Ascent() const;
    float LineHeight() const;
    float Advance(char32_t character, FontStyle style);
    GlyphPicture Render(char32_t character, int pixelSize, FontStyle style);

    class Face;

private:
    explicit Font(std::unique_ptr<Face> face);

    Face* FaceWith(char32_t character) const;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace Telvar::engine
