#pragma once

#include "engine/audio/sound_device.h"

// The two ends of a voice message. Both are advanced once a frame, and throw IoError without a device.

namespace Telvar::services::voice {

/// Listens from its creation on. Only the first minute is kept.
class Recording {
public:
    void Advance();
    void SetPaused(bool paused);

    /// See Extension::MicrophoneLevel.
    int Level(bool fading) const;
    const engine::Sound& Heard() const { return heard_; }

private:
    static constexpr int kRate = 16'000;

    engine::Recorder microphone_{kRate};
    engine::Sound heard_{.rate = kRate};
    float peak_ = 0, fadingPeak_ = 0;
    bool paused_ = false;
};

/// Plays from its creation on, beside the game's own sound. It takes the engine's real time.
class Playback {
public:
    explicit Playback(engine::Sound sound);

    /// False once it has ended.
    bool Advance();
    void SetPaused(bool paused);

private:
    void QueueAhead();

    engine::Sound sound_;
    engine::Speaker speaker_;
    int queuedFrames_ = 0;
    double played_ = 0;  ///< Seconds.
    double lastTime_;
    bool paused_ = false;
};

}  // namespace Telvar::services::voice
