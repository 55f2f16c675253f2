/*
 * Opens SDL audio devices and moves float samples through SDL's queues instead of a callback. The
 * constructor starts the device at once; afterwards Speaker::Queue adds to the queue and
 * Recorder::Take empties it. Both count on the channels and rate given at construction.
 */
#include "engine/audio/sound_device.h"

#include "base/error.h"
#include "engine/device/sdl.h"
#include "engine/device/window.h"

namespace Telvar::engine {

SoundDevice::SoundDevice(bool capture, int channels, int rate) : channels_(channels), rate_(rate) {
    // Hints must be set before the audio subsystem starts, since the driver is chosen then.
    Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Window::IsHeadless()) Sdl().SetHint(SDL_HINT_AUDIODRIVER, "dummy");

    const SDL_AudioSpec wanted{
        .freq = rate, .format = AUDIO_F32SYS, .channels = Uint8(channels), .samples = 512};
    // Passing no place for the obtained format makes SDL convert, so channels_ and rate_ stay true
    // whatever the hardware uses.
    if (Sdl().WasInit(SDL_INIT_AUDIO) || Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0)
        id_ = Sdl().OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
    if (id_ == 0)
        throw IoError("cannot open a device to {} sound: {}", capture ? "record" : "play", Sdl().GetError());
    // SDL opens devices paused.
    Sdl().PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
    Sdl().CloseAudioDevice(id_);
}

int SoundDevice::QueuedFrames() const {
    return static_cast<int>(Sdl().GetQueuedAudioSize(id_) / sizeof(float) / channels_);
}

void Speaker::Queue(std::span<const float> samples) {
    Sdl().QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

Sound Recorder::Take() {
    Sound sound{channels_, rate_, std::vector<float>(QueuedFrames())};
    const auto room = static_cast<Uint32>(std::span(sound.samples).size_bytes());
    // Cuts the buffer to what was really delivered. Sound that arrives after the size was asked
    // stays queued for the next call.
    sound.samples.resize(Sdl().DequeueAudio(id_, sound.samples.data(), room) / sizeof(float));
    return sound;
}

}  // namespace Telvar::engine
