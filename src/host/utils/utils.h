#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/json.h"
#include "base/ref.h"
#include "base/shown_as_base.h"
#include "base/text.h"

namespace Telvar {

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

/// Zero-terminated bytes at a fixed address, for the native library. A script holds a block rather than its
/// address, so it can neither forge one nor free one twice.
class UnmanagedBlock final : public RefCounted, public ShownAsBase {
public:
    explicit UnmanagedBlock(ByteView bytes) : bytes_(AsText(bytes)) {}

    /// Good for as long as the block is.
    const char* Address() const { return bytes_.c_str(); }

    /// The block is dead afterwards.
    void Free() {
        bytes_ = std::string();
        MarkDead();
    }

private:
    std::string bytes_;
};

/// Small operations for scripts and the host. They are defined by topic, in utils_*.cpp.
class Utils : public RefCounted {
public:
    // Text and bytes.

    /// The text in the system's code page, which is UTF-8 on every platform that runs here.
    static Bytes ConverEncoding(const std::string& content);

    /// Two upper-case hexadecimal digits for each byte.
    static std::string ByteArrayToHexString(const Bytes& bytes);
    /// The bytes that pairs of hexadecimal digits stand for.
    static Bytes HexStringToByteArray(std::string_view hex);

    /// A block holding the bytes and a zero after them.
    static Ref<UnmanagedBlock> BytesToIntptr(const Bytes& bytes);
    /// A block holding the text and a zero after it.
    static Ref<UnmanagedBlock> String2Intptr(std::string_view text);

    /// The text up to the first zero byte. Frees the block.
    static std::string Intptr2String(UnmanagedBlock& block);

    /// The path from the last occurrence of the word on; all of it when the word is empty or not there.
    static OptionalText GetRelativePathByStartWord(const OptionalText& startWord,
                                                   const OptionalText& absolutePath);

    // The sensitive-word filter. Its words last until the process ends.

    /// Adds words to the filter.
    static void InitStringFilter(const std::vector<std::string>& words);
    /// Takes words out of the filter.
    static void DelStringFilter(const std::vector<std::string>& words);

    /// Turns each word that DFA finds into as many "*" as it has UTF-16 code units.
    static std::string StringFilter(std::string_view text);

    // Ciphers and hashes. Plain text is UTF-8, and cipher text upper-case hexadecimal. No key, which is not
    // the same as an empty one, means the game's own: see docs/files.md.

    /// DES in CBC mode. The key's 8 ASCII characters are also the initialisation vector.
    static std::string DES_Encrypt(const std::string& SourceText, const OptionalText& sKey = {});
    /// The text that DES_Encrypt gave for this key.
    static std::string DES_Decrypt(const std::string& DecryptText, const OptionalText& sKey = {});

    /// With PKCS#1 v1.5 padding and keys in XML. No text counts as empty.
    static std::string RSAEncrypt(const OptionalText& str, const OptionalText& publicKey = {});
    /// The text that RSAEncrypt gave, with the private key of that public one.
    static std::string RSADecrypt(const OptionalText& str, const OptionalText& privateKey = {});

    /// AES-256 in ECB mode, with the key that GetAesKey makes of the text.
    static std::string AesEncrypt(const std::string& text, const OptionalText& key, bool isBase64);
    /// The text that AesEncrypt gave for this key.
    static std::string AesDecrypt(const std::string& text, const OptionalText& key, bool isBase64);

    /// The text cut, or filled with "0", to 32 characters.
    static Bytes GetAesKey(const OptionalText& key);

    /// A fresh key text: a random GUID as 32 digits.
    static std::string GetAesKey();

    /// In lower case. The first two log a missing argument and give the empty text; md5file throws.
    static std::string md5(const OptionalText& source);
    /// Of the bytes.
    static std::string md5byte(const std::optional<Bytes>& source);
    /// Of the file's bytes.
    static std::string md5file(const std::string& file);

    /// The text's UTF-8 bytes in Base64; none for none.
    static OptionalText EncodeBase64(const OptionalText& text);

    // Files and folders. A file that is written anew keeps its old content if that fails.

    /// These four log a failure and go on.
    static void CreatePathDirs(std::string_view folder);
    static void WriterFile(std::string_view path, std::string_view text);  ///< As WriteFileByUTF8.
    static void WriteFileData(std::string_view path, const OptionalText& mode,
                              std::string_view text);  ///< "a" and "a+" append.
    static bool RemoveFile(std::string_view path);     ///< Whether it deleted a file.

    /// Makes the file's folder, which the path must name. Throws IoError.
    static void WriteFileByUTF8(std::string_view path, std::string_view text);

    /// Copies all that `source` holds into `target`, which is made when missing and must lie outside
    /// `source`; links are copied as links. It replaces no file: one that is already there is an IoError.
    static void CopyDirectory(std::string_view source, std::string_view target);

    /// Deletes all that the folder holds, and keeps the folder. It never follows a link. Throws IoError.
    static void DeleteFolder(const std::string& dir);

    // The system.

    /// Waits for the program, and gives its exit code; -1, with a log line, when it cannot be started. No
    /// shell takes part: see SplitArguments.
    static int ExecuteProcess(const std::string& processPath, const OptionalText& args);
    /// The process's id.
    static int GetCurrentProcessID();

    /// Whether the device can reach the internet.
    static bool NetAvailable();
    static bool IsWifi();  ///< Or cable.

    /// The first tier, 1 to 4, of the asset "devicesInfo" with a rule that matches; otherwise 0.
    static int getDeviceMatchLevel(std::string_view deviceName);

    /// The device-name rules of each tier, in the order of the list; a tier without rules has no entry.
    /// Empty until a lookup has read some, and a lookup reads the list again while it is empty.
    static inline std::map<int, std::vector<std::string>> device_key_list;
    /// The device tier list as it was last read; none until a lookup has read one that parses.
    static inline std::optional<JsonNode> jsonObj;

    /// Whether the rule's parts, between its "*", occur in that order until either they or the name run out.
    static bool IsMatchStr(std::string_view deviceName, std::string_view rule);

    /// Logs the text as a warning.
    static void LogWarning(std::string_view text);
    /// Logs the text as an error.
    static void LogError(std::string_view text);

    /// Hooks of other builds.
    static std::string GetIOSDevice() { return "Unknown"; }
    /// Always none here.
    static OptionalText GetLanImagePath(const OptionalText& /*assetPath*/) { return std::nullopt; }
    /// Does nothing here.
    static void ShowEditorError(const OptionalText& /*title*/, const OptionalText& /*message*/,
                                const OptionalText& /*ok*/, const OptionalText& /*cancel*/) {}

    // The UI texts of an object and of its active descendants.

    /// Sets the spacing of every TextSpacing effect below `root`.
    static void ChangeTextSpacing(engine::SceneObject& root, float spacing);
    static void ChangeTextBoldToNormal(engine::SceneObject& root);  ///< Italic stays italic.
    /// Makes every text below `root` that many points larger; fewer for a negative `delta`.
    static void ChangeTextSize(engine::SceneObject& root, int delta);

    // Scene objects.

    /// Puts the object at its new parent's origin, unturned and unscaled. Both ignore a missing object.
    static void InitTransform(const Ref<engine::SceneObject>& object, engine::Transform* parent, bool active);
    static void ClearTransform(const Ref<engine::SceneObject>& object);  ///< An active root.
};

}  // namespace Telvar
