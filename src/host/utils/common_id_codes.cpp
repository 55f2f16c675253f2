/*
 * Turns a 64-bit id, given as decimal text, into a short code and back. Both ways cut the number
 * into server, time and serial, and put these together again in the other layout. The encoder
 * checks that the time fits a code, and the decoder that the whole value does. A failure is logged
 * and gives a word instead of a result: "nil" from the encoder, "null" from the decoder.
 */
#include <algorithm>

#include "base/log.h"
#include "host/utils/common.h"

namespace Telvar {
namespace {

constexpr int HEX_MAX = 34;
constexpr std::int64_t EXC_TIME = 1483200000;

/// Without "0" and "O", which players confuse.
constexpr std::string_view _convertStr = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
static_assert(_convertStr.size() == HEX_MAX);

struct BitField {
    int lowest, width;

    constexpr std::uint64_t Limit() const { return std::uint64_t{1} << width; }
    constexpr std::uint64_t Of(std::uint64_t bits) const { return bits >> lowest & (Limit() - 1); }
    constexpr std::uint64_t Holding(std::uint64_t value) const { return value << lowest; }
};

// Other programs read these codes, so the layouts are fixed. A code's time counts from EXC_TIME.
constexpr BitField kIdServer{52, 12}, kIdTime{15, 32}, kIdSerial{0, 15};
constexpr BitField kCodeSerial{40, 15}, kCodeServer{28, 12}, kCodeTime{0, 28};
constexpr std::uint64_t kCodeLimit = kCodeSerial.Holding(kCodeSerial.Limit());

constexpr std::string_view kTooEarly = "time太小，异常！", kTooLate = "time太大，异常！";

std::string ConvertStringToHEX(std::uint64_t value, int base) {
    // Base 1 would never bring the value down to 0, and a base above 34 would read past the
    // symbols.
    base = std::clamp(base, 2, HEX_MAX);
    std::string code;
    // Runs at least once, so 0 gives "1", the symbol for 0. In base 34, 35 gives "22".
    do {
        code.insert(code.begin(), _convertStr[value % base]);
    } while (value /= base);
    return code;
}

/// A symbol that is no digit counts as 0.
std::uint64_t GetNumFromChar(char16_t symbol) {
    const auto found = std::ranges::find(_convertStr, symbol);
    return found == _convertStr.end() ? 0 : found - _convertStr.begin();
}

/// None when it is more than a code can hold.
std::optional<std::uint64_t> ValueOf(std::string_view code, int base) {
    std::uint64_t value = 0;
    for (const char16_t symbol : ToUtf16(code)) {
        // Tested before multiplying, so that the product stays within kCodeLimit and cannot
        // overflow.
        if (base < 1 || value > kCodeLimit / base) return std::nullopt;
        value = value * base + GetNumFromChar(symbol);
    }
    return value < kCodeLimit ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string Common::ConvertDecStringToHEXString(std::string_view id, int base) {
    const std::uint64_t bits = Parse<std::int64_t>(id);
    // Read as signed, a time with its top bit set is negative and so too early, as is EXC_TIME
    // itself.
    const std::int64_t time = static_cast<std::int32_t>(kIdTime.Of(bits)) - EXC_TIME;
    if (time <= 0 || std::cmp_greater_equal(time, kCodeTime.Limit())) {
        Telvar::Log::Info(time <= 0 ? kTooEarly : kTooLate);
        return "nil";
    }
    // Serial 2, server 1 and a time of EXC_TIME + 5 become 2 << 40 | 1 << 28 | 5.
    return ConvertStringToHEX(kCodeSerial.Holding(kIdSerial.Of(bits)) |
                                  kCodeServer.Holding(kIdServer.Of(bits)) | kCodeTime.Holding(time),
                              base);
}

std::string Common::ConvertHEXStringToDecString(std::string_view code, int base) {
    const std::optional<std::uint64_t> bits = ValueOf(code, base);
    if (!bits) {
        Telvar::Log::Info(kTooLate);
        return "null";
    }
    const std::uint64_t id = kIdServer.Holding(kCodeServer.Of(*bits)) |
                             kIdTime.Holding(kCodeTime.Of(*bits) + EXC_TIME) |
                             kIdSerial.Holding(kCodeSerial.Of(*bits));
    // A server of 2048 or more sets the sign bit and prints a negative id, which the encoder's
    // signed parse takes back.
    return std::to_string(static_cast<std::int64_t>(id));
}

}  // namespace Telvar
