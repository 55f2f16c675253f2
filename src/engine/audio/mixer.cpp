/*
 * Mixes the playing voices into one stereo block per frame and queues it on the speaker, if there
 * is one. Mixer::Start puts a voice on the desk, and its first call also hooks MixFrame into the
 * frame loop. MixFrame gets the length from FramesToMix, lets each voice add its samples through
 * MixInto, and then limits the sum. Reading a stream runs callbacks that may stop, seek or start
 * voices, so their state is checked again afterwards. Without a speaker the mixing goes by the
 * clock, and voices still reach their end.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "engine/audio/sound_device.h"
#include "engine/device/window.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

constexpr float kHighestPitch = 3;
constexpr float kLeastLead = 0.06f, kMostLead = 0.3f;  // Seconds that the speaker has in hand.
constexpr double kLongestBlock = 10;                   // Seconds.

struct Desk {
    std::vector<Ref<MixerVoice>> voices, mixing;
    std::vector<float> block;
    std::optional<Speaker> speaker;
    double owedFrames = 0;
    bool running = false;
};

/// How much of a source arrives at each ear.
Vector2 SpatialGains(const AudioSource& source, const Transform& ears) {
    const Vector3 offset = source.GetTransform().Position() - ears.Position();
    const float distance = glm::length(offset);
    // Also catches a distance of 0, which has no direction and would be divided by below.
    if (distance <= source.minDistance) return Vector2(1);
    const float fade = Clamp01((source.maxDistance - distance) / (source.maxDistance - source.minDistance));
    const float side = glm::dot(Normalized(offset), ears.Right());
    // At distance 2 straight to the right, with minDistance 1 and maxDistance 500, the ears get 0
    // and about 0.5. The last test matters when maxDistance lies below minDistance, where fade
    // could come out as 1 beyond both.
    return Vector2(Clamp01(1 - side), Clamp01(1 + side)) * Clamp01(source.minDistance / distance) *
           (distance < source.maxDistance ? fade : 0);
}

int FramesToMix(Desk& desk) {
    if (desk.speaker && !Time::IsStepped()) {
        const float lead = std::clamp(3 * Time::UnscaledDeltaTime(), kLeastLead, kMostLead);
        return std::max(static_cast<int>(lead * Mixer::kRate) - desk.speaker->QueuedFrames(), 0);
    }
    // Carries the rounding over: if each update is worth 800.4 frames, the first gives 800 and the
    // second 801, so the sum keeps up with the clock.
    desk.owedFrames += std::min<double>(Time::UnscaledDeltaTime(), kLongestBlock) * Mixer::kRate;
    const double frames = std::max(std::round(desk.owedFrames), 0.0);
    desk.owedFrames -= frames;
    return static_cast<int>(frames);
}

void MixFrame() {
    Desk& desk = Immortal<Desk>();
    // Emptied before the return below, so LatestBlock has nothing for a silent frame. The resize
    // then fills it with zeros, which the voices add to.
    desk.block.clear();
    if (desk.voices.empty() || AudioListener::paused || Application::IsPaused()) return;

    desk.block.resize(2 * static_cast<std::size_t>(FramesToMix(desk)));
    desk.mixing = desk.voices;  // A stream's reader may start and stop others.
    for (const Ref<MixerVoice>& voice : desk.mixing) {
        // A voice that throws is stopped, or it would fail again in the next frame.
        if (voice && !RunLogged([&] { voice->MixInto(desk.block); })) voice->Stop();
    }
    desk.mixing.clear();
    std::erase_if(desk.voices, std::logical_not());

    // NaN is tested for first, since clamp would let it through.
    for (float& sample : desk.block) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    // With stepped time frames may come faster than they are heard. Blocks beyond the longest lead
    // are dropped, so the queue cannot grow without end.
    if (desk.speaker && desk.speaker->QueuedFrames() < kMostLead * Mixer::kRate)
        desk.speaker->Queue(desk.block);
}

void SwitchOn(Desk& desk) {
    FrameLoop::Join(Phase::Present, MixFrame);
    if (Window::IsHeadless()) return;
    try {
        desk.speaker.emplace(2, Mixer::kRate);
        FrameLoop::Join(Phase::Shutdown, [&desk] { desk.speaker.reset(); });
    } catch (const IoError& error) {
        Log::Warning("the game runs without sound: {}", error.what());
    }
}

}  // namespace

MixerVoice::MixerVoice(AudioSource& source, AudioClip& clip, Kind kind, float volume)
    : source_(&source), clip_(&clip), kind_(kind), volume_(volume) {}

void MixerVoice::Seek(float seconds) {
    // Counted in double, as a float cannot tell single frames apart beyond 16777216.
    position_ = seconds > 0 ? std::min<double>(double{seconds} * clip_->Rate(), clip_->FrameCount()) : 0;
    clip_->ForgetStreamed();
}

Vector2 MixerVoice::Gains() const {
    Vector2 gains(1);
    if (const AudioListener* ears = AudioListener::Current(); ears && source_->spatialBlend > 0)
        gains = Lerp(gains, SpatialGains(*source_, ears->GetTransform()), source_->spatialBlend);
    return gains *
           (source_->mute ? 0 : Clamp01(source_->volume) * Clamp01(volume_) * Clamp01(AudioListener::volume));
}

/// Brings the position back into the clip, or ends the voice and answers false.
bool MixerVoice::WrapAround() {
    const int frames = clip_->FrameCount();
    if (position_ < frames) return IsAlive();
    // A voice of PlayOnce ends here even if the source loops. An empty clip ends too, before fmod
    // would divide by 0.
    if (IsOnce() || !source_->loop || frames == 0) Stop();
    if (!IsAlive()) return false;
    // Keeps the overshoot, so a loop stays in time: 1000.5 in a clip of 1000 frames goes on at
    // 0.5.
    position_ = std::fmod(position_, frames);
    clip_->ForgetStreamed();
    return true;
}

void MixerVoice::MixInto(std::span<float> block) {
    // Clip frames per mixed frame: a clip at half the mixer's rate moves by 0.5 at pitch 1. A
    // pitch of 5 counts as 3.
    const double step =
        Clamp01(source_->pitch / kHighestPitch) * kHighestPitch * double(clip_->Rate()) / Mixer::kRate;
    if (source_->IsPaused() || step == 0 || block.empty()) return;

    // The gains glide through the block, since a jump would click.
    const Vector2 wanted = Gains();
    // The first block has no earlier gains, so it starts at the wanted ones without a glide.
    Vector2 gains = std::exchange(gains_, wanted).value_or(wanted);
    const Vector2 glide = (wanted - gains) / static_cast<float>(block.size() / 2);
    const std::size_t channels = clip_->Channels();

    for (std::size_t out = 0; WrapAround() && out < block.size();) {
        const double position = position_;
        const double first = std::floor(position);
        const std::span<const float> samples = clip_->SamplesFrom(static_cast<int>(first));
        if (samples.empty()) return Stop();
        // The reader moved or stopped this very voice, so these samples no longer fit. The rest of
        // the block goes without it.
        if (position_ != position || !IsAlive()) return;

        const auto frameAt = [&](std::size_t index) {
            // An index past the end repeats the last frame, as happens when the last one is
            // blended with its successor. For mono, both ears read the same sample.
            const std::size_t left = std::min(index * channels, samples.size() - channels);
            return Vector2(samples[left], samples[left + channels - 1]);
        };
        const double end = first + static_cast<double>(samples.size() / channels);
        for (; out < block.size() && position_ < end; out += 2, position_ += step, gains += glide) {
            const auto index = static_cast<std::size_t>(position_ - first);
            const auto between = static_cast<float>(position_ - first - static_cast<double>(index));
            const Vector2 frame = Lerp(frameAt(index), frameAt(index + 1), between) * gains;
            block[out] += frame.x;
            block[out + 1] += frame.y;
        }
    }
}

Ref<MixerVoice> Mixer::Start(AudioSource& source, AudioClip& clip, MixerVoice::Kind kind, float volume) {
    Desk& desk = Immortal<Desk>();
    if (!std::exchange(desk.running, true)) SwitchOn(desk);
    std::erase_if(desk.voices, std::logical_not());
    if (desk.voices.size() >= kMostVoices) {
        const auto oldest = std::ranges::find_if(desk.voices, &MixerVoice::IsOnce);
        // Voices are in order of their start, so the first match is the oldest. Main voices are
        // never ended for room, so the list can exceed kMostVoices.
        if (oldest != desk.voices.end()) (*oldest)->Stop();
    }
    clip.ForgetStreamed();
    return desk.voices.emplace_back(MakeRef<MixerVoice>(source, clip, kind, volume));
}

const std::vector<Ref<MixerVoice>>& Mixer::Voices() {
    return Immortal<Desk>().voices;
}

std::span<const float> Mixer::LatestBlock() {
    return Immortal<Desk>().block;
}

}  // namespace Telvar::engine
