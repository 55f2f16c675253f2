/*
 * Turns the colour tags in a log line into terminal escape codes, strips them, or leaves the line
 * alone. ColourTagsFor picks the style for a stream, and ShowColourTags applies it to one line. It
 * walks the line from the front, taking a closing tag, an opening tag or a run of plain text at
 * each step, and hands the piece to a Painter, which keeps the stack of open colours and builds
 * the result.
 */
#include "base/log_colours.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace Telvar {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr std::string_view kDefaultColour = "\x1b[39m";

using Rgb = std::array<std::uint8_t, 3>;

/// The colour of an opening tag at the front of `text`, and the tag's length. The alpha is read and dropped.
std::optional<std::pair<Rgb, std::size_t>> OpeningAt(std::string_view text) {
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::string_view rest = text.substr(kOpening.size());
    const std::size_t digits = rest.find('>');
    // A missing '>' gives npos, which fails here too, so an unfinished tag stays as text.
    if (digits != 6 && digits != 8) return std::nullopt;
    std::array<std::uint8_t, 4> channels{};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const char* pair = rest.data() + 2 * i;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends after one
        // character and is refused.
        if (std::from_chars(pair, pair + 2, channels[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return std::pair(Rgb{channels[0], channels[1], channels[2]}, kOpening.size() + digits + 1);
}

std::string Foreground(const Rgb& colour) {
    return fmt::format("\x1b[38;2;{};{};{}m", colour[0], colour[1], colour[2]);
}

/// Tags nest: a closing one goes back to the colour around it.
class Painter {
public:
    explicit Painter(bool paints) : paints_(paints) {}

    void Open(const Rgb& colour) {
        colours_.push_back(colour);
        Paint();
    }

    void Close() {
        // A closing tag with no colour open vanishes without any escape code.
        if (colours_.empty()) return;
        colours_.pop_back();
        Paint();
    }

    void Write(std::string_view text) { out_ += text; }

    std::string Finish() && {
        if (paints_ && !colours_.empty()) out_ += kDefaultColour;
        return std::move(out_);
    }

private:
    void Paint() {
        if (!paints_) return;
        out_ += colours_.empty() ? std::string(kDefaultColour) : Foreground(colours_.back());
    }

    bool paints_;
    std::vector<Rgb> colours_;
    std::string out_;
};

}  // namespace

ColourTags ColourTagsFor(bool isTerminal, const char* noColour) {
    if (!isTerminal) return ColourTags::AsWritten;
    return noColour && *noColour ? ColourTags::Removed : ColourTags::Coloured;
}

std::string ShowColourTags(std::string_view line, ColourTags style) {
    if (style == ColourTags::AsWritten || line.find('<') == line.npos) return std::string(line);
    Painter painter(style == ColourTags::Coloured);
    while (!line.empty()) {
        // The search skips the first character, so a '<' that begins no tag is written as text and
        // the loop still advances: "a<b" is written as "a", then "<b".
        const std::size_t tag = std::min(line.find('<', 1), line.size());
        if (line.starts_with(kClosing)) {
            painter.Close();
            line.remove_prefix(kClosing.size());
        } else if (const auto opening = OpeningAt(line)) {
            painter.Open(opening->first);
            line.remove_prefix(opening->second);
        } else {
            painter.Write(line.substr(0, tag));
            line.remove_prefix(tag);
        }
    }
    return std::move(painter).Finish();
}

}  // namespace Telvar
