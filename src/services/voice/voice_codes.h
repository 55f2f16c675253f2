#pragma once

namespace Telvar::services::voice {

/// What a call answers at once.
enum class ErrorCode {
    None = 0,
    InvalidArgument = 0x1001,
    Unsupported = 0x1002,
    WrongMode = 0x1006,
    NotInitialised = 0x1009,
    NoMicrophone = 0x3002,
    NoSpeaker = 0x3003,
    NoMessageKey = 0x3004,
    NotRecording = 0x3010,
    FileUnreadable = 0x3011,
    FileUnwritable = 0x3012,
};

/// How a request that was accepted has ended.
enum class CompletionCode {
    KeyApplied = 0x3001,
    Uploaded = 0x3005,
    UploadFailed = 0x3006,
    Downloaded = 0x3007,
    DownloadFailed = 0x3008,
    Played = 0x3009,
    PlaybackStopped = 0x3020,
    Transcribed = 0x4001,
    TranscriptionUnavailable = 0x4020,
    Translated = 0xA001,
    TranslationUnavailable = 0xA020,
};

/// Messages need one of the last two.
enum class Mode { Rooms = 0, Messages = 1, Translation = 2 };

/// Of a room's member.
enum class Role { Speaker = 1, Listener = 2 };

enum class ServiceEvent { MicrophoneLost = 1, SpeakerLost = 2 };
enum class RoomTranslation { Off, Text, Speech };

/// What a translation gives: the words as they were spoken, or those in the other language as well.
enum class TranslationType { SourceText = 0, TargetText = 1 };

/// The numbers are the remote service's.
enum class Language { Default = 0 };

}  // namespace Telvar::services::voice
