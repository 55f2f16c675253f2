#include "host/platform/voice_manager.h"

#include <map>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/scope.h"
#include "services/voice/voice_engine.h"

namespace Telvar {
namespace {

using namespace services::voice;
using Callback = VoiceManager::Callback;

constexpr int kAlreadyWaiting = -10000;
constexpr int kTranslationWaiting = -10001;
constexpr int kMostRefusalsInARow = 2;

constexpr int kLoginCommand = 9004;
constexpr int kKeyTimeout = 6'000, kSpeechTimeout = 6'000, kTranslationTimeout = 10'000,
              kTransferTimeout = 60'000;

/// The functions that wait for one kind of completion, one to a path. One that is no longer live is absent.
class PendingRequests {
public:
    /// Lets the function wait if the engine has accepted the request. Otherwise gives the code to refuse it
    /// with.
    int Await(ErrorCode result, const std::string& path, const Callback& callback) {
        if (result != ErrorCode::None) return static_cast<int>(result);
        Callback& waiting = waiting_[path];
        if (waiting) return kAlreadyWaiting;
        waiting = callback;
        return 0;
    }

    Callback Take(const OptionalText& path) {
        const auto entry = waiting_.extract(path.value_or(""));
        return entry ? entry.mapped() : nullptr;
    }

private:
    std::map<std::string, Callback> waiting_;
};

struct Driver {
    Ref<VoiceEngine> m_voiceengine;
    bool isInit = false;
    bool hasHandlers = false;

    std::string m_curRecordpath;
    bool m_startRecord = false;

    bool m_speechTrans = false;
    int m_langueage = 0, m_outlanguage = 0;
    int m_transCallCount = 0;
    std::string m_fileID;  ///< Of the translation that waits: its completion names no file.
    TranslationType m_transType = TranslationType::SourceText;

