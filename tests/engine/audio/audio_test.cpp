/*
 * Plays sounds through the mixer and compares the last mixed frame with a value worked out by
 * hand. The fixture gives each test a new source on its own object; a helper runs engine frames
 * and then reads the block the mixer left behind. Two tests use a clip whose samples rise with
 * time, so that one sample shows both play position and gain. A frame is worth 0.02 s, as ten of
 * them reach 0.2. The speaker and the microphone run in real time, so their test waits for them as
 * well.
 */
#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/device/window.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace Telvar::engine {
namespace {

using namespace test;

class AudioTest : public EngineTest {
protected:
    /// A second that rises from 0 to 1, so that a sample tells the time.
    static Ref<AudioClip> Rising() {
        Sound sound{1, 8000};
        for (int i = 0; i < sound.rate; ++i) sound.samples.push_back(static_cast<float>(i) / 8000);
        return MakeRef<AudioClip>(std::make_shared<Sound>(sound));
    }

    /// The last frame mixed, as (left, right, 0).
    static Vector3 HeardAfter(int frames) {
        // Left and right alternate in the block, so its last two floats are the newest frame. An
        // empty block reads as silence and equals Both(0).
        RunFrames(frames);
        const std::span<const float> block = Mixer::LatestBlock();
        return block.empty() ? Vector3() : Vector3(block[block.size() - 2], block.back(), 0);
    }

    static Vector3 Both(float sample) { return {sample, sample, 0}; }

