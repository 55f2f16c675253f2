#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

// The trail track file (docs/trails.md).

namespace Telvar {

namespace engine {
template <class T>
class Fields;
}

/// Where a weapon node was at one moment of a clip, in its character's space.
struct NodeAnimInfo {
    Vector3 pos;
    Vector3 up;
    float start_time = 0;

    // Playback does not read these: a trail has its own lifetime.
    float life_time = 0;
    float total_life_time = 0;

    static void Describe(engine::Fields<NodeAnimInfo>& fields);
};

struct TrailTrack {
    std::string node;
    std::vector<NodeAnimInfo> samples;  ///< At least one, in the order of time.
};

/// Hands over each track as soon as it is whole. A bad or missing line is a FormatError that names it.
void ReadTrailTracks(std::string_view text, std::string_view fileName,
                     const std::function<void(TrailTrack)>& take);

std::string WriteTrailTracks(std::span<const TrailTrack> tracks, std::string_view lineEnd);

}  // namespace Telvar
