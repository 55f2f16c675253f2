#include "services/voice/message_audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "engine/scene/time.h"

namespace Telvar::services::voice {
namespace {

using engine::Time;

constexpr std::size_t kLongestSeconds = 60;
constexpr float kLoudest = 32'767;
constexpr float kFadeHalfLife = 0.1f;

/// Enough to bridge a slow frame, and little enough for a pause to be heard at once.
constexpr double kSecondsAhead = 0.25;

}  // namespace

void Recording::Advance() {
    const engine::Sound block = microphone_.Take();
    if (paused_ || block.samples.empty()) return;
    peak_ = 0;
    for (const float sample : block.samples) peak_ = std::clamp(std::abs(sample), peak_, 1.0f);
    fadingPeak_ = std::max(peak_, fadingPeak_ * std::exp2(-block.Seconds() / kFadeHalfLife));

    const std::size_t kept = std::min(block.samples.size(), kLongestSeconds * kRate - heard_.samples.size());
    heard_.samples.insert(heard_.samples.end(), block.samples.begin(), block.samples.begin() + kept);
}

void Recording::SetPaused(bool paused) {
    Advance();
    paused_ = paused;
}

int Recording::Level(bool fading) const {
    return paused_ ? 0 : Truncate((fading ? fadingPeak_ : peak_) * kLoudest);
}

Playback::Playback(engine::Sound sound)
    : sound_(std::move(sound)), speaker_(sound_.channels, sound_.rate), lastTime_(Time::ExactRealTime()) {}

bool Playback::Advance() {
    const double now = Time::ExactRealTime();
    const double elapsed = now - std::exchange(lastTime_, now);
    if (paused_) return true;
    played_ += elapsed;
    QueueAhead();
    return played_ < sound_.Seconds() || (!Time::IsStepped() && speaker_.QueuedFrames() > 0);
}

void Playback::SetPaused(bool paused) {
    if (!paused_ && !paused) return;
    lastTime_ = Time::ExactRealTime();
    paused_ = paused;
}

void Playback::QueueAhead() {
    const int wanted = std::min(Truncate((played_ + kSecondsAhead) * sound_.rate), sound_.FrameCount());
    const int first = std::exchange(queuedFrames_, wanted);
    speaker_.Queue(
        std::span(sound_.samples).subspan(first * sound_.channels, (wanted - first) * sound_.channels));
}

}  // namespace Telvar::services::voice
