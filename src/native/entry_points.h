#pragma once

#include <cstdint>

// The C interface of the native helper library. Texts are zero-terminated UTF-8, a truth value is an integer
// that is not 0, and no exception crosses in either direction. Call it on the main thread, unless an entry
// point says otherwise.
//
// The library shares no state with the program: paths must be as the operating system knows them, and
// whatever else it needs comes through zt_SetOption.

#define TELVAR_ENTRY_POINT extern "C" __attribute__((visibility("default")))

struct lua_State;

// The library as a whole.

/// `log` numbers the lines; `lv` is 1 for a problem and 10 for a detail. It may be called on any thread.
using zt_LogSink = void (*)(int log, int lv, const char* msg);

/// The sink, which may be null, hears the lines of levels up to `lv`.
TELVAR_ENTRY_POINT void luainit_setlog_forlua_c(zt_LogSink log, int lv);

/// Whether every file that is opened in a package is logged, whatever the level.
TELVAR_ENTRY_POINT void zt_ZTP_SetZtFileLog(int bLog);

/// The archive whose "assets/" folder the package paths that begin with "apk:" refer to.
inline constexpr char zt_kApplicationArchive[] = "applicationArchive";

/// The Ed25519 key, as PEM text, that patches are checked against.
inline constexpr char zt_kPatchPublicKey[] = "patchPublicKey";

/// Any thread may call this.
TELVAR_ENTRY_POINT void zt_SetOption(const char* name, const char* value);

TELVAR_ENTRY_POINT int zt_isARM64();

// Script states. A result above 0 is success.

/// Opens the listed packages in place of any others, and with `bExtend` registers the library's modules. Of
/// the packages that hold a name, the last answers. One that is missing or damaged is skipped.
TELVAR_ENTRY_POINT int luaopen_zt_netio_forlua_c(lua_State* L, const char* const* packFilenames, int nCount,
                                                 int bExtend);

/// Registers the modules in a rebuilt state. This is the one moment at which listed packages that have
/// appeared, changed or gone since they were opened take effect.
TELVAR_ENTRY_POINT int zt_Init_LuaReg(lua_State* L);

/// A library opener, after which `require "protobuf"` gives the protocol-buffer module.
TELVAR_ENTRY_POINT int luaopen_protobuf_c(lua_State* L);

/// Releases what the library holds for a state that is about to close. Exit also closes the packages.
TELVAR_ENTRY_POINT void zt_ForLua_Clear(lua_State* L);
TELVAR_ENTRY_POINT void zt_ForLua_Exit(lua_State* L);

// The files of the open packages.

struct zt_Stream;

TELVAR_ENTRY_POINT int zt_ZTP_File_Exists(const char* path);

/// Below 2 GiB; -1 for a file that is missing or whose length is damaged.
TELVAR_ENTRY_POINT std::int64_t zt_ZTP_File_Length(const char* path);

/// The package that holds the file, as the package list names it; empty for a missing file. The text lasts
/// until the next call of a zt_ZTP_File function.
TELVAR_ENTRY_POINT const char* zt_ZTP_File_Package(const char* path);

/// Null for a missing file, which the stream functions take as a stream that fails.
TELVAR_ENTRY_POINT zt_Stream* zt_ZTP_File_OpenRead(const char* path);

/// The number of bytes copied; -1 for a damaged file, of which no byte is ever given out.
TELVAR_ENTRY_POINT int zt_ZTP_Stream_Read(zt_Stream* stream, std::uint8_t* buffer, int count);
TELVAR_ENTRY_POINT int zt_ZTP_Stream_Length(zt_Stream* stream);

/// `origin` is 0 for the start, 1 for the position and 2 for the end. A place outside the file is refused.
TELVAR_ENTRY_POINT int zt_ZTP_Stream_Seek(zt_Stream* stream, int offset, int origin);
TELVAR_ENTRY_POINT void zt_ZTP_Stream_Close(zt_Stream* stream);

/// The stream is the library's, and lasts for the call. `msg` is empty, or says why the read failed.
using zt_ReadHandler = void (*)(zt_Stream* stream, const char* filename, std::intptr_t param1,
                                std::intptr_t param2, const char* msg, int seq, std::intptr_t vobject);
using zt_BuildHandler = void (*)(zt_Stream* stream, const char* filename, std::intptr_t param1,
                                 std::intptr_t param2);

/// Starts to read a file on the library's worker. If it does, zt_ZTP_DeliverReads later calls `build`, which
/// may be null, and then `read`, once each.
TELVAR_ENTRY_POINT int zt_ZTP_File_OpenReadAsyn(const char* path, zt_ReadHandler read, std::intptr_t param1,
                                                std::intptr_t param2, zt_BuildHandler build);