    /// The device runs in real time, however busy the machine is.
    static void WaitUntil(auto holds) {
        while (!holds()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    Ref<AudioSource> source = SceneObject::Create("bell")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, WavFilesSurviveARoundTripAndDamage) {
    // 2 is beyond the range of a sample and NAN is no number: they come back as 1 and 0.
    const Bytes file = WriteWav({2, 22050, {0, 0.5f, -1, 2, -0.25f, NAN}});
    const Sound read = ReadWav(file);
    EXPECT_EQ(std::pair(read.channels, read.rate), std::pair(2, 22050));
    EXPECT_THAT(read.samples,
                testing::Pointwise(testing::FloatNear(1e-4), {0.0, 0.5, -1.0, 1.0, -0.25, 0.0}));
    EXPECT_THAT(ReadWav(WriteWav({})).samples, IsEmpty());

    Bytes endless = file;
    // Four bytes of 0xFF claim about 4 GiB, so the reader has to stop at the bytes that are really
    // there.
    std::fill_n(endless.begin() + 40, 4, 0xFF);  // The length of the samples.
    EXPECT_EQ(ReadWav(endless).samples, read.samples);

    const auto decode = [](const Bytes& content) {
        return AssetSource::Decode("bell.WAV", [&](const std::string&) { return content; });
    };
    EXPECT_EQ(decode(file).offers.at(0).type, &TypeOf<AudioClip>());
    // Thirty bytes end inside the 44-byte header, and the error must name the asset.
    EXPECT_THAT(MessageOf<Error>([&] { decode({file.begin(), file.begin() + 30}); }), HasSubstr("bell.WAV"));
}

TEST_F(AudioTest, ASourcePlaysPausesSeeksLoopsAndEnds) {
    source->SetClip(Rising());
    source->Play();
    EXPECT_THAT(HeardAfter(10), IsNear(Both(0.2f)));
    source->Pause();
    EXPECT_EQ(HeardAfter(10), Both(0));
    source->Resume();
    source->pitch = 2;
    source->volume = 0.5f;
    // Five frames at pitch 2 advance 0.2 s, from 0.2 to 0.4, and half volume turns that into 0.2.
    EXPECT_THAT(HeardAfter(5), IsNear(Both(0.2f)));
    EXPECT_NEAR(source->PlayTime(), 0.4, 1e-3);

    source->loop = true;
    source->SetPlayTime(0.9f);
    // 0.9 + 0.2 wraps at the end of the one-second clip to 0.1, which is halved to 0.05.
    EXPECT_THAT(HeardAfter(5), IsNear(Both(0.05f)));
    source->PlayOnce(*Rising(), 0.5f);
    EXPECT_THAT(HeardAfter(5), IsNear(Both(0.15f + 0.05f)));
    source->loop = false;
    // The clip stands at 0.3 and moves 0.04 a frame, so 21 frames would carry it to 1.14, past its
    // end.
    RunFrames(21);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    const auto ears = SceneObject::Create("ears")->AddComponent<AudioListener>();
    source->spatialBlend = 1;
    source->maxDistance = 5;
    source->GetTransform().SetPosition({2, 0, 0});
    source->SetClip(Rising());
    source->Play();
    // Twenty frames reach sample 0.4, and a gain of 0.375 at distance 2 makes 0.15. Twenty more
    // reach 0.8, and the same gain makes 0.3, on the left once the ears have turned round.
    EXPECT_THAT(HeardAfter(20), IsNear(Vector3(0, 0.15f, 0)));
    ears->GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(HeardAfter(20), IsNear(Vector3(0.3f, 0, 0)));
    // Distance 5 equals maxDistance, where nothing is left to hear.
    source->GetTransform().SetPosition({0, 0, 5});
    EXPECT_THAT(HeardAfter(2), IsNear(Both(0)));
}

TEST_F(AudioTest, AStreamIsReadAsItPlaysAndItsReaderMayDestroyEverything) {
    std::vector<int> jumps;
    int framesRead = 0;
    bool wreck = false;
    const auto read = [&](Ref<Array<float>> samples) {
        framesRead += samples->Count();
        std::ranges::fill(samples->items, 0.25f);
        if (!wreck) return;
        // This happens inside the mixer's own read, so clip and source vanish while they are being
        // played.
        DestroyNow(source->Clip());
        DestroyNow(&source->Owner());
    };
    source->SetClip(
        AudioClip::Create("hum", 44100, 1, 44100, true, read, [&](int frame) { jumps.push_back(frame); }));
    source->loop = true;
    source->SetPlayTime(0.5f);
    source->Play();
    EXPECT_EQ(HeardAfter(26), Both(0.25f));
    // 26 frames last 0.52 s: the start at 0.5 s jumps to frame 22050, and the loop jumps back to
    // 0.
    EXPECT_THAT(jumps, ElementsAre(22050, 0));
    // The first pass reads just the 22050 frames that are left, and the second needs 882 more,
    // which one block of 4096 covers.
    EXPECT_EQ(framesRead, 22050 + 4096);

    wreck = true;
    // What is left of that block lasts less than four engine frames, so the destructive read falls
    // within these ten.
    EXPECT_EQ(HeardAfter(10), Both(0));
    EXPECT_THAT(Mixer::Voices(), IsEmpty());
}

TEST_F(AudioTest, SoundReachesTheSpeakerAndComesFromTheMicrophone) {
    const std::vector<float> spoken(4000, 0.5f);
    const std::string_view raw(reinterpret_cast<const char*>(spoken.data()), spoken.size() * sizeof(float));
    // SDL's disk driver records from one file and plays into another. It reads these variables
    // when a device opens, so they are set first.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", folder.Write("in.raw", raw).c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Window::Configure({.headless = false});

    const auto fill = [](Ref<Array<float>> samples) { std::ranges::fill(samples->items, 0.5f); };
    source->PlayOnce(*AudioClip::Create("tone", 5000, 1, 44100, false, fill));
    RunFrames(10);
    WaitUntil([&] { return Contains(files::ReadText(folder / "out.raw"), raw.substr(0, 400)); });

    Recorder recorder(16000);
    WaitUntil([&] { return recorder.QueuedFrames() > 0; });
    EXPECT_EQ(recorder.Take().samples.at(0), 0.5f);
}

}  // namespace
}  // namespace Telvar::engine
