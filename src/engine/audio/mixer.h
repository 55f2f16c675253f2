#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Telvar::engine {

/// One playing of a clip. It is dead once it has ended.
class MixerVoice final : public RefCounted {
public:
    enum class Kind { Main, Once };

    MixerVoice(AudioSource& source, AudioClip& clip, Kind kind, float volume);

    bool IsOf(const AudioSource& source) const { return source_.Get() == &source; }
    bool IsOnce() const { return kind_ == Kind::Once; }
    void Stop() { MarkDead(); }

    float Seconds() const { return static_cast<float>(position_ / clip_->Rate()); }
    void Seek(float seconds);

    /// Adds its next frames to a block of the mixer's.
    void MixInto(std::span<float> block);

private:
    Vector2 Gains() const;
    bool WrapAround();

    Ref<AudioSource> source_;
    Ref<AudioClip> clip_;
    Kind kind_;
    float volume_;
    double position_ = 0;           ///< In the clip's frames.
    std::optional<Vector2> gains_;  ///< Left and right, at the end of the last block.
};

/// Mixes all voices into two channels, once a frame and on the main thread, a little ahead of the speaker.
/// Without a speaker, and in stepped runs, sounds take their time by the frames.
class Mixer {
public:
    static constexpr int kRate = 44'100;

    /// Beyond this many voices, the oldest that was played once gives way.
    static constexpr std::size_t kMostVoices = 256;

    static Ref<MixerVoice> Start(AudioSource& source, AudioClip& clip, MixerVoice::Kind kind,
                                 float volume = 1);

    /// Some may have ended.
    static const std::vector<Ref<MixerVoice>>& Voices();

    /// What was mixed in the latest frame: left, right, left and so on. Empty when nothing played.
    static std::span<const float> LatestBlock();
};

}  // namespace Telvar::engine
