#pragma once

#include <cstdint>
#include <string>

#include "base/text.h"
#include "script/reference.h"

namespace Telvar {

/// Drives the voice-chat service for the scripts: voice messages are recorded, played, sent, fetched and
/// turned into text. A request's function is called once, at once if the request is refused, otherwise inside
/// a later Poll; its first value is 0 for success. Whatever needs the voice engine before VoiceInit is a
/// StateError.
class VoiceManager {
public:
    using Callback = Ref<script::Function>;

    /// A counter for the scripts.
    static inline int IncrementFlag = 0;

    /// `changeVolume(level)` is called in every frame in which a recording hears something.
    static int VoiceInit(std::uint32_t appid, const std::string& key, const std::string& openID,
                         OptionalText path, bool isTest, Callback changeVolume, bool oversea);

    /// Has the next VoiceInit start the engine again.
    static void ResetVoiceInitSign();
    /// Runs the answers that have come, and reports the microphone's level; the host calls it every frame.
    static void Poll();

    /// `loginCallback(code, message)` gets the engine's own code, which is 12289 for success.
    static void VoiceLogin(OptionalText sUserId, OptionalText sUserName, Callback loginCallback,
                           Callback channelLoginCallback);

    /// Records into the file, and gives the engine's result, 0 for success. `speech` and `ext` are not used.
    static int VoiceRecordStart(const std::string& filePath, bool speech, OptionalText ext);

    /// `callback(code, milliseconds, path, 0, message)`, at once.
    static void VoiceRecordStop(Callback callback);

    /// `callback(code)`.
    static void VoiceRecordStartPlay(const std::string& filePath, Callback callback);
    static void VoiceRecordStopPlay();  ///< Stops the playing.

    /// The engine's codes of the language that a translation hears and of the one that it writes; one code
    /// twice gives the words as spoken.
    static void VoiceSpeechSetLanguage(int langueage, int outlanguage);
    /// Whether VoiceSpeechStart translates the speech rather than only writing it down.
    static void VoiceSpeechSetSpeechTrans(bool speechTrans);

    /// `callback(code, text, 0, path, message)`.
    static void VoiceSpeechStart(const std::string& filePath, Callback callback);

    /// `callback(code, path, fileId, "")`.
    static void UploadFileRequest(const std::string& filePath, Callback callback);

    /// `url` is a file's id. `callback(code, fileId, path, "")`.
    static void DownLoadFileRequest(const std::string& url, const std::string& filePath, Callback callback);

    /// These tell whether the file exists, and whether it is a voice file that the engine can read.
    static bool CheckLocationCacheFile(const OptionalText& path);
    static bool CheckCacheFile(const std::string& filepath);

    /// 1 pauses; anything else resumes.
    static void VoicePause(int state);

    /// Works before VoiceInit too.
    static void SetServerInfo(const std::string& url);

    /// Each does nothing: the service has no use for these three, but scripts call them.
    static void VoiceLoginOut() {}
    static void SetLogLevel(int /*logLevel*/) {}
    static void SetReturnVolume(int /*isVolume*/) {}
};

}  // namespace Telvar
