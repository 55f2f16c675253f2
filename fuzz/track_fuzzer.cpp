// A trail track file. What can be read must come back the same from being written.

#include "fuzzer.h"
#include "host/presentation/trail_track.h"

namespace Telvar::fuzz {
namespace {

std::string Rewritten(std::string_view text) {
    std::vector<TrailTrack> tracks;
    ReadTrailTracks(text, "input", [&](TrailTrack track) {
        Require(!track.samples.empty(), "a track has a sample");
        tracks.push_back(std::move(track));
    });
    return WriteTrailTracks(tracks, "\n");
}

}  // namespace

std::vector<std::string> Seeds() {
    return {"1\nblade\n2\n0.1\n0.5,1,0\n0,1,0\n0.12\n0.4,1,0.3\n0,1,0\n",
            "\xEF\xBB\xBF"
            "2\r\ntip\r\n1\r\n1E-05\r\n-1,2,3\r\n0,0,1\r\n刀\r\n1\r\n0\r\n0,0,0\r\n1,0,0"};
}

void Try(std::string_view input) {
    const std::string once = Rewritten(input);
    std::string twice;
    Require(!Refuses([&] { twice = Rewritten(once); }) && twice == once, "written tracks read back the same");
}

}  // namespace Telvar::fuzz
