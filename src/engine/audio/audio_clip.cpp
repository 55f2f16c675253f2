/*
 * Serves samples either from a sound held in memory or from a callback that is read in blocks.
 * SamplesFrom is the one way to both: it cuts a view out of the sound, or has ReadBlock fetch a
 * block that contains the frame. Create uses the same path to read a clip that is no stream to its
 * end, and then keeps the result as a sound.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::engine {
namespace {

constexpr int kBlockFrames = 4096;
constexpr int kMostKeptFrames = 1 << 25;  // Over twelve minutes at the usual rate.

void DecodeWav(AssetSource& source) {
    const auto sound = std::make_shared<const Sound>(ReadWav(source.Content()));
    source.Offer<AudioClip>([sound](AssetLinks&) { return MakeRef<AudioClip>(sound); });
}

const RegisterAssetKind kWavFiles({".wav"}, DecodeWav, AssetKind::Simple);

}  // namespace

AudioClip::AudioClip(std::shared_ptr<const Sound> sound)
    : AudioClip(sound->FrameCount(), sound->channels, sound->rate) {
    // Moved only here, because the constructor call above still reads from it.
    sound_ = std::move(sound);
}

AudioClip::AudioClip(int frames, int channels, int rate) : frames_(frames), channels_(channels), rate_(rate) {
    if (channels < 1 || channels > 2 || rate < 1 || rate > Sound::kHighestRate)
        throw ArgumentError("a clip has 1 or 2 channels, and 1 to {} frames a second", Sound::kHighestRate);
}

Ref<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int rate, bool stream,
                                 SampleReader read, PositionSetter setPosition) {
    if (!read) throw ArgumentError("the clip \"{}\" needs a sample reader", name);
    if (frames < 1 || (!stream && frames > kMostKeptFrames))
        throw ArgumentError("the clip \"{}\" cannot have {} frames", name, frames);

    Ref<AudioClip> clip = new AudioClip(frames, channels, rate);
    clip->read_ = std::move(read);
    clip->setPosition_ = std::move(setPosition);
    if (!stream) {
        Sound sound{channels, rate};
        // Each pass adds up to kBlockFrames: 10000 frames come as 4096, 4096 and 1808.
        while (sound.FrameCount() < frames) {
            const std::span<const float> block = clip->SamplesFrom(sound.FrameCount());
            sound.samples.insert(sound.samples.end(), block.begin(), block.end());
        }
        clip = MakeRef<AudioClip>(std::make_shared<const Sound>(std::move(sound)));
    }
    clip->SetName(std::move(name));
    return clip;
}

std::span<const float> AudioClip::SamplesFrom(int frame) {
    if (!IsAlive() || frame < 0 || frame >= frames_) return {};
    if (sound_)
        return std::span(sound_->samples)
            .first(std::size_t(frames_) * channels_)
            .subspan(std::size_t(frame) * channels_);
    if (frame < blockStart_ || frame >= blockEnd_) ReadBlock(frame);
    // The reader may have destroyed the clip.
    if (!IsAlive()) return {};
    return std::span(block_->items).subspan(std::size_t(frame - blockStart_) * channels_);
}

void AudioClip::ForgetStreamed() {
    // With -1 no frame lies in the block and none follows it, so the next read sets the position
    // anew.
    blockStart_ = blockEnd_ = -1;
}

void AudioClip::ReadBlock(int frame) {
    // Playing fast skips a few frames, which is no jump.
    const bool follows = blockEnd_ >= 0 && frame >= blockEnd_ && frame - blockEnd_ < kBlockFrames;
    // With a block that ended at 4096, frame 4098 reads on from 4096, while frame 8192 is a jump
    // and starts there.
    const int start = follows ? blockEnd_ : frame;
    const int count = std::min(kBlockFrames, frames_ - start);
    // Forgotten first, so that a reader that throws leaves no block marked as valid.
    ForgetStreamed();

    // The script may keep the array, but cannot change its length.
    const Ref<Array<float>> block =
        block_ && block_->ReferenceCount() == 1 ? block_ : MakeRef<Array<float>>();
    block->items.assign(std::size_t(count) * channels_, 0);
    if (!follows) setPosition_(start);
    read_(block);
    block_ = block;
    blockStart_ = start;
    blockEnd_ = start + count;
}

// The frame count, channels and rate stay, as a voice may still ask for them.
void AudioClip::Release() {
    sound_.reset();
    read_ = nullptr;
    setPosition_ = nullptr;
}

}  // namespace Telvar::engine
