#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Telvar::services {

/// A rendered code. Its rows count from the top, and a set bit is a dark one.
class BitMatrix {
public:
    BitMatrix(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Everything outside the matrix is clear.
    bool Get(int x, int y) const;
    void Set(int x, int y);

    /// Paints the texture's pixel (x, y) black where the bit at (y + inset, x + inset) is set, else white,
    /// and applies it. As a texture's rows count from the bottom, the code shows turned but not mirrored.
    void PaintTransposed(engine::Texture2D& texture, int inset = 0) const;

private:
    int width_, height_;
    std::vector<bool> bits_;
};

/// How much of a code may be lost: about 7, 15, 25 or 30 percent.
enum class ErrorCorrection { L, M, Q, H };

struct QrStyle {
    int margin = 4;  ///< The least quiet zone, in cells.
    ErrorCorrection correction = ErrorCorrection::L;
};

/// The code of a UTF-8 text, as large as fits and centred. The matrix is larger than asked for when a cell
/// would be less than a pixel. An empty or too long text, or a size that no texture has, is an ArgumentError.
BitMatrix EncodeQrCode(std::string_view text, int width, int height, const QrStyle& style = {});

/// Searches a picture, given from its bottom row up, for a code that may be turned or mirrored.
std::optional<std::string> DecodeQrCode(std::span<const engine::Color32> pixels, int width, int height);

}  // namespace Telvar::services
