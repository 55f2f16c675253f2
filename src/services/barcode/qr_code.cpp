#include "services/barcode/qr_code.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace Telvar::services {
namespace {

constexpr engine::Color32 kBlack{0, 0, 0, 255};
constexpr engine::Color32 kWhite{255, 255, 255, 255};

/// The library counts the four levels on a scale from 0 to 8.
int LibraryLevel(ErrorCorrection correction) {
    return 2 * (static_cast<int>(correction) + 1);
}

ZXing::BitMatrix Render(std::string_view text, int width, int height, const QrStyle& style) {
    try {
        return ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
            .setEncoding(ZXing::CharacterSet::UTF8)
            .setMargin(style.margin)
            .setEccLevel(LibraryLevel(style.correction))
            .encode(ToValidUtf8(text), width, height);
    } catch (const std::logic_error& error) {
        throw ArgumentError("cannot make a QR code of {} bytes: {}", text.size(), error.what());
    }
}

std::optional<std::string> Search(const ZXing::ImageView& picture) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode)
        .setTryRotate(true)
        .setTryHarder(true)
        .setCharacterSet("UTF-8");
    const ZXing::Result result = ZXing::ReadBarcode(picture, hints);
    if (!result.isValid()) return std::nullopt;
    return result.text();
}

}  // namespace

BitMatrix::BitMatrix(int width, int height)
    : width_(width), height_(height), bits_(static_cast<std::size_t>(width) * height) {}

bool BitMatrix::Get(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ && bits_[y * width_ + x];
}

void BitMatrix::Set(int x, int y) {
    bits_.at(y * width_ + x) = true;
}

void BitMatrix::PaintTransposed(engine::Texture2D& texture, int inset) const {
    const int width = texture.Width();
    int index = 0;
    for (engine::Color32& pixel : texture.Pixels()) {
        pixel = Get(index / width + inset, index % width + inset) ? kBlack : kWhite;
        ++index;
    }
    texture.Apply();
}

BitMatrix EncodeQrCode(std::string_view text, int width, int height, const QrStyle& style) {
    if (std::min(width, height) < 1 || std::max(width, height) > engine::Texture::kMaxSide) {
        throw ArgumentError("a QR code cannot be {} x {} pixels", width, height);
    }
    const ZXing::BitMatrix rendered = Render(text, width, height, style);
    BitMatrix matrix(rendered.width(), rendered.height());
    for (int y = 0; y < matrix.Height(); ++y) {
        for (int x = 0; x < matrix.Width(); ++x) {
            if (rendered.get(x, y)) matrix.Set(x, y);
        }
    }
    return matrix;
}

std::optional<std::string> DecodeQrCode(std::span<const engine::Color32> pixels, int width, int height) {
    if (width < 1 || height < 1 || std::ssize(pixels) != std::int64_t{width} * height) {
        throw ArgumentError("{} pixels are not a picture of {} x {}", pixels.size(), width, height);
    }
    std::vector<std::uint8_t> grey(pixels.size());
    std::ranges::transform(pixels, grey.begin(),
                           [](engine::Color32 pixel) { return ZXing::RGBToLum(pixel.r, pixel.g, pixel.b); });

    // The library misses half of all mirrored codes, so the rows are tried in both orders.
    const std::uint8_t* topRow = &grey[grey.size() - width];
    if (auto text = Search({topRow, width, height, ZXing::ImageFormat::Lum, -width})) return text;
    return Search({grey.data(), width, height, ZXing::ImageFormat::Lum});
}

}  // namespace Telvar::services
