/*
 * Tests the Lua voice manager against a scripted engine that notes the calls it gets and answers
 * with a code chosen by the test. VoiceDriver installs this engine before it boots the scripts,
 * whose function `hear` gathers callback arguments as text. A request thus shows on two sides:
 * Calls() tells what reached the engine, Heard() what came back to the script. Completions are
 * raised from the engine's Poll during a frame, through HeardAfter.
 */
#include "host/platform/voice_manager.h"

#include "base/shown_as_base.h"
#include "services/voice/voice_engine.h"
#include "support/game_test.h"

namespace Telvar::test {
namespace {

using namespace services::voice;
using Text = const std::string&;

/// Notes its calls, answers each with `result`, and raises `onPoll` in its next poll.
struct ScriptedEngine final : VoiceEngine, ShownAsBase {
    template <class... Values>
    ErrorCode Note(std::string_view name, const Values&... values) {
        // The fold starts from an empty string, so a call without values works too: Note("mode",
        // 2) adds "mode 2;" and Note("pause") adds "pause;".
        calls += fmt::format("{}{};", name, (std::string() + ... + fmt::format(" {}", values)));
        return result;
    }

    ErrorCode SetServerInfo(Text url) override { return Note("server", url); }
    ErrorCode PrivateCommand(int command, int a, int b, std::vector<int>&) override {
        return Note("command", command, a, b);
    }
    // Gives the level only when asked with `fading`, so a manager that asks without it would
    // report nothing.
    int MicrophoneLevel(bool fading) override { return fading ? level : 0; }
    // Answers with its own `fileResult`, so that a recording can stop well and the reading of its
    // file still fail. The length is set only on success.
    ErrorCode ReadFileParameters(Text, int&, float& seconds) override {
        if (fileResult == ErrorCode::None) seconds = 1.5f;
        return fileResult;
    }
    ErrorCode Transcribe(Text id, Language language, int timeout) override {
        return Note("transcribe", id, int(language), timeout);
    }
    ErrorCode Translate(Text path, Language from, Language to, TranslationType type, int timeout) override {
        return Note("translate", path, int(from), int(to), int(type), timeout);
    }
    ErrorCode SetAppInfo(Text app, Text key, Text user) override { return Note("app", app, key, user); }
    ErrorCode Initialise() override { return Note("initialise"); }
    ErrorCode SetMode(Mode mode) override { return Note("mode", int(mode)); }
    ErrorCode ApplyMessageKey(int timeout) override { return Note("key", timeout); }
    // The action is taken out before it runs, so it fires in one poll only. Polls with nothing set
    // call an empty Action.
    void Poll() override { std::exchange(onPoll, nullptr)(); }
    ErrorCode Pause() override { return Note("pause"); }
    ErrorCode Resume() override { return Note("resume"); }
    ErrorCode StartRecording(Text path) override { return Note("record", path); }
    ErrorCode StopRecording() override { return Note("stop"); }
    ErrorCode Play(Text path) override { return Note("play", path); }
    ErrorCode StopPlaying() override { return Note("hush"); }
    ErrorCode Upload(Text path, int timeout) override { return Note("upload", path, timeout); }
    ErrorCode Download(Text id, Text path, int timeout) override {
        return Note("download", id, path, timeout);
    }

    std::string calls;
    ErrorCode result{}, fileResult{};
    int level = 0;
    Action<> onPoll;
};

class VoiceDriver : public GameTest {
protected:
    VoiceDriver() {
        // The engine must be in place before the scripts start and call VoiceInit.
        VoiceEngine::Install(voice);
        // `hear` counts its arguments with select('#'), so nil values are written too, and ends
        // each call with a semicolon. The app number 4000000000 exceeds a signed 32-bit integer
        // and must reach the engine unchanged.
        Boot(R"(V, heard = Telvar.VoiceManager, ''
                function hear(...)
                  for i = 1, select('#', ...) do heard = heard .. (i > 1 and ',' or '') .. tostring((select(i, ...))) end
                  heard = heard .. ';'
                end
                function init() return V.VoiceInit(4000000000, 'secret', 'ann', nil, true, hear, false) end)");
    }

    // Takes the calls out, so the next check starts from an empty list.
    std::string Calls() { return std::exchange(voice->calls, ""); }

    /// What the script's functions were given since the last call.
    std::string Heard(std::string_view chunk = "") {
        Run(chunk);
        const std::string heard = Evaluate("heard");
        Run("heard = ''");
        return heard;
    }

