#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/maths.h"
#include "engine/render/graphics_resource.h"

namespace Telvar::engine {

/// A pixel as it is stored.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Channels are clamped to 0..1.
    static Color32 From(const Color& color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

/// A picture that materials can show. Its rows count from the bottom.
class Texture : public GraphicsResource {
public:
    static constexpr int kMaxSide = 8192;

    /// In pixels.
    int Width() const { return width_; }
    /// In pixels.
    int Height() const { return height_; }
    Vector2 Size() const { return Vector2(width_, height_); }

    FilterMode filter = FilterMode::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;

protected:
    /// Throws ArgumentError unless both sides are in 1..kMaxSide.
    void SetSize(int width, int height);

private:
    int width_ = 1;
    int height_ = 1;
};

/// An RGB texture is opaque whatever is written to it.
enum class TextureFormat { Rgba, Rgb };

/// A decoded PNG or JPEG file, as plain data that a worker can make.
struct Picture {
    /// A damaged file is a FormatError that gives the name.
    static Picture Decode(ByteView file, std::string_view name);

    int width = 0, height = 0;
    TextureFormat format = TextureFormat::Rgba;
    std::vector<Color32> pixels;  ///< From the bottom row up.
};

/// A texture whose pixels can be read and written. Call Apply to make writes show.
class Texture2D : public Texture {
public:
    /// Opaque white at first.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba, bool mipmaps = false);

    /// With mipmaps.
    explicit Texture2D(Picture picture);
    /// A texture with mipmaps from the bytes of a PNG or JPEG file, RGB unless some pixel shows through. A
    /// file that is neither, is damaged or is more than 8192 pixels wide or high is a FormatError.
    static Ref<Texture2D> Decode(ByteView file, std::string name);

    /// A loud chequerboard, to stand in for a picture that could not be read.
    static Ref<Texture2D> Placeholder(std::string name);

    TextureFormat Format() const { return format_; }
    bool HasMipmaps() const { return mipmaps_; }

    /// Outside the texture, reading follows `wrap` and writing does nothing.
    Color GetPixel(int x, int y) const;
    /// Writes one pixel; Apply shows the change.
    void SetPixel(int x, int y, const Color& color);

    /// All of them, row by row. Another count is an ArgumentError.
    std::vector<Color> GetPixels() const;
    /// Writes all of them, row by row; Apply shows the change. Another count is an ArgumentError.
    void SetPixels(std::span<const Color> colors);

    /// The storage itself, row by row. It is empty once the texture has been destroyed.
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }

    /// Gives it another size, and makes every pixel opaque white.
    void Resize(int width, int height);

    /// Shows the pixels that were written.
    void Apply();

    /// The picture as a PNG file.
    Bytes EncodePng() const;
    /// The picture as a JPEG file, of quality 1 to 100.
    Bytes EncodeJpeg(int quality = 75) const;

protected:
    void Release() override;
    Ref<Object> Duplicate() const override;

private:
    Color32 Stored(const Color& color) const;

    TextureFormat format_;
    bool mipmaps_;
    std::vector<Color32> pixels_;
};

}  // namespace Telvar::engine
