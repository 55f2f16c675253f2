#include "host/bindings/service_wraps.h"
#include "host/platform/voice_manager.h"
#include "script/binding.h"
#include "services/voice/voice_engine.h"

namespace Telvar {

using namespace services::voice;

void Telvar_VoiceManagerWrap::Register(script::State& state) {
    state.StaticClass("VoiceManager")
        .Variable("IncrementFlag", &VoiceManager::IncrementFlag)
        .Static("VoiceInit", &VoiceManager::VoiceInit)
        .Static("ResetVoiceInitSign", &VoiceManager::ResetVoiceInitSign)
        .Static("Poll", &VoiceManager::Poll)
        .Static("VoiceLogin", &VoiceManager::VoiceLogin)
        .Static("VoiceLoginOut", &VoiceManager::VoiceLoginOut)
        .Static("VoiceRecordStart", &VoiceManager::VoiceRecordStart)
        .Static("VoiceRecordStop", &VoiceManager::VoiceRecordStop)
        .Static("VoiceRecordStartPlay", &VoiceManager::VoiceRecordStartPlay)
        .Static("VoiceRecordStopPlay", &VoiceManager::VoiceRecordStopPlay)
        .Static("VoiceSpeechSetLanguage", &VoiceManager::VoiceSpeechSetLanguage)
        .Static("VoiceSpeechSetSpeechTrans", &VoiceManager::VoiceSpeechSetSpeechTrans)
        .Static("VoiceSpeechStart", &VoiceManager::VoiceSpeechStart)
        .Static("UploadFileRequest", &VoiceManager::UploadFileRequest)
        .Static("DownLoadFileRequest", &VoiceManager::DownLoadFileRequest)
        .Static("CheckLocationCacheFile", &VoiceManager::CheckLocationCacheFile)
        .Static("CheckCacheFile", &VoiceManager::CheckCacheFile)
        .Static("VoicePause", &VoiceManager::VoicePause)
        .Static("SetServerInfo", &VoiceManager::SetServerInfo)
        .Static("SetLogLevel", &VoiceManager::SetLogLevel)
        .Static("SetReturnVolume", &VoiceManager::SetReturnVolume);
}

void Voice_EngineWrap::Register(script::State& state) {
    state.Class<VoiceEngine, Extension>("Engine")
        .Method("SetAppInfo", &VoiceEngine::SetAppInfo)
        .Method("Initialise", &VoiceEngine::Initialise)
        .Method("SetMode", &VoiceEngine::SetMode)
        .Method("ApplyMessageKey", &VoiceEngine::ApplyMessageKey)
        .Method("Poll", &VoiceEngine::Poll)
        .Method("Pause", &VoiceEngine::Pause)
        .Method("Resume", &VoiceEngine::Resume)
        .Method("StartRecording", &VoiceEngine::StartRecording)
        .Method("StopRecording", &VoiceEngine::StopRecording)
        .Method("Play", &VoiceEngine::Play)
        .Method("StopPlaying", &VoiceEngine::StopPlaying)
        .Method("Upload", &VoiceEngine::Upload)
        .Method("Download", &VoiceEngine::Download);
}

void Voice_CompletionCodeWrap::Register(script::State& state) {
    state.Enum<CompletionCode>()
        .Value("KeyApplied", CompletionCode::KeyApplied)
        .Value("Uploaded", CompletionCode::Uploaded)
        .Value("UploadFailed", CompletionCode::UploadFailed)
        .Value("Downloaded", CompletionCode::Downloaded)
        .Value("DownloadFailed", CompletionCode::DownloadFailed)
        .Value("Played", CompletionCode::Played)
        .Value("PlaybackStopped", CompletionCode::PlaybackStopped)
        .Value("Transcribed", CompletionCode::Transcribed)
        .Value("TranscriptionUnavailable", CompletionCode::TranscriptionUnavailable)
        .Value("Translated", CompletionCode::Translated)
        .Value("TranslationUnavailable", CompletionCode::TranslationUnavailable);
}

void Voice_ErrorCodeWrap::Register(script::State& state) {
    state.Enum<ErrorCode>()
        .Value("None", ErrorCode::None)
        .Value("InvalidArgument", ErrorCode::InvalidArgument)
        .Value("Unsupported", ErrorCode::Unsupported)
        .Value("WrongMode", ErrorCode::WrongMode)
        .Value("NotInitialised", ErrorCode::NotInitialised)
        .Value("NoMicrophone", ErrorCode::NoMicrophone)
        .Value("NoSpeaker", ErrorCode::NoSpeaker)
        .Value("NoMessageKey", ErrorCode::NoMessageKey)
        .Value("NotRecording", ErrorCode::NotRecording)
        .Value("FileUnreadable", ErrorCode::FileUnreadable)
        .Value("FileUnwritable", ErrorCode::FileUnwritable);
}

void Voice_RoleWrap::Register(script::State& state) {
    state.Enum<Role>().Value("Speaker", Role::Speaker).Value("Listener", Role::Listener);
}

void Voice_ModeWrap::Register(script::State& state) {
    state.Enum<Mode>()
        .Value("Rooms", Mode::Rooms)
        .Value("Messages", Mode::Messages)
        .Value("Translation", Mode::Translation);
}

void Voice_ExtensionWrap::Register(script::State& state) {
    state.Class<Extension, Notifications>()
        .Method("SetServerInfo", &Extension::SetServerInfo)
        .Method("PrivateCommand", &Extension::PrivateCommand)
        .Method("MicrophoneLevel", &Extension::MicrophoneLevel)
        .Method("ReadFileParameters", &Extension::ReadFileParameters)
        .Method("Transcribe", &Extension::Transcribe)
        .Method("Translate", &Extension::Translate);
}

void Voice_NotificationsWrap::Register(script::State& state) {
    state.Class<Notifications>()
        .Event("roomJoined", &Notifications::roomJoined)
        .Event("memberVoice", &Notifications::memberVoice)
        .Event("roomMemberVoice", &Notifications::roomMemberVoice)
        .Event("roleChanged", &Notifications::roleChanged)
        .Event("statusUpdated", &Notifications::statusUpdated)
        .Event("roomLeft", &Notifications::roomLeft)
        .Event("messageKeyApplied", &Notifications::messageKeyApplied)
        .Event("fileUploaded", &Notifications::fileUploaded)
        .Event("fileDownloaded", &Notifications::fileDownloaded)
        .Event("filePlayed", &Notifications::filePlayed)
        .Event("speechTranscribed", &Notifications::speechTranscribed)
        .Event("streamTranscribed", &Notifications::streamTranscribed)
        .Event("eventOccurred", &Notifications::eventOccurred)
        .Event("muteSwitchRead", &Notifications::muteSwitchRead)
        .Event("playerReported", &Notifications::playerReported)
        .Event("fileIndexed", &Notifications::fileIndexed)
        .Event("roomMemberChanged", &Notifications::roomMemberChanged)
        .Event("speechTranslated", &Notifications::speechTranslated)
        .Event("textSpoken", &Notifications::textSpoken)
        .Event("textStreamed", &Notifications::textStreamed)
        .Event("rstsCompleted", &Notifications::rstsCompleted)
        .Event("translationEnabled", &Notifications::translationEnabled)
        .Event("roomTextTranslated", &Notifications::roomTextTranslated)
        .Event("userInfoQueried", &Notifications::userInfoQueried)
        .Event("wxMemberVoice", &Notifications::wxMemberVoice)
        .Event("wxMembersQueried", &Notifications::wxMembersQueried)
        .Event("userInfoUpdated", &Notifications::userInfoUpdated)
        .Event("microphoneHeard", &Notifications::microphoneHeard)
        .Event("magicVoiceSwitched", &Notifications::magicVoiceSwitched);
}

}  // namespace Telvar
