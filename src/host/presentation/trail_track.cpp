/*
 * Reads trail tracks from text and writes them back in the same layout. A count of tracks comes
 * first, and each track has its node name, a count of samples, then a line each for the time,
 * position and up vector of every sample. The reader moves one cursor forward over the split
 * lines, so the order of its calls is the grammar.
 */
#include "host/presentation/trail_track.h"

#include <cmath>

#include "base/error.h"
#include "base/lines.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Telvar {
namespace {

class TrackReader {
public:
    TrackReader(std::string_view text, std::string_view fileName)
        : lines_(SplitLines(text)), fileName_(fileName) {}

    // The track count may be 0, but a track needs one sample, because WeaponAnim::Play takes the
    // last one.
    int Count(int least) {
        const std::optional<int> count = TryParse<int>(Line());
        if (!count || *count < least) Fail(fmt::format("a count of at least {} expected", least));
        return *count;
    }

    TrailTrack Track() {
        TrailTrack track{Line()};
        for (int left = Count(1); left > 0; --left) {
            NodeAnimInfo& sample = track.samples.emplace_back();
            sample.start_time = Number(Line());
            sample.pos = Vector();
            sample.up = Vector();
        }
        return track;
    }

private:
    const std::string& Line() {
        // Raised before the test, the number counts from 1 and names the line just read in any
        // later Fail.
        if (++lineNumber_ > lines_.size()) Fail("the file ends too early");
        return lines_[lineNumber_ - 1];
    }

    float Number(std::string_view text) const {
        const std::optional<float> number = TryParse<float>(text);
        if (!number || !std::isfinite(*number)) Fail("a number expected");
        return *number;
    }

    Vector3 Vector() {
        const std::vector<std::string> parts = Split(Line(), ',');
        // Further parts are ignored.
        if (parts.size() < 3) Fail("three numbers expected");
        return {Number(parts[0]), Number(parts[1]), Number(parts[2])};
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormatError("{}:{}: {}", fileName_, lineNumber_, problem);
    }

    std::vector<std::string> lines_;
    // Only a view, so the caller's name must outlive the reader.
    std::string_view fileName_;
    std::size_t lineNumber_ = 0;
};

std::string Joined(const Vector3& vector) {
    return ToText(vector.x) + "," + ToText(vector.y) + "," + ToText(vector.z);
}

}  // namespace

void ReadTrailTracks(std::string_view text, std::string_view fileName,
                     const std::function<void(TrailTrack)>& take) {
    TrackReader reader(text, fileName);
    for (int left = reader.Count(0); left > 0; --left) take(reader.Track());
}

// The two lifetimes of a sample are not written, and come back as 0.
std::string WriteTrailTracks(std::span<const TrailTrack> tracks, std::string_view lineEnd) {
    std::string text;
    const auto writeLine = [&](std::string_view line) { text.append(line).append(lineEnd); };
    writeLine(std::to_string(tracks.size()));
    for (const TrailTrack& track : tracks) {
        writeLine(track.node);
        writeLine(std::to_string(track.samples.size()));
        for (const NodeAnimInfo& sample : track.samples) {
            writeLine(ToText(sample.start_time));
            writeLine(Joined(sample.pos));
            writeLine(Joined(sample.up));
        }
    }
    return text;
}

}  // namespace Telvar