    template <class Event, class... Values>
    std::string HeardAfter(const Event& event, Values... values) {
        // The lambda refers to locals of this function, which holds because RunFrames polls before
        // it returns. The result also includes what else was heard in that frame, such as
        // microphone levels.
        voice->onPoll = [&] { event(values...); };
        RunFrames();
        return Heard();
    }

    const Ref<ScriptedEngine> voice = MakeRef<ScriptedEngine>();
};

TEST_F(VoiceDriver, StartsTheEngineOnceAndLogsIn) {
    EXPECT_THAT(ErrorOf("V.VoiceRecordStart('a', false, nil)"), HasSubstr("VoiceInit has not been called"));
    Run("V.SetServerInfo('there') assert(init() == 0 and init() == 0) V.VoiceLogin(nil, nil, hear, nil)");
    // The second init() returns 0 as well but adds no engine calls.
    EXPECT_EQ(Calls(), "server there;app 4000000000 secret ann;initialise;command 9004 0 0;mode 2;key 6000;");
    EXPECT_EQ(HeardAfter(voice->messageKeyApplied, CompletionCode::KeyApplied),
              "12289,OnApplyMessageKeyComplete succeed;");
    // The login function is used up by the first completion.
    EXPECT_EQ(HeardAfter(voice->messageKeyApplied, CompletionCode::KeyApplied), "");

    voice->result = ErrorCode::NotInitialised;
    // The reset makes init() run again. It now gives up after Initialise fails, so no command and
    // no mode follow.
    Run("V.ResetVoiceInitSign() assert(init() == 4105) V.VoicePause(1) V.VoicePause(2)");
    EXPECT_EQ(Calls(), "app 4000000000 secret ann;initialise;pause;resume;");
    // When the engine refuses the key at once, the script hears of it within the call, as no
    // completion will come.
    EXPECT_EQ(Heard("V.VoiceLogin(nil, nil, hear, nil)"), "4105,OnApplyMessageKeyComplete error;");

    HeardAfter(voice->filePlayed, CompletionCode::PlaybackStopped, "a");
    HeardAfter(voice->filePlayed, CompletionCode::Played, "a");
    EXPECT_EQ(log.Count("can't finded filepath: a"), 1);
    // The key given to VoiceInit must not show up in the log.
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(VoiceDriver, EachRequestIsRefusedOrWaitsForItsCompletion) {
    struct Case {
        std::string request, call, refused, duplicate;
        std::function<std::string()> complete;
        std::string completed;
    };
    using enum CompletionCode;
    const Case cases[] = {
        {"V.VoiceRecordStartPlay('a', hear)", "play a;", "4102;", "-10000;",
         [&] { return HeardAfter(voice->filePlayed, Played, "a"); }, "0;"},
        {"V.UploadFileRequest('a', hear)", "upload a 60000;", "4102,,;", "-10000,,;",
         [&] { return HeardAfter(voice->fileUploaded, Uploaded, "a", "id"); }, "0,a,id,;"},
        {"V.DownLoadFileRequest('id', 'a', hear)", "download id a 60000;", "4102,0,0,;", "-10000,0,0,;",
         [&] { return HeardAfter(voice->fileDownloaded, DownloadFailed, "a", "id"); }, "12296,id,a,;"},
        {"V.VoiceSpeechStart('a', hear)", "transcribe a 0 6000;", "4102,,0,0,Speech to text error!;",
         "-10000,,0,0,Speech to text error!;",
         [&] { return HeardAfter(voice->speechTranscribed, Transcribed, "a", "hi"); },
         "0,hi,0,a,Speech to text successful!;"},
    };
    Run("init()");
    for (const Case& each : cases) {
        // A refused request must leave nothing waiting; otherwise the accepted one below would
        // count as a duplicate and get -10000.
        voice->result = ErrorCode::WrongMode;
        EXPECT_EQ(Heard(each.request), each.refused);
        voice->result = ErrorCode::None;
        // Drops the note of the refused call, so the check below sees a single one and proves that
        // the request was passed on.
        Calls();
        EXPECT_EQ(Heard(each.request), "");
        EXPECT_EQ(Calls(), each.call);
        EXPECT_EQ(Heard(each.request), each.duplicate);
        EXPECT_EQ(each.complete(), each.completed);
        // A second completion finds no function, since the first one removed it.
        EXPECT_EQ(each.complete(), "");
    }
}

TEST_F(VoiceDriver, TheThirdRequestOvertakesATranslationThatWaits) {
    Run("init() V.VoiceSpeechSetSpeechTrans(true) V.VoiceSpeechSetLanguage(1, 2) V.VoiceSpeechStart('a', "
        "hear)");
    EXPECT_THAT(Calls(), HasSubstr("translate a 1 2 1 10000;"));
    // While the translation of 'a' waits, two requests get -10001. The third is accepted and takes
    // its place, so a lost completion cannot block translation for good.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Heard("V.VoiceSpeechStart('b', hear)"), "-10001,,0,0,Speech translate error!;");
    EXPECT_EQ(Heard("V.VoiceSpeechStart('b', hear)"), "");
    const auto translated = [&] {
        return HeardAfter(voice->speechTranslated, CompletionCode::Translated, "hi", "salut", "", 1);
    };
    EXPECT_EQ(translated(), "0,salut,0,b,Speech translate successful!;");

    // With the same language on both sides the script gets the recognised text "hi" and not the
    // translation "salut".
    Run("V.VoiceSpeechSetLanguage(2, 2) V.VoiceSpeechStart('c', hear)");
    EXPECT_EQ(translated(), "0,hi,0,c,Speech translate successful!;");
}

TEST_F(VoiceDriver, ARecordingReportsItsLevelAndItsLength) {
    // The second VoiceInit changes nothing: the levels still go to `hear`, and "again" is never
    // heard.
    Run("init() V.VoiceInit(1, '', '', nil, false, function() hear('again') end, false)");
    Run("V.VoiceRecordStart('a', false, '')");
    RunFrames();
    voice->level = 9;
    RunFrames(2);
    // The first frame had level 0 and was not reported; the next two gave 9 each. The length of
    // 1.5 seconds arrives as 1500 milliseconds.
    EXPECT_EQ(Heard("V.VoiceRecordStop(hear)"), "9;9;0,1500,a,0,;");
    RunFrames();
    voice->fileResult = ErrorCode{7};
    // The frame after the stop reported no level, so this holds the stop's answer alone. The
    // failed file reading makes the length 0.
    EXPECT_EQ(Heard("V.VoiceRecordStop(hear)"),
              "7,0,a,0,VoiceRecordStop get file param error! error code: 7;");
    voice->result = ErrorCode::NoMessageKey;
    EXPECT_EQ(Heard("V.VoiceRecordStop(hear)"),
              "12292,0,a,0,Need to call GetAuthKey function get permission.;");
}

TEST_F(VoiceDriver, FunctionsFromBeforeARestartCountAsAbsent) {
    Run("init() V.UploadFileRequest('a', hear) V.UploadFileRequest('b', hear)");
    Restart();
    voice->level = 9;
    // 'a' still waits from before the restart, but its function is gone, so the new request is
    // accepted instead of refused as a duplicate.
    EXPECT_EQ(Heard("init() V.UploadFileRequest('a', hear) V.VoiceRecordStart('c', false, '')"), "");
    // The old function for 'b' is skipped; the "9;" is the level of this frame, heard by the new
    // function.
    EXPECT_EQ(HeardAfter(voice->fileUploaded, CompletionCode::Uploaded, "b", "id"), "9;");
    // The completion comes before the level, since the engine is polled first within a frame.
    EXPECT_EQ(HeardAfter(voice->fileUploaded, CompletionCode::Uploaded, "a", "id"), "0,a,id,;9;");
}

TEST_F(VoiceDriver, ScriptsHearNotificationsWithTheirEnumerationsAndLists) {
    SetGlobal("voice", voice);
    Run(R"(init()
           voice.roomJoined = voice.roomJoined + Voice.Notifications.RoomJoined(function(self, code, ...)
             hear(self.name, code == Voice.CompletionCode.Played, ...)
           end, {name = 'me'})
           voice.memberVoice = function(members, count) hear(members.Count, members[1], count) end)");
    // The missing value arrives as nil and still holds its place before the 4.
    EXPECT_EQ(HeardAfter(voice->roomJoined, CompletionCode::Played, std::nullopt, 4), "me,true,nil,4;");
    // Lists keep their zero-based index in scripts: members[1] of 5, 6, 7 is 6.
    EXPECT_EQ(HeardAfter(voice->memberVoice, MakeRef<Array<int>>(std::vector{5, 6, 7}), 1), "3,6,1;");
}

}  // namespace
}  // namespace Telvar::test
