#include "host/bindings/audio_wraps.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

void Engine_AudioClipWrap::Register(script::State& state) {
    state.Class<AudioClip, Object>()
        .Static("Create", &AudioClip::Create, {Variant()})
        .Property("frameCount", &AudioClip::FrameCount)
        .Property("channels", &AudioClip::Channels)
        .Property("rate", &AudioClip::Rate)
        .Property("length", &AudioClip::Length);
}

void Engine_AudioSourceWrap::Register(script::State& state) {
    state.Class<AudioSource, Behaviour>()
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Variable("volume", &AudioSource::volume)
        .Variable("pitch", &AudioSource::pitch)
        .Variable("loop", &AudioSource::loop)
        .Variable("mute", &AudioSource::mute)
        .Variable("playOnEnable", &AudioSource::playOnEnable)
        .Variable("spatialBlend", &AudioSource::spatialBlend)
        .Variable("minDistance", &AudioSource::minDistance)
        .Variable("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOnce", &AudioSource::PlayOnce, {1})
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("time", &AudioSource::PlayTime, &AudioSource::SetPlayTime);
}

void Engine_AudioListenerWrap::Register(script::State& state) {
    state.Class<AudioListener, Behaviour>()
        .Variable("volume", &AudioListener::volume)
        .Variable("paused", &AudioListener::paused);
}

namespace {

/// How many voices of the mixer play now.
int PlayingCount() {
    return static_cast<int>(std::ranges::count_if(
        Mixer::Voices(), [](const Ref<MixerVoice>& voice) { return voice->IsAlive(); }));
}

/// The loudest sample of the latest frame, from 0 to 1 and beyond when it clips.
float Level() {
    float loudest = 0;
    for (const float sample : Mixer::LatestBlock()) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

}  // namespace

void Engine_AudioMixerWrap::Register(script::State& state) {
    state.StaticClass("AudioMixer")
        .Constant("rate", Mixer::kRate)
        .Constant("mostVoices", static_cast<int>(Mixer::kMostVoices))
        .StaticProperty("playingCount", PlayingCount)
        .StaticProperty("level", Level);
}

}  // namespace Telvar
