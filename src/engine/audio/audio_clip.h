#pragma once

#include <memory>
#include <span>

#include "base/collections.h"
#include "base/delegate.h"
#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace Telvar::engine {

/// What an audio source plays: the sound of a .wav file, or whatever a callback makes up.
class AudioClip final : public Object {
public:
    /// Fills the array, which comes silent, with the next samples.
    using SampleReader = Delegate<void(Ref<Array<float>>), struct SampleReaderTag>;

    /// The next samples that are read begin at this frame.
    using PositionSetter = Delegate<void(int), struct PositionSetterTag>;

    explicit AudioClip(std::shared_ptr<const Sound> sound);

    /// A stream is read bit by bit while it plays, always on the main thread; any other clip is read whole,
    /// now. Throws ArgumentError without a reader, or for numbers out of range.
    static Ref<AudioClip> Create(std::string name, int frames, int channels, int rate, bool stream,
                                 SampleReader read, PositionSetter setPosition = nullptr);

    int FrameCount() const { return frames_; }  ///< How many samples each channel has.
    int Channels() const { return channels_; }  ///< 1 for mono, 2 for stereo.
    int Rate() const { return rate_; }          ///< Samples a second, for each channel.
    /// In seconds.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }

    /// Whole frames from that one on; none once the clip is destroyed. They last until the next call. A
    /// stream calls its callbacks, which may do anything.
    std::span<const float> SamplesFrom(int frame);

    /// Has a stream read afresh, even what it read last.
    void ForgetStreamed();

private:
    AudioClip(int frames, int channels, int rate);

    void ReadBlock(int frame);
    void Release() override;

    int frames_, channels_, rate_;
    std::shared_ptr<const Sound> sound_;

    SampleReader read_;
    PositionSetter setPosition_;
    Ref<Array<float>> block_;
    int blockStart_ = -1, blockEnd_ = -1;
};

}  // namespace Telvar::engine
