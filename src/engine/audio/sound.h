#pragma once

#include <vector>

#include "base/bytes.h"

namespace Telvar::engine {

/// Plain samples from -1 to 1, which any thread may hold. A frame is one sample of each channel.
struct Sound {
    static constexpr int kHighestRate = 384'000;

    int channels = 1;   ///< 1 or 2.
    int rate = 44'100;  ///< Frames a second.
    std::vector<float> samples;

    int FrameCount() const { return static_cast<int>(samples.size() / channels); }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(rate); }
};

/// Takes integer, float and ADPCM samples, and mixes more than two channels down. Throws FormatError.
Sound ReadWav(ByteView file);

/// With samples of 16 bits.
Bytes WriteWav(const Sound& sound);

}  // namespace Telvar::engine
