/*
 * Takes the voice engine through set-up, playback and file transfer, with a loopback server in the
 * place of the real one. Requests answer at once with an ErrorCode, while their outcome arrives
 * later as a CompletionCode through callbacks that fill `codes`. The fixture polls the engine in
 * every frame, so a test has to run frames to learn an outcome.
 */
#include "base/error.h"
#include "base/files.h"
#include "engine/audio/sound.h"
#include "services/voice/voice_engine.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

using namespace services::voice;
using enum CompletionCode;
using Codes = std::vector<CompletionCode>;

class VoiceMessages : public EngineTest {
protected:
    VoiceMessages() {
        // SDL reads this when it opens the audio, so no sound device is needed.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        voice.filePlayed = [this](CompletionCode code, OptionalText) { codes.push_back(code); };
        const auto transferred = [this](CompletionCode code, OptionalText, OptionalText id) {
            codes.push_back(code);
            fileId = *id;
        };
        voice.fileUploaded = transferred;
        voice.fileDownloaded = transferred;
        engine::FrameLoop::Join(engine::Phase::Tweens, [this] { voice.Poll(); });
    }

    // The order matters: the first test shows which error each missing step gives. The space in
    // the user's name is there to check its encoding in the upload's address.
    void LogIn() {
        voice.SetAppInfo("7", "key", "ann b");
        voice.Initialise();
        voice.SetMode(Mode::Messages);
        voice.ApplyMessageKey(1000);
    }

    /// The completion of a request that must have been accepted.
    CompletionCode Await(ErrorCode accepted) {
        EXPECT_EQ(accepted, ErrorCode::None);
        // Nothing may be left from an earlier request, or it would be taken for this one's
        // outcome.
        EXPECT_EQ(codes, Codes());
        RunFramesUntil([&] { return !codes.empty(); });
        return std::exchange(codes, {}).at(0);
    }

    VoiceEngine& voice = VoiceEngine::Instance();
    Codes codes;
    std::string fileId;
    // 8000 samples at 8000 a second last one second, or 50 frames of 0.02. It must be declared
    // before `message`, whose initialiser writes it to disk.
    const std::string second{AsText(engine::WriteWav({.rate = 8000, .samples = std::vector(8000, 0.5f)}))};
    const std::string message = folder.Write("message.wav", second);
    const std::string copy = folder / "copy.wav";
};

TEST_F(VoiceMessages, NeedEachStepOfTheSetUpAndSoundArguments) {
    EXPECT_EQ(voice.StopRecording(), ErrorCode::NotInitialised);
    voice.SetAppInfo("7", "key", "ann");
    voice.Initialise();
    EXPECT_EQ(voice.StopRecording(), ErrorCode::WrongMode);
    voice.SetMode(Mode::Translation);
    EXPECT_EQ(voice.StopRecording(), ErrorCode::NoMessageKey);
    voice.ApplyMessageKey(1000);
    EXPECT_EQ(voice.StopRecording(), ErrorCode::NotRecording);

    EXPECT_EQ(voice.StartRecording(folder / "no/such/folder"), ErrorCode::FileUnwritable);
    // The file exists but is no sound, and is refused before any transfer.
    EXPECT_EQ(voice.Upload(folder.Write("notes.txt", "private"), 1000), ErrorCode::FileUnreadable);
    // Each of these is empty or could alter the path or query of the address it is put into, the
    // last being ".." in percent encoding.
    for (const char* id : {"", ".", "..", "a/b", "../message.wav", "a\\b", "a?b", "%2e%2e"}) {
        EXPECT_EQ(voice.Download(id, copy, 1000), ErrorCode::InvalidArgument) << id;
    }
}

TEST_F(VoiceMessages, PlayForTheirLengthUnlessPausedOrReplaced) {
    LogIn();
    voice.Play(message);
    RunFrames(25);
    voice.Pause();
    RunFrames(100);
    voice.Resume();
    // The 100 paused frames do not count: 25 + 23 = 48 frames are still short of the 50, and four
    // more pass the end.
    RunFrames(23);
    EXPECT_EQ(codes, Codes());
    RunFrames(4);
    EXPECT_EQ(codes, Codes{Played});

    voice.Play(message);
    // Playing the same file again notifies nobody, whereas another file stops it. The first Played
    // in the list is left from above.
    voice.Play(message);
    voice.Play(folder.Write("other.wav", second));
    RunFrames(60);
    EXPECT_EQ(codes, (Codes{Played, PlaybackStopped, Played}));
}

TEST_F(VoiceMessages, TravelThroughAServerThatMayFail) {
    LoopbackServer server;
    // The line break is not part of the id, which the download below uses as `fileId`.
    server.Serve("/v/upload", "m-1\n");
    server.Serve("/v/files/m-1", second);
    server.Serve("/v/files/page", "<html>");
    voice.SetServerInfo(server.Url("/v"));
    LogIn();

    EXPECT_EQ(Await(voice.Upload(message, 60'000)), Uploaded);
    EXPECT_EQ(server.Requests().at(0).target, "/v/upload?app=7&user=ann%20b");
    EXPECT_TRUE(server.Requests().at(0).body == second);
    EXPECT_EQ(Await(voice.Download(fileId, copy, 60'000)), Downloaded);

    EXPECT_EQ(Await(voice.Download("page", copy, 60'000)), DownloadFailed);
    // An id that Download would refuse makes the upload itself fail.
    server.Serve("/v/upload", "../x");
    EXPECT_EQ(Await(voice.Upload(message, 60'000)), UploadFailed);
    for (const Fault fault : {Fault::NotFound, Fault::CutBody, Fault::Silence}) {
        server.Misbehave(fault);
        // Silence can end just by the time limit, hence the short one. The long limit shows that
        // the other faults are noticed by themselves.
        EXPECT_EQ(Await(voice.Download("m-1", copy, fault == Fault::Silence ? 50 : 60'000)), DownloadFailed);
    }
    // The failed downloads have left the earlier good copy untouched.
    EXPECT_TRUE(files::ReadText(copy) == second);
}

TEST_F(VoiceMessages, AListenersErrorLosesNoOtherNotification) {
    // Thrown while the key is being applied; the upload's completion must still arrive. TakeErrors
    // then accounts for the error, which would otherwise fail the test in TearDown.
    voice.messageKeyApplied = [](CompletionCode) { throw ScriptError("oops"); };
    LogIn();
    EXPECT_EQ(Await(voice.Upload(message, 1000)), Uploaded);
    EXPECT_THAT(TakeErrors(), HasSubstr("oops"));
}

}  // namespace
}  // namespace Telvar::test
