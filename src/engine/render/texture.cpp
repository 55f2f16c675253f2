/*
 * Keeps textures in memory as rows of 8-bit pixels from the bottom up, and turns PNG and JPEG
 * files into them and back. Decoding checks the kind, the size and the chunk lengths before the
 * image library unpacks the pixels, then flips the rows; encoding flips them back. Colours written
 * through SetPixel and SetPixels pass through Stored, which makes them opaque in an RGB texture,
 * while Apply does the same for what was written straight into the storage. SetSize and Apply end
 * with Changed; a plain pixel write does not.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "base/scope.h"

namespace Telvar::engine {
namespace {

// The decoder is asked for this many bytes per pixel, so that its rows can be read as Color32.
constexpr int kChannels = sizeof(Color32);

int Wrapped(int index, int count, TextureWrap mode) {
    // The remainder of a negative number is negative in C++, hence the second step: for index -1
    // of 8, (-1 + 8) % 8 = 7, and for index 8, (0 + 8) % 8 = 0.
    return mode == TextureWrap::Clamp ? std::clamp(index, 0, count - 1) : (index % count + count) % count;
}

constexpr std::string_view kPngStart = "\x89PNG";

/// The decoder knows further formats, which are less well tried against bad files.
bool IsPngOrJpeg(ByteView file) {
    return AsText(file).starts_with(kPngStart) || AsText(file).starts_with("\xFF\xD8");
}

/// The decoder sets aside as much room as a PNG chunk claims before it reads the chunk, so a few bytes could
/// ask for gigabytes. No chunk may claim more than the file holds after its head.
bool HasChunksWithinFile(ByteView file) {
    constexpr std::size_t kSignature = 8, kFraming = 12;  // Each chunk has a length, a type and a check sum.
    if (!AsText(file).starts_with(kPngStart)) return true;
    for (std::size_t at = kSignature; at + kFraming <= file.size();) {
        // The highest byte comes first, so 0, 0, 1, 2 is 258. That byte is widened before its
        // shift, which would otherwise reach the sign bit of an int.
        const std::uint32_t length =
            std::uint32_t{file[at]} << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
        // The loop's condition keeps this subtraction from wrapping below zero. In a file of 50
        // bytes, the first chunk starts at 8 and may claim at most 50 - 8 - 12 = 30.
        if (length > file.size() - at - kFraming) return false;
        at += kFraming + length;
    }
    return true;
}

/// Files count their rows from the top.
void CopyUpsideDown(const Color32* from, Color32* to, int width, int height) {
    for (int y = 0; y < height; ++y) std::copy_n(from + y * width, width, to + (height - 1 - y) * width);
}

std::vector<Color32> InFileOrder(const Texture2D& texture) {
    // A destroyed texture has no pixels but keeps its width and height, so the copy would read
    // past the empty storage.
    texture.RequireAlive();
    std::vector<Color32> rows(texture.Pixels().size());
    CopyUpsideDown(texture.Pixels().data(), rows.data(), texture.Width(), texture.Height());
    return rows;
}

// The encoder calls this for each piece of its output; `file` is the Bytes that was handed to it.
void Append(void* file, void* data, int size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    static_cast<Bytes*>(file)->insert(static_cast<Bytes*>(file)->end(), bytes, bytes + size);
}

}  // namespace

Color32 Color32::From(const Color& color) {
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 =
    // 128, and 1 gives 255.5, cut to 255.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture Picture::Decode(ByteView file, std::string_view name) {
    const int size = Truncate(static_cast<double>(file.size()));
    int width = 0, height = 0, channels = 0;
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, &channels)) {
        throw FormatError("{}: not a PNG or JPEG picture", name);
    }
    // Before decoding, so that a small file cannot ask for a huge allocation.
    if (std::max(width, height) > Texture::kMaxSide) {
        throw FormatError("{}: a picture of {} x {} is too large", name, width, height);
    }
    if (!HasChunksWithinFile(file)) throw FormatError("{}: a chunk of the picture runs past its end", name);
    stbi_uc* rows = stbi_load_from_memory(file.data(), size, &width, &height, &channels, kChannels);
    // Frees the rows on every way out, also when an exception is thrown below. Freeing null does
    // nothing, so this may stand before the check.
    const ScopeExit free([rows] { stbi_image_free(rows); });
    if (!rows) throw FormatError("{}: the picture is damaged", name);

    // The channel count does not tell of a PNG's transparent colour, so the format follows the pixels.
    Picture picture{width, height, TextureFormat::Rgb, std::vector<Color32>(width * height)};
    CopyUpsideDown(reinterpret_cast<const Color32*>(rows), picture.pixels.data(), width, height);
    const auto showsThrough = [](Color32 pixel) { return pixel.a < 255; };
    // `channels` tells what the file had, although the rows hold four: 2 is grey with alpha and 4
    // is RGB with alpha. Such a file becomes Rgba even if its pixels are all opaque.
    if (channels % 2 == 0 || std::ranges::any_of(picture.pixels, showsThrough))
        picture.format = TextureFormat::Rgba;
    return picture;
}

void Texture::SetSize(int width, int height) {
    // Checked before a field is set, so a refused size leaves the texture as it was. The limit
    // also keeps width * height within an int: 8192 * 8192 = 67108864.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
        throw ArgumentError("a texture cannot measure {} x {}", width, height);
    }
    width_ = width;
    height_ = height;
    Changed();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : format_(format), mipmaps_(mipmaps) {
    Resize(width, height);
}

// Takes the pixels over without a copy; whoever fills a Picture by hand must supply width * height
// of them.
Texture2D::Texture2D(Picture picture)
    : format_(picture.format), mipmaps_(true), pixels_(std::move(picture.pixels)) {
    SetSize(picture.width, picture.height);
}

Ref<Texture2D> Texture2D::Decode(ByteView file, std::string name) {
    auto texture = MakeRef<Texture2D>(Picture::Decode(file, name));
    // The name is moved only now, because Decode above needs it for its errors.
    texture->SetName(std::move(name));
    return texture;
}

Ref<Texture2D> Texture2D::Placeholder(std::string name) {
    constexpr int kSide = 8;
    auto texture = MakeRef<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) texture->SetPixel(x, y, (x + y) % 2 ? kBlack : Color{1, 0, 1, 1});
    }
    texture->filter = FilterMode::Point;
    texture->SetName(std::move(name));
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    RequireAlive();
    // With Repeat on an 8 x 8 texture, (-1, 9) reads column 7 of row 1, which is index 1 * 8 + 7 =
    // 15.
    return pixels_[Wrapped(y, Height(), wrap) * Width() + Wrapped(x, Width(), wrap)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    RequireAlive();
    if (x >= 0 && x < Width() && y >= 0 && y < Height()) pixels_[y * Width() + x] = Stored(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors(pixels_.size());
    std::ranges::transform(pixels_, colors.begin(), &Color32::ToColor);
    return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != pixels_.size()) {
        throw ArgumentError("texture \"{}\" has {} pixels, not {}", Name(), pixels_.size(), colors.size());
    }
    std::ranges::transform(colors, pixels_.begin(), [this](const Color& color) { return Stored(color); });
}

void Texture2D::Resize(int width, int height) {
    RequireAlive();
    // Throws on a bad size before the old pixels are lost.
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32::From(kWhite));
}

void Texture2D::Apply() {
    if (format_ == TextureFormat::Rgb) {
        for (Color32& pixel : pixels_) pixel.a = 255;
    }
    Changed();
}

Bytes Texture2D::EncodePng() const {
    Bytes file;
    // The flipped rows are a temporary that lives until the end of the statement, so they outlast
    // the call. A stride of 0 means that rows follow each other without gaps.
    stbi_write_png_to_func(Append, &file, Width(), Height(), kChannels, InFileOrder(*this).data(), 0);
    return file;
}

Bytes Texture2D::EncodeJpeg(int quality) const {
    Bytes file;
    stbi_write_jpg_to_func(Append, &file, Width(), Height(), kChannels, InFileOrder(*this).data(),
                           std::clamp(quality, 1, 100));
    return file;
}

void Texture2D::Release() {
    Texture::Release();
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    pixels_ = std::vector<Color32>();
}

Ref<Object> Texture2D::Duplicate() const {
    auto copy = MakeRef<Texture2D>(Width(), Height(), format_, mipmaps_);
    // Replaces the white that the constructor filled in. Writes that await Apply are copied too.
    copy->pixels_ = pixels_;
    copy->filter = filter;
    copy->wrap = wrap;
    copy->SetName(Name() + "(Clone)");
    return copy;
}

Color32 Texture2D::Stored(const Color& color) const {
    return Color32::From({color.r, color.g, color.b, format_ == TextureFormat::Rgb ? 1 : color.a});
}

}  // namespace Telvar::engine
