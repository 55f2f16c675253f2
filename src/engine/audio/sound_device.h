#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/sound.h"

namespace Telvar::engine {

/// One of the system's default devices, open for as long as this exists. A headless game gets a stand-in that
/// is silent, unless SDL_AUDIODRIVER names another.
class SoundDevice {
public:
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// That are waiting to be played, or to be taken.
    int QueuedFrames() const;

protected:
    /// Throws IoError when there is no such device.
    SoundDevice(bool capture, int channels, int rate);
    ~SoundDevice();

    const int channels_, rate_;
    std::uint32_t id_ = 0;
};

class Speaker final : public SoundDevice {
public:
    Speaker(int channels, int rate) : SoundDevice(false, channels, rate) {}

    void Queue(std::span<const float> samples);
};

/// Records one channel from its creation on.
class Recorder final : public SoundDevice {
public:
    explicit Recorder(int rate) : SoundDevice(true, 1, rate) {}

    /// What has been heard since the last call.
    Sound Take();
};

}  // namespace Telvar::engine