    Callback ApplyMessageKeyCompleteCallback, VolumeChangeCallback;
    PendingRequests RecordFinishPlayRespMapping, SpeechToTextRespMapping, UploadVoiceRespMapping,
        DownloadVoiceRespMapping;
};

Driver& State() {
    return Immortal<Driver>();
}

VoiceEngine& Engine() {
    if (!State().m_voiceengine) throw StateError("VoiceManager.VoiceInit has not been called");
    return *State().m_voiceengine;
}

void Answer(Callback callback, std::initializer_list<Variant> values) {
    const ScopeExit released([&] { script::Release(callback); });
    if (callback) callback->Call(values);
}

void Keep(Callback& slot, Callback callback) {
    script::Release(slot);
    slot = std::move(callback);
}

int ZeroFor(CompletionCode success, CompletionCode code) {
    return code == success ? 0 : static_cast<int>(code);
}

void AnswerLogin(int code) {
    const bool succeeded = code == static_cast<int>(CompletionCode::KeyApplied);
    Answer(std::exchange(State().ApplyMessageKeyCompleteCallback, nullptr),
           {code, succeeded ? "OnApplyMessageKeyComplete succeed" : "OnApplyMessageKeyComplete error"});
}

void OnPlayed(CompletionCode code, OptionalText filePath) {
    const Callback callback = State().RecordFinishPlayRespMapping.Take(filePath);
    if (!callback && code == CompletionCode::Played) {
        Log::Info("Error! OnPlayRecordFilComplete callback function can't finded filepath: {}",
                  filePath.value_or(""));
    }
    Answer(callback, {ZeroFor(CompletionCode::Played, code)});
}

void OnTranscribed(CompletionCode code, OptionalText fileID, OptionalText text) {
    Answer(State().SpeechToTextRespMapping.Take(fileID),
           {ZeroFor(CompletionCode::Transcribed, code), Variant::From(text), 0, Variant::From(fileID),
            "Speech to text successful!"});
}

void OnTranslated(CompletionCode code, OptionalText sourceText, OptionalText targetText, OptionalText, int) {
    const std::string key = std::exchange(State().m_fileID, "");
    const OptionalText& text = State().m_transType == TranslationType::TargetText ? targetText : sourceText;
    Answer(State().SpeechToTextRespMapping.Take(key),
           {ZeroFor(CompletionCode::Translated, code), Variant::From(text), 0, key,
            "Speech translate successful!"});
}

void OnUploaded(CompletionCode code, OptionalText filePath, OptionalText fileID) {
    Answer(State().UploadVoiceRespMapping.Take(filePath),
           {ZeroFor(CompletionCode::Uploaded, code), Variant::From(filePath), Variant::From(fileID), ""});
}

void OnDownloaded(CompletionCode code, OptionalText filePath, OptionalText fileID) {
    Answer(State().DownloadVoiceRespMapping.Take(filePath),
           {ZeroFor(CompletionCode::Downloaded, code), Variant::From(fileID), Variant::From(filePath), ""});
}

void RegisterHandlers(Notifications& engine) {
    engine.messageKeyApplied += [](CompletionCode code) { AnswerLogin(static_cast<int>(code)); };
    engine.filePlayed += OnPlayed;
    engine.speechTranscribed += OnTranscribed;
    engine.speechTranslated += OnTranslated;
    engine.fileUploaded += OnUploaded;
    engine.fileDownloaded += OnDownloaded;
}

std::string StopMessage(ErrorCode result) {
    switch (result) {
        case ErrorCode::WrongMode: return "The current mode is't OffLineVoice.";
        case ErrorCode::NotInitialised: return "The voice engine is not initialised.";
        case ErrorCode::NoMessageKey: return "Need to call GetAuthKey function get permission.";
        default: return "";
    }
}

ErrorCode StartTranslation(const std::string& filePath) {
    Driver& state = State();
    state.m_transCallCount = 0;
    const auto type =
        state.m_langueage == state.m_outlanguage ? TranslationType::SourceText : TranslationType::TargetText;
    const ErrorCode result = Engine().Translate(filePath, Language{state.m_langueage},
                                                Language{state.m_outlanguage}, type, kTranslationTimeout);
    if (result == ErrorCode::None) {
        state.m_fileID = filePath;
        state.m_transType = type;
    }
    return result;
}

}  // namespace

int VoiceManager::VoiceInit(std::uint32_t appid, const std::string& key, const std::string& openID,
                            OptionalText, bool isTest, Callback changeVolume, bool) {
    Driver& state = State();
    if (state.isInit) {
        state.m_fileID.clear();
        state.m_transCallCount = 0;
        // The volume function stays, unless it belonged to a script state that a restart has closed.
        if (!state.VolumeChangeCallback) std::swap(state.VolumeChangeCallback, changeVolume);
        script::Release(changeVolume);
        return 0;
    }
    VoiceEngine::debugLog = isTest;
    state.m_voiceengine = &VoiceEngine::Instance();
    Engine().SetAppInfo(std::to_string(appid), key, openID);
    if (!std::exchange(state.hasHandlers, true)) RegisterHandlers(Engine());
    state.isInit = true;
    Keep(state.VolumeChangeCallback, std::move(changeVolume));
    return static_cast<int>(Engine().Initialise());
}

void VoiceManager::ResetVoiceInitSign() {
    State().isInit = false;
}

void VoiceManager::Poll() {
    const Driver& state = State();
    if (!state.isInit) return;
    if (!state.m_voiceengine) return Log::Info("m_voiceengine is null");
    Engine().Poll();
    if (!state.m_startRecord) return;
    const int level = Engine().MicrophoneLevel(true);
    if (const Callback callback = state.VolumeChangeCallback; callback && level > 0) callback->Call({level});
}

void VoiceManager::VoiceLogin(OptionalText, OptionalText, Callback loginCallback,
                              Callback channelLoginCallback) {
    script::Release(channelLoginCallback);
    std::vector<int> output;
    Engine().PrivateCommand(kLoginCommand, 0, 0, output);
    Engine().SetMode(Mode::Translation);
    const ErrorCode result = Engine().ApplyMessageKey(kKeyTimeout);
    Keep(State().ApplyMessageKeyCompleteCallback, std::move(loginCallback));
    if (result != ErrorCode::None) AnswerLogin(static_cast<int>(result));
}

int VoiceManager::VoiceRecordStart(const std::string& filePath, bool, OptionalText) {
    VoiceEngine& engine = Engine();
    State().m_startRecord = true;
    State().m_curRecordpath = filePath;
    return static_cast<int>(engine.StartRecording(filePath));
}

void VoiceManager::VoiceRecordStop(Callback callback) {
    State().m_startRecord = false;
    ErrorCode result = Engine().StopRecording();
    std::string message = StopMessage(result);
    int bytes = 0;
    float seconds = 0;
    if (result == ErrorCode::None) {
        result = Engine().ReadFileParameters(State().m_curRecordpath, bytes, seconds);
        if (result != ErrorCode::None)
            message =
                fmt::format("VoiceRecordStop get file param error! error code: {}", static_cast<int>(result));
    }
    Answer(callback, {static_cast<int>(result), seconds * 1000, State().m_curRecordpath, 0, message});
}

void VoiceManager::VoiceRecordStartPlay(const std::string& filePath, Callback callback) {
    const ErrorCode result = Engine().Play(filePath);
    if (const int refusal = State().RecordFinishPlayRespMapping.Await(result, filePath, callback))
        Answer(callback, {refusal});
}

void VoiceManager::VoiceRecordStopPlay() {
    Engine().StopPlaying();
}

void VoiceManager::VoiceSpeechSetLanguage(int langueage, int outlanguage) {
    State().m_langueage = langueage;
    State().m_outlanguage = outlanguage;
    Log::Info("VoiceSpeechSetLanguage: {}->{}", langueage, outlanguage);
}

void VoiceManager::VoiceSpeechSetSpeechTrans(bool speechTrans) {
    State().m_fileID.clear();
    State().m_speechTrans = speechTrans;
    Log::Info("VoiceSpeechSetSpeechTrans: {}", ToText(speechTrans));
}

void VoiceManager::VoiceSpeechStart(const std::string& filePath, Callback callback) {
    Driver& state = State();
    // A completion may never come, so the refusals must end.
    if (state.m_speechTrans && !state.m_fileID.empty() && ++state.m_transCallCount <= kMostRefusalsInARow) {
        return Answer(callback, {kTranslationWaiting, "", 0, 0, "Speech translate error!"});
    }
    const ErrorCode result = state.m_speechTrans
                                 ? StartTranslation(filePath)
                                 : Engine().Transcribe(filePath, Language::Default, kSpeechTimeout);
    if (const int refusal = state.SpeechToTextRespMapping.Await(result, filePath, callback))
        Answer(callback, {refusal, "", 0, 0, "Speech to text error!"});
}

void VoiceManager::UploadFileRequest(const std::string& filePath, Callback callback) {
    const ErrorCode result = Engine().Upload(filePath, kTransferTimeout);
    if (const int refusal = State().UploadVoiceRespMapping.Await(result, filePath, callback))
        Answer(callback, {refusal, "", ""});
}

void VoiceManager::DownLoadFileRequest(const std::string& url, const std::string& filePath,
                                       Callback callback) {
    const ErrorCode result = Engine().Download(url, filePath, kTransferTimeout);
    if (const int refusal = State().DownloadVoiceRespMapping.Await(result, filePath, callback))
        Answer(callback, {refusal, 0, 0, ""});
}

bool VoiceManager::CheckLocationCacheFile(const OptionalText& path) {
    return path && files::IsFile(*path);
}

bool VoiceManager::CheckCacheFile(const std::string& filepath) {
    int bytes = 0;
    float seconds = 0;
    return Engine().ReadFileParameters(filepath, bytes, seconds) == ErrorCode::None;
}

void VoiceManager::VoicePause(int state) {
    state == 1 ? Engine().Pause() : Engine().Resume();
}

void VoiceManager::SetServerInfo(const std::string& url) {
    VoiceEngine::Instance().SetServerInfo(url);
}

}  // namespace Telvar
