/*
 * Turns WAV files into float samples and back. ReadWav first copies the file and corrects its
 * chunk lengths, then has SDL decode it and convert the result to floats in at most two channels
 * at the file's own rate. WriteWav builds the header and the 16-bit data by hand with the two
 * Append helpers, without SDL.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/device/sdl.h"

namespace Telvar::engine {
namespace {

// The default argument is evaluated at the call, so a plain ThrowBadWav() must directly follow the
// SDL call that failed, or another error's text may be reported.
[[noreturn]] void ThrowBadWav(const char* reason = Sdl().GetError()) {
    throw FormatError("not a WAV file that can be played: {}", reason);
}

void Append(Bytes& file, std::string_view tag) {
    file.insert(file.end(), tag.begin(), tag.end());
}

// Writes the lowest byte first, as WAV requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void Append(Bytes& file, int width, std::size_t number) {
    for (int i = 0; i < width; ++i) file.push_back(static_cast<std::uint8_t>(number >> 8 * i));
}

/// The loader makes room for all that a chunk claims, up to 4 GB, before it finds how much there is.
Bytes WithHonestLengths(ByteView original) {
    Bytes file(original.begin(), original.end());
    // Chunks begin after the 12 bytes of RIFF, length and WAVE, or after 4 when the file starts
    // right at WAVE.
    std::size_t chunk = AsText(file).starts_with("WAVE") ? 4 : 12;
    while (chunk + 8 <= file.size()) {
        std::uint32_t length = 0;
        std::memcpy(&length, &file[chunk + 4], 4);
        // A chunk header at 36 in a file of 100 bytes leaves at most 100 - 36 - 8 = 56, whatever
        // it claims.
        length = std::min<std::size_t>(length, file.size() - chunk - 8);
        std::memcpy(&file[chunk + 4], &length, 4);
        // Chunks are padded to an even length, and the pad byte is not part of the stored one.
        chunk += 8 + length + length % 2;
    }
    return file;
}

}  // namespace

Sound ReadWav(ByteView original) {
    // The upper limit also keeps the cast of the size to int below in range.
    if (original.empty() || original.size() > INT32_MAX / 16) ThrowBadWav("it is empty or too long");
    const Bytes file = WithHonestLengths(original);
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!Sdl().LoadWAV_RW(Sdl().RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &data,
                          &size))
        ThrowBadWav();
    // SDL allocated the decoded data, so SDL must free it, also when a later step throws.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, Sdl().FreeWAV);
    if (spec.freq < 1 || spec.freq > Sound::kHighestRate) ThrowBadWav("its sample rate is out of range");

    Sound sound{std::min<int>(spec.channels, 2), spec.freq};
    SDL_AudioCVT conversion;
    if (Sdl().BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                            static_cast<Uint8>(sound.channels), spec.freq) < 0)
        ThrowBadWav();

    // The samples are converted in place.
    sound.samples.resize(std::size_t{size} * conversion.len_mult / sizeof(float) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(sound.samples.data());
    conversion.len = static_cast<int>(size);
    std::copy_n(data, size, conversion.buf);
    if (Sdl().ConvertAudio(&conversion) < 0) ThrowBadWav();
    // The buffer was sized by len_mult plus one spare float; len_cvt is what was really filled, in
    // bytes. 1000 bytes of 16-bit mono with a len_mult of 2 get 501 floats and end as 500.
    sound.samples.resize(conversion.len_cvt / sizeof(float));
    return sound;
}

Bytes WriteWav(const Sound& sound) {
    constexpr int kWidth = 2, kIntegerFormat = 1;
    const std::size_t size = sound.samples.size() * kWidth, frameSize = sound.channels * kWidth;
    Bytes file;
    Append(file, "RIFF");
    // The 36 are the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header.
    Append(file, 4, 36 + size);
    Append(file, "WAVEfmt ");
    Append(file, 4, 16);
    Append(file, 2, kIntegerFormat);
    Append(file, 2, sound.channels);
    Append(file, 4, sound.rate);
    Append(file, 4, sound.rate * frameSize);
    Append(file, 2, frameSize);
    Append(file, 2, 8 * kWidth);
    Append(file, "data");
    Append(file, 4, size);
    for (const float sample : sound.samples)
        Append(file, kWidth, Truncate<std::int16_t>(std::round(sample * 32768)));
    return file;
}

}  // namespace Telvar::engine
