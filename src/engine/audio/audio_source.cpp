/*
 * Turns calls on an audio source into voices of the mixer, and keeps track of which listener hears
 * them. A source holds on to one main voice for its clip, and finds the voices of PlayOnce by
 * searching the mixer's list. While there is no main voice, a play time that is set waits in
 * startTime_ for the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "base/error.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component_type.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<AudioSource> kSourceRegistration;
const RegisterComponent<AudioListener> kListenerRegistration;

struct Listeners : std::vector<AudioListener*> {};

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip_)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("mute", &AudioSource::mute)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("minDistance", &AudioSource::minDistance)
        .Add("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // The clip is copied in, not moved, so that it can still be compared. Setting the same clip
    // again lets it play on.
    if (std::exchange(clip_, clip) != clip) StopClip();
}

void AudioSource::Play() {
    RequireRunning();
    if (!clip_) throw StateError("the audio source of \"{}\" has no clip", Name());
    // Read first, since StopClip sets it back to 0.
    const float start = startTime_;
    StopClip();
    paused_ = false;
    voice_ = Mixer::Start(*this, *clip_, MixerVoice::Kind::Main);
    voice_->Seek(start);
}

void AudioSource::PlayOnce(AudioClip& clip, float volumeScale) {
    RequireRunning();
    Mixer::Start(*this, clip, MixerVoice::Kind::Once, volumeScale);
}

void AudioSource::Stop() {
    StopClip();
    paused_ = false;
    for (const Ref<MixerVoice>& voice : Mixer::Voices()) {
        if (voice->IsOf(*this)) voice->Stop();
    }
}

bool AudioSource::IsPlaying() const {
    // An ended voice may stay on the list until the mixer next clears it, and tests as false until
    // then.
    const auto isOwn = [this](const Ref<MixerVoice>& voice) { return voice && voice->IsOf(*this); };
    return !paused_ && std::ranges::any_of(Mixer::Voices(), isOwn);
}

float AudioSource::PlayTime() const {
    return voice_ ? voice_->Seconds() : startTime_;
}

void AudioSource::SetPlayTime(float seconds) {
    if (voice_) return voice_->Seek(seconds);
    // NaN fails the comparison too and becomes 0.
    startTime_ = seconds > 0 ? seconds : 0;
}

void AudioSource::EnableStep() {
    // Play would throw without a clip.
    if (playOnEnable && clip_) Play();
}

void AudioSource::RequireRunning() const {
    if (!IsRunning()) throw StateError("the audio source of \"{}\" is not running", Name());
}

void AudioSource::StopClip() {
    if (const Ref<MixerVoice> voice = std::exchange(voice_, nullptr)) voice->Stop();
    startTime_ = 0;
}

AudioListener* AudioListener::Current() {
    const Listeners& listeners = Immortal<Listeners>();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::EnableStep() {
    Immortal<Listeners>().push_back(this);
}

void AudioListener::DisableStep() {
    // Keeps the order of the rest: with A, B and C enabled in turn, losing C makes B current
    // again.
    std::erase(Immortal<Listeners>(), this);
}

}  // namespace Telvar::engine
