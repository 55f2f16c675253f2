#include <deque>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/shown_as_base.h"
#include "services/voice/message_audio.h"
#include "services/voice/message_store.h"
#include "services/voice/voice_engine.h"

namespace Telvar::services::voice {
namespace {

void Trace(std::string_view subject, std::string_view outcome) {
    if (VoiceEngine::debugLog) Log::Info("voice: {}: {}", subject, outcome);
}

/// Runs one step of a request, and answers `failure` if it throws.
ErrorCode Try(ErrorCode failure, std::string_view subject, const std::function<void()>& step) {
    try {
        step();
        return ErrorCode::None;
    } catch (const Error& error) {
        Trace(subject, error.what());
        return failure;
    }
}

bool Failed(ErrorCode code) {
    return code != ErrorCode::None;
}

struct MessageFile {
    ErrorCode Read(const std::string& path) {
        return Try(ErrorCode::FileUnreadable, path,
                   [&] { sound = engine::ReadWav(bytes = files::ReadBytes(path)); });
    }

    Bytes bytes;
    engine::Sound sound;
};

/// Messages as WAV files. Rooms, recognition and translation are the work of a remote service that is not
/// here.
class StandInEngine final : public VoiceEngine, public ShownAsBase {
public:
    /// Nothing here checks the key, so it is not kept.
    ErrorCode SetAppInfo(const std::string& appId, const std::string&, const std::string& openId) override {
        store_.appId = appId;
        store_.openId = openId;
        return appId.empty() ? ErrorCode::InvalidArgument : ErrorCode::None;
    }

    ErrorCode SetServerInfo(const std::string& url) override {
        store_.server = url;
        return ErrorCode::None;
    }

    ErrorCode Initialise() override {
        initialised_ = !store_.appId.empty();
        return CheckInitialised();
    }

    ErrorCode SetMode(Mode mode) override {
        if (initialised_) mode_ = mode;
        return CheckInitialised();
    }

    ErrorCode PrivateCommand(int, int, int, std::vector<int>&) override { return ErrorCode::Unsupported; }

    ErrorCode ApplyMessageKey(int) override {
        if (Failed(CheckMode())) return CheckMode();
        hasKey_ = true;
        return Notify("message key", messageKeyApplied, CompletionCode::KeyApplied);
    }

    void Poll() override {
        store_.Poll();
        if (playback_ && !playback_->Advance()) EndPlayback(CompletionCode::Played);
        if (recording_) recording_->Advance();
        for (std::size_t due = notifications_.size(); due > 0 && !notifications_.empty(); --due) {
            const std::function<void()> raise = std::move(notifications_.front());
            notifications_.pop_front();
            raise();
        }
        if (recording_) microphoneHeard(recording_->Level(false));
    }

    ErrorCode Pause() override { return SetPaused(true); }
    ErrorCode Resume() override { return SetPaused(false); }

    /// One that is running is saved first.
    ErrorCode StartRecording(const std::string& path) override {
        if (Failed(CheckKey())) return CheckKey();
        if (recording_) StopRecording();
        const ErrorCode opened = Try(ErrorCode::FileUnwritable, path, [&] { recordFile_.emplace(path); });
        if (Failed(opened)) return opened;
        const ErrorCode started =
            Try(ErrorCode::NoMicrophone, path, [&] { recording_.emplace().SetPaused(paused_); });
        if (Failed(started)) recordFile_.reset();
        return started;
    }

    ErrorCode StopRecording() override {
        if (!recording_) return Failed(CheckKey()) ? CheckKey() : ErrorCode::NotRecording;
        const ErrorCode saved = Try(ErrorCode::FileUnwritable, "recording", [&] {
            recording_->Advance();
            recordFile_->Write(engine::WriteWav(recording_->Heard()));
            recordFile_->Commit();
        });
        recording_.reset();
        recordFile_.reset();
        return saved;
    }

    int MicrophoneLevel(bool fading) override { return recording_ ? recording_->Level(fading) : 0; }

    ErrorCode ReadFileParameters(const std::string& path, int& bytes, float& seconds) override {
        MessageFile file;
        const ErrorCode result = file.Read(path);
        if (Failed(result)) return result;
        bytes = Truncate(static_cast<double>(file.bytes.size()));
        seconds = file.sound.Seconds();
        return result;
    }

    /// The file that is playing begins again, and still ends once; any other is stopped.
    ErrorCode Play(const std::string& path) override {
        MessageFile file;
        if (const ErrorCode result = ReadMessage(path, file); Failed(result)) return result;
        if (path != playedPath_) StopPlaying();
        playedPath_ = path;
        return Try(ErrorCode::NoSpeaker, path,
                   [&] { playback_.emplace(std::move(file.sound)).SetPaused(paused_); });
    }

