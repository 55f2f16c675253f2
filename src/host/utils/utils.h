#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// Zero-terminated bytes at a fixed address, for the native library. A script holds a block rather than its
/// address, so it can neither forge one nor free one twice.
class UnmanagedBlock final : public RefCounted {
public:
    explicit UnmanagedBlock(ByteView bytes) : bytes_(AsText(bytes)) {}

    /// Good for as long as the block is.
    const char* Address() const { return bytes_.c_str(); }

private:
    const std::string bytes_;
};

/// Small operations for scripts and the host. They are defined by topic, in utils_*.cpp.
class Utils : public RefCounted {
public:
    // Text and bytes.

    /// The text in the system's code page, which is UTF-8 on every platform that runs here.
    static Bytes ConverEncoding(const std::string& content);
    static Ref<UnmanagedBlock> BytesToIntptr(const Bytes& bytes);

    /// The path from the last occurrence of the word on; all of it when the word is empty or not there.
    static OptionalText GetRelativePathByStartWord(const OptionalText& startWord,
                                                   const OptionalText& absolutePath);

    // Ciphers and hashes. Plain text is UTF-8, and cipher text upper-case hexadecimal. No key, which is not
    // the same as an empty one, means the game's own: see docs/files.md.

    /// DES in CBC mode. The key's 8 ASCII characters are also the initialisation vector.
    static std::string DES_Encrypt(const std::string& SourceText, const OptionalText& sKey = {});
    static std::string DES_Decrypt(const std::string& DecryptText, const OptionalText& sKey = {});

    /// With PKCS#1 v1.5 padding and keys in XML. No text counts as empty.
    static std::string RSAEncrypt(const OptionalText& str, const OptionalText& publicKey = {});
    static std::string RSADecrypt(const OptionalText& str, const OptionalText& privateKey = {});

    /// AES-256 in ECB mode, with the key that GetAesKey makes of the text.
    static std::string AesEncrypt(const std::string& text, const OptionalText& key, bool isBase64);
    static std::string AesDecrypt(const std::string& text, const OptionalText& key, bool isBase64);

    /// The text cut, or filled with "0", to 32 characters.
    static Bytes GetAesKey(const OptionalText& key);

    /// A fresh key text: a random GUID as 32 digits.
    static std::string GetAesKey();

    /// In lower case. The first two log a missing argument and give the empty text; md5file throws.
    static std::string md5(const OptionalText& source);
    static std::string md5byte(const std::optional<Bytes>& source);
    static std::string md5file(const std::string& file);

    static OptionalText EncodeBase64(const OptionalText& text);

    // Files and folders.

    /// Deletes all that the folder holds, and keeps the folder. It never follows a link. Throws IoError.
    static void DeleteFolder(const std::string& dir);
};

}  // namespace Telvar
