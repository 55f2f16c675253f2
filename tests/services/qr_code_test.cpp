/*
 * Encodes texts as QR codes, paints them into a texture and decodes its pixels again, then tries
 * input that must be refused or hold no code.
 */
#include "services/barcode/qr_code.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/error.h"

namespace Telvar::services {
namespace {

constexpr int kSide = 200;

TEST(QrCode, IsReadBackPlainAndMirrored) {
    for (const std::string& text : {std::string("7"), std::string("加入公会 #42 🎉"), std::string(300, 'x')}) {
        const auto texture = MakeRef<engine::Texture2D>(kSide, kSide);
        EncodeQrCode(text, kSide, kSide).PaintTransposed(*texture);
        const auto pixels = texture->Pixels();
        EXPECT_EQ(DecodeQrCode(pixels, kSide, kSide), text);

        // Reverses every row in place, which mirrors the picture left to right.
        for (int row = 0; row < kSide; ++row) std::ranges::reverse(pixels.subspan(row * kSide, kSide));
        EXPECT_EQ(DecodeQrCode(pixels, kSide, kSide), text);
    }
}

TEST(QrCode, RefusesWhatItCannotEncodeAndFindsNothingInBlankPictures) {
    EXPECT_THROW(EncodeQrCode("", kSide, kSide), ArgumentError);
    // A QR code holds at most 2953 bytes, so 3000 cannot fit.
    EXPECT_THROW(EncodeQrCode(std::string(3000, 'x'), kSide, kSide), ArgumentError);
    EXPECT_THROW(EncodeQrCode("x", 0, kSide), ArgumentError);
    EXPECT_THROW(EncodeQrCode("x", kSide, 1'000'000), ArgumentError);

    // Pictures of one colour give no value rather than an error, even when smaller than the 21
    // modules of the smallest code.
    for (const int side : {1, 7, 39, 64}) {
        EXPECT_EQ(DecodeQrCode(std::vector<engine::Color32>(side * side), side, side), std::nullopt);
    }
}

}  // namespace
}  // namespace Telvar::services