    ErrorCode StopPlaying() override {
        if (playback_) EndPlayback(CompletionCode::PlaybackStopped);
        return CheckInitialised();
    }

    ErrorCode Upload(const std::string& path, int timeout) override {
        MessageFile file;
        if (const ErrorCode result = ReadMessage(path, file); Failed(result)) return result;
        store_.Put(std::move(file.bytes), timeout,
                   [=, this](const auto& outcome) { EndUpload(path, outcome); });
        return ErrorCode::None;
    }

    ErrorCode Download(const std::string& fileId, const std::string& path, int timeout) override {
        if (Failed(CheckKey())) return CheckKey();
        if (!MessageStore::IsFileId(fileId) || path.empty()) return ErrorCode::InvalidArgument;
        store_.Get(fileId, timeout, [=, this](const auto& outcome) { EndDownload(fileId, path, outcome); });
        return ErrorCode::None;
    }

    ErrorCode Transcribe(const std::string& fileId, Language, int) override {
        if (Failed(CheckKey())) return CheckKey();
        return Notify(fileId, speechTranscribed, CompletionCode::TranscriptionUnavailable, fileId,
                      std::string());
    }

    ErrorCode Translate(const std::string& path, Language, Language, TranslationType, int) override {
        MessageFile file;
        if (const ErrorCode result = ReadMessage(path, file); Failed(result)) return result;
        const std::string none;
        return Notify(path, speechTranslated, CompletionCode::TranslationUnavailable, none, none, none,
                      Truncate(file.sound.Seconds() * 1000));
    }

private:
    // Each of these includes the one before.
    ErrorCode CheckInitialised() const { return initialised_ ? ErrorCode::None : ErrorCode::NotInitialised; }
    ErrorCode CheckMode() const {
        return initialised_ && mode_ == Mode::Rooms ? ErrorCode::WrongMode : CheckInitialised();
    }
    ErrorCode CheckKey() const {
        return Failed(CheckMode()) || hasKey_ ? CheckMode() : ErrorCode::NoMessageKey;
    }
    ErrorCode ReadMessage(const std::string& path, MessageFile& file) const {
        return Failed(CheckKey()) ? CheckKey() : file.Read(path);
    }

    template <class Event, class... Rest>
    ErrorCode Notify(std::string_view subject, const Event& event, CompletionCode code, Rest... rest) {
        Trace(subject, fmt::format("completed with {}", static_cast<int>(code)));
        notifications_.push_back([=, &event] { event(code, rest...); });
        return ErrorCode::None;
    }

    ErrorCode SetPaused(bool paused) {
        paused_ = paused;
        if (recording_) recording_->SetPaused(paused);
        if (playback_) playback_->SetPaused(paused);
        return CheckInitialised();
    }

    void EndPlayback(CompletionCode code) {
        playback_.reset();
        Notify(playedPath_, filePlayed, code, playedPath_);
    }

    void EndUpload(const std::string& path, const MessageStore::Outcome& outcome) {
        const std::string fileId(Trim(AsText(outcome.content)));
        if (!outcome.failure && MessageStore::IsFileId(fileId)) {
            Notify(path, fileUploaded, CompletionCode::Uploaded, path, fileId);
        } else {
            Trace(path, outcome.failure.value_or("the answer is no file id"));
            Notify(path, fileUploaded, CompletionCode::UploadFailed, path, std::string());
        }
    }

    void EndDownload(const std::string& fileId, const std::string& path,
                     const MessageStore::Outcome& outcome) {
        const bool failed = Failed(Try(ErrorCode::FileUnwritable, path, [&] {
            if (outcome.failure) throw IoError(*outcome.failure);
            engine::ReadWav(outcome.content);  // An error page must not pass for a message.
            files::Replace(path, outcome.content);
        }));
        Notify(path, fileDownloaded, failed ? CompletionCode::DownloadFailed : CompletionCode::Downloaded,
               path, fileId);
    }

    bool initialised_ = false, hasKey_ = false, paused_ = false;
    Mode mode_ = Mode::Rooms;
    MessageStore store_;
    std::optional<Recording> recording_;
    std::optional<files::Replacement> recordFile_;
    std::optional<Playback> playback_;
    std::string playedPath_;
    std::deque<std::function<void()>> notifications_;
};

struct Installed {
    Ref<VoiceEngine> engine = MakeRef<StandInEngine>();
};

}  // namespace

VoiceEngine& VoiceEngine::Instance() {
    return *Immortal<Installed>().engine;
}

void VoiceEngine::Install(Ref<VoiceEngine> engine) {
    Immortal<Installed>().engine = std::move(engine);
}

}  // namespace Telvar::services::voice
