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
    virtual ErrorCode SetServerInfo(const std::string& url) = 0;

    /// One of the commands that an engine may define for itself.
    virtual ErrorCode PrivateCommand(int command, int first, int second, std::vector<int>& output) = 0;

    /// From 0 to 32767. With `fading` it sinks gradually after a peak.
    virtual int MicrophoneLevel(bool fading) = 0;

    virtual ErrorCode ReadFileParameters(const std::string& path, int& bytes, float& seconds) = 0;

    virtual ErrorCode Transcribe(const std::string& fileId, Language language, int timeout) = 0;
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

    virtual ErrorCode SetAppInfo(const std::string& appId, const std::string& key,
                                 const std::string& openId) = 0;
    virtual ErrorCode Initialise() = 0;
    virtual ErrorCode SetMode(Mode mode) = 0;
    virtual ErrorCode ApplyMessageKey(int timeout) = 0;

    /// A listener's error comes out here, and the remaining notifications wait for the next call.
    virtual void Poll() = 0;

    /// Recording and playback stand still in between.
    virtual ErrorCode Pause() = 0;
    virtual ErrorCode Resume() = 0;

    virtual ErrorCode StartRecording(const std::string& path) = 0;
    virtual ErrorCode StopRecording() = 0;

    virtual ErrorCode Play(const std::string& path) = 0;
    virtual ErrorCode StopPlaying() = 0;

    virtual ErrorCode Upload(const std::string& path, int timeout) = 0;
    virtual ErrorCode Download(const std::string& fileId, const std::string& path, int timeout) = 0;
};

}  // namespace Telvar::services::voice
