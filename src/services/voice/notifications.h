#pragma once

#include "base/collections.h"
#include "base/delegate.h"
#include "base/text.h"
#include "services/voice/voice_codes.h"

namespace Telvar::services::voice {

/// Somebody in a room.
struct Member final : RefCounted {
    int id = 0;
    OptionalText openId;
    OptionalText info;
};

/// What a voice engine reports, always from inside its Poll. Each event has a handler type of its own. An
/// engine raises those of the requests that it serves: the stand-in serves voice messages alone, so the
/// events of rooms, streamed recognition and spoken text are never raised by it.
class Notifications : public RefCounted {
public:
    using RoomJoined =
        Delegate<void(CompletionCode code, OptionalText roomName, int memberID), struct RoomJoinedTag>;
    using MemberVoice = Delegate<void(Ref<Array<int>> members, int count), struct MemberVoiceTag>;
    using RoomMemberVoice =
        Delegate<void(OptionalText roomName, int member, int status), struct RoomMemberVoiceTag>;
    using RoleChanged = Delegate<void(CompletionCode code, OptionalText roomName, int memberID, int role),
                                 struct RoleChangedTag>;
    using StatusUpdated =
        Delegate<void(CompletionCode code, OptionalText roomName, int memberID), struct StatusUpdatedTag>;
    using RoomLeft =
        Delegate<void(CompletionCode code, OptionalText roomName, int memberID), struct RoomLeftTag>;
    using MessageKeyApplied = Delegate<void(CompletionCode code), struct MessageKeyAppliedTag>;
    using FileUploaded = Delegate<void(CompletionCode code, OptionalText filepath, OptionalText fileid),
                                  struct FileUploadedTag>;
    using FileDownloaded = Delegate<void(CompletionCode code, OptionalText filepath, OptionalText fileid),
                                    struct FileDownloadedTag>;
    using FilePlayed = Delegate<void(CompletionCode code, OptionalText filepath), struct FilePlayedTag>;
    using SpeechTranscribed = Delegate<void(CompletionCode code, OptionalText fileID, OptionalText result),
                                       struct SpeechTranscribedTag>;
    using StreamTranscribed =
        Delegate<void(CompletionCode code, int error, OptionalText result, OptionalText voicePath),
                 struct StreamTranscribedTag>;
    using EventOccurred = Delegate<void(ServiceEvent code, OptionalText info), struct EventOccurredTag>;
    using MuteSwitchRead = Delegate<void(int result), struct MuteSwitchReadTag>;
    using PlayerReported =
        Delegate<void(CompletionCode nCode, OptionalText strInfo), struct PlayerReportedTag>;
    using FileIndexed =
        Delegate<void(CompletionCode code, OptionalText fileid, int fileindex), struct FileIndexedTag>;
    using RoomMemberChanged =
        Delegate<void(CompletionCode code, OptionalText roomName, int memid, OptionalText openID),
                 struct RoomMemberChangedTag>;
    using SpeechTranslated =
        Delegate<void(CompletionCode nCode, OptionalText srcText, OptionalText targetText,
                      OptionalText targetFileID, int srcFileDuration),
                 struct SpeechTranslatedTag>;
    using TextSpoken =
        Delegate<void(CompletionCode nCode, OptionalText text, Language lang, OptionalText fileID),
                 struct TextSpokenTag>;
    using TextStreamed =
        Delegate<void(CompletionCode nCode, OptionalText text, int err), struct TextStreamedTag>;
    using RstsCompleted =
        Delegate<void(CompletionCode nCode, Language srcLang, Language targetLang, OptionalText srcText,
                      OptionalText targetText, OptionalText targetFileID, int srcFileDuration),
                 struct RstsCompletedTag>;
    using TranslationEnabled =
        Delegate<void(CompletionCode code, OptionalText roomName, RoomTranslation transType),
                 struct TranslationEnabledTag>;
    using RoomTextTranslated = Delegate<void(OptionalText roomName, int memberID, OptionalText sessionID,
                                             int seq, OptionalText text),
                                        struct RoomTextTranslatedTag>;
    using UserInfoQueried = Delegate<void(CompletionCode code, OptionalText roomName, Ref<Member> member),
                                     struct UserInfoQueriedTag>;
    using WxMemberVoice =
        Delegate<void(OptionalText roomName, Ref<Array<int>> members, int count), struct WxMemberVoiceTag>;
    using WxMembersQueried =
        Delegate<void(CompletionCode code, OptionalText roomName, Ref<Array<Ref<Member>>> members),
                 struct WxMembersQueriedTag>;
    using UserInfoUpdated =
        Delegate<void(CompletionCode code, OptionalText roomName, int memberID), struct UserInfoUpdatedTag>;
    using MicrophoneHeard = Delegate<void(int level), struct MicrophoneHeardTag>;
    using MagicVoiceSwitched =
        Delegate<void(CompletionCode code, OptionalText roomName, OptionalText magicType, bool enable),
                 struct MagicVoiceSwitchedTag>;

    /// Each is called in a Poll when what it is named after has happened, with the values of its type above.
    RoomJoined roomJoined;
    MemberVoice memberVoice;
    RoomMemberVoice roomMemberVoice;
    RoleChanged roleChanged;
    StatusUpdated statusUpdated;
    RoomLeft roomLeft;
    MessageKeyApplied messageKeyApplied;
    FileUploaded fileUploaded;
    FileDownloaded fileDownloaded;
    FilePlayed filePlayed;
    SpeechTranscribed speechTranscribed;
    StreamTranscribed streamTranscribed;
    EventOccurred eventOccurred;
    MuteSwitchRead muteSwitchRead;
    PlayerReported playerReported;
    FileIndexed fileIndexed;
    RoomMemberChanged roomMemberChanged;
    SpeechTranslated speechTranslated;
    TextSpoken textSpoken;
    TextStreamed textStreamed;
    RstsCompleted rstsCompleted;
    TranslationEnabled translationEnabled;
    RoomTextTranslated roomTextTranslated;
    UserInfoQueried userInfoQueried;
    WxMemberVoice wxMemberVoice;
    WxMembersQueried wxMembersQueried;
    UserInfoUpdated userInfoUpdated;
    MicrophoneHeard microphoneHeard;
    MagicVoiceSwitched magicVoiceSwitched;
};

}  // namespace Telvar::services::voice
