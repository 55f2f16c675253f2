#include "host/bindings/audio_wraps.h"

#include "engine/audio/audio_source.h"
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

}  // namespace Telvar