/// Calls the handlers of the finished reads, in the order in which these were started. With `bWait`, it
/// waits for all that were started before the call.
TELVAR_ENTRY_POINT void zt_ZTP_DeliverReads(int bWait);

/// As the stream functions, for the stream that a handler is given.
TELVAR_ENTRY_POINT int zt_ZTP_Memory_Stream_Read(zt_Stream* stream, std::uint8_t* buffer, int count);
TELVAR_ENTRY_POINT int zt_ZTP_Memory_Stream_Length(zt_Stream* stream);
TELVAR_ENTRY_POINT int zt_ZTP_Memory_Stream_Seek(zt_Stream* stream, int offset, int origin);

// Patches. Any thread may call these.

/// zt_kPatchNotForPackage: the patch was made for other contents of the package, or does not say for which.
enum zt_MergeError {
    zt_kMerged,
    zt_kNoKey,
    zt_kPatchUnreadable,
    zt_kPatchNotSigned,
    zt_kPackageNotWritten,
    zt_kPatchNotForPackage
};

/// Checks the whole patch against the key, and each of its files against the package as the game reads it
/// (the folder's "res.ztp" over the open packages listed before it): the file must be as the patch was made
/// from, or already as the patch brings it. Only then replaces the folder's "res.ztp", wholly or not at all,
/// with one that also holds the patch's files. 1 is success. The open packages follow at zt_Init_LuaReg.
TELVAR_ENTRY_POINT int zt_ZTP_PackagePatch(const char* targetDir, const char* patchFilename);

/// The zt_MergeError of this thread's last merge. Its text goes into the buffer, cut to fit.
TELVAR_ENTRY_POINT int zt_ZTP_PackageGetLastError(char* errMsg, int maxErrMsgSize);

// The path finder. docs/world.md describes its files. `doors` is the number of open doors followed by their
// ids, or null for none.

enum zt_PathError { zt_kPathFound, zt_kNoMap, zt_kStartBlocked, zt_kEndBlocked, zt_kNoWay };
inline constexpr int zt_kAllMaps = -1;

/// Keeps a map of its own making under the id. 0, and a logged reason, for files that it refuses. The door
/// file may be null, and the name is only for the log.
TELVAR_ENTRY_POINT int zt_PFLoadMesh(const char* name, int id, const std::uint8_t* mapFile, int mapLength,
                                     const std::uint8_t* doorFile, int doorLength);
TELVAR_ENTRY_POINT void zt_PFReleaseMesh(int id);

/// The x and z of `count` points from the start to the end, each in a walkable line from the one before. They
/// last until the map's next search. Without a path `count` is 0, and `error` is a zt_PathError.
TELVAR_ENTRY_POINT const float* zt_PFPathFind(int id, float startX, float startZ, float endX, float endZ,
                                              int* count, int* error, const int* doors);

/// 1 where the ground is walkable, else 0.
TELVAR_ENTRY_POINT int zt_PFCanMove(int id, float x, float z, const int* doors);

/// 1 when the straight line arrives; else 0 with its last walkable point, or its start if it has none.
TELVAR_ENTRY_POINT int zt_PFLineMove(int id, float startX, float startZ, float endX, float endZ,
                                     float* reachedX, float* reachedZ, const int* doors);

/// Second names of the same five.
TELVAR_ENTRY_POINT decltype(zt_PFLoadMesh) zt_PFLoadMesh_v2;
TELVAR_ENTRY_POINT decltype(zt_PFReleaseMesh) zt_PFReleaseMesh_v2;
TELVAR_ENTRY_POINT decltype(zt_PFPathFind) zt_PFPathFind_v2;
TELVAR_ENTRY_POINT decltype(zt_PFCanMove) zt_PFCanMove_v2;
TELVAR_ENTRY_POINT decltype(zt_PFLineMove) zt_PFLineMove_v2;

/// A map's variables are its doors, by id. While the number `value` is not 0, the door is open in every
/// query.
TELVAR_ENTRY_POINT int zt_PFSetSceneVar_v2(int id, const char* key, const char* value);

/// Gives a map one height for each cell, line by line. On such maps, cells that lie more than `maxHeight`
/// above 0 or more than `maxHeightRevt` below it are blocked.
TELVAR_ENTRY_POINT int zt_PFCopySceneHeights_v2(int id, const int* heights, int length);
TELVAR_ENTRY_POINT void zt_PFSetMaxHeight_v2(int maxHeight, int maxHeightRevt);
