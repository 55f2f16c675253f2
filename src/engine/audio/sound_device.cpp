#include "engine/audio/sound_device.h"

#include <SDL.h>

#include "base/error.h"
#include "engine/device/window.h"

namespace Telvar::engine {

SoundDevice::SoundDevice(bool capture, int channels, int rate) : channels_(channels), rate_(rate) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Window::IsHeadless()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");

    const SDL_AudioSpec wanted{
        .freq = rate, .format = AUDIO_F32SYS, .channels = Uint8(channels), .samples = 512};
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        id_ = SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
    if (id_ == 0)
        throw IoError("cannot open a device to {} sound: {}", capture ? "record" : "play", SDL_GetError());
    SDL_PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
    SDL_CloseAudioDevice(id_);
}

int SoundDevice::QueuedFrames() const {
    return static_cast<int>(SDL_GetQueuedAudioSize(id_) / sizeof(float) / channels_);
}

void Speaker::Queue(std::span<const float> samples) {
    SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

Sound Recorder::Take() {
    Sound sound{channels_, rate_, std::vector<float>(QueuedFrames())};
    const auto room = static_cast<Uint32>(std::span(sound.samples).size_bytes());
    sound.samples.resize(SDL_DequeueAudio(id_, sound.samples.data(), room) / sizeof(float));
    return sound;
}

}  // namespace Telvar::engine
