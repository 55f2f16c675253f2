#pragma once

#include <string>
#include <vector>

#include "services/voice/notifications.h"

// The voice-chat service. A call that answers ErrorCode::None has been accepted; if it has a notification,
// that follows in a later Poll. Time-outs are in milliseconds.

namespace Telvar::services::voice {

/// What goes beyond recording, playing and sending messages.
class Extension : public Notifications {
public:
    /// Points the engine at the voice server at `url`.
    virtual ErrorCode SetServerInfo(const std::string& url) = 0;

    /// One of the commands that an engine may define for itself.
    virtual ErrorCode PrivateCommand(int command, int first, int second, std::vector<int>& output) = 0;

    /// From 0 to 32767. With `fading` it sinks gradually after a peak.
    virtual int MicrophoneLevel(bool fading) = 0;

    /// The size in bytes and the length in seconds of the recording at `path`.
    virtual ErrorCode ReadFileParameters(const std::string& path, int& bytes, float& seconds) = 0;

    /// Asks for the text of an uploaded recording; speechTranscribed brings it.
    virtual ErrorCode Transcribe(const std::string& fileId, Language language, int timeout) = 0;
    /// Asks for the recording at `path` translated from one language to another; speechTranslated brings it.
    virtual ErrorCode Translate(const std::string& path, Language source, Language target,
                                TranslationType type, int timeout) = 0;
};

/// Messages need, in this order: SetAppInfo, Initialise, SetMode and ApplyMessageKey.
class VoiceEngine : public Extension {
public:
    /// The process's one engine: the stand-in, unless another was installed before.
    static VoiceEngine& Instance();
    static void Install(Ref<VoiceEngine> engine);

    /// Whether the engine logs how each request ends.
    static inline bool debugLog = false;

    /// The game's identity with the service, and the player's id.
    virtual ErrorCode SetAppInfo(const std::string& appId, const std::string& key,
                                 const std::string& openId) = 0;
    /// Starts the engine, after SetAppInfo.
    virtual ErrorCode Initialise() = 0;
    /// Messages or translation.
    virtual ErrorCode SetMode(Mode mode) = 0;
    /// Asks for the key that messages need; messageKeyApplied tells how it went.
    virtual ErrorCode ApplyMessageKey(int timeout) = 0;

    /// A listener's error comes out here, and the remaining notifications wait for the next call.
    virtual void Poll() = 0;

    /// Recording and playback stand still in between.
    virtual ErrorCode Pause() = 0;
    /// Goes on after a Pause.
    virtual ErrorCode Resume() = 0;

    /// Records the microphone into the file at `path`, until StopRecording.
    virtual ErrorCode StartRecording(const std::string& path) = 0;
    /// Ends the recording and closes its file.
    virtual ErrorCode StopRecording() = 0;

    /// Plays the recording at `path`; filePlayed tells when it has ended.
    virtual ErrorCode Play(const std::string& path) = 0;
    /// Stops what Play started.
    virtual ErrorCode StopPlaying() = 0;

    /// Sends the recording at `path`; fileUploaded brings its file id.
    virtual ErrorCode Upload(const std::string& path, int timeout) = 0;
    /// Fetches the recording of a file id into `path`; fileDownloaded tells how it went.
    virtual ErrorCode Download(const std::string& fileId, const std::string& path, int timeout) = 0;
};

}  // namespace Telvar::services::voice
