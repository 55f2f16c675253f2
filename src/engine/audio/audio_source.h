#pragma once

#include "base/maths.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace Telvar::engine {

class MixerVoice;

/// Plays clips from its object's place. Disabling it stops them. The time scale does not apply.
class AudioSource final : public Behaviour {
public:
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< 0 to 3; it is the speed too.
    /// Plays the clip again and again.
    bool loop = false;
    /// Silences it, and it plays on.
    bool mute = false;
    /// Plays its clip when it is enabled.
    bool playOnEnable = true;

    /// From 0, heard alike everywhere, to 1: heard from its side, fully within minDistance, falling with the
    /// distance, and not at all from maxDistance on.
    float spatialBlend = 0;
    /// In units from the listener: see spatialBlend.
    float minDistance = 1, maxDistance = 500;

    /// Another clip stops the one that plays.
    const Ref<AudioClip>& Clip() const { return clip_; }
    void SetClip(Ref<AudioClip> clip);

    /// From the start, or from a time that was set while it stood. Both of these throw StateError unless the
    /// source is running; Play does without a clip too.
    void Play();

    /// Over whatever else it plays.
    void PlayOnce(AudioClip& clip, float volumeScale = 1);

    /// These act on all that it plays.
    void Stop();
    /// Holds what it plays, where it is.
    void Pause() { paused_ = true; }
    /// Goes on from where Pause held it.
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    /// Whether it is sounding: not paused, with something left to play.
    bool IsPlaying() const;

    /// The seconds into its clip.
    float PlayTime() const;
    void SetPlayTime(float seconds);

    static void Describe(Fields<AudioSource>& fields);

private:
    void EnableStep() override;
    void DisableStep() override { Stop(); }
    void RequireRunning() const;
    void StopClip();

    Ref<AudioClip> clip_;
    Ref<MixerVoice> voice_;
    float startTime_ = 0;
    bool paused_ = false;
};

/// The ears. Without a running one, every source is heard as if its spatial blend were 0.
class AudioListener final : public Behaviour {
public:
    /// Of everything, from 0 to 1.
    static inline float volume = 1;
    /// Holds every sound.
    static inline bool paused = false;

    /// Of those that run, the last to be enabled. Null when there is none.
    static AudioListener* Current();

private:
    void EnableStep() override;
    void DisableStep() override;
};

}  // namespace Telvar::engine
