/*
 * Pins the cipher and hash helpers to fixed results, so that data exchanged with other programs
 * keeps its format. Good input goes straight to Utils and XxteaCipher in C++, while bad input goes
 * through the script binding, where the text of the raised error is compared. The key strings at
 * the top serve both kinds of test. Keys left out of a call are tested against the data folder and
 * the game settings, and the last test covers the folder deletion used there to drop a kept key.
 */
#include <filesystem>

#include "base/encodings.h"
#include "base/game_config.h"
#include "host/utils/utils.h"
#include "host/utils/xxtea_cipher.h"
#include "support/bound_test.h"

// The cipher texts here were made by the openssl command.

namespace Telvar::test {
namespace {

using Ciphers = BoundTest;

// Takes 13 bytes in UTF-8, two characters of three bytes and seven of one, so DES (blocks of 8)
// and AES (blocks of 16) both pad it with 3 bytes to 16.
const std::string kText = "你好, world";
// The 88 Base64 characters of the modulus hold 64 bytes, which makes one RSA block 64 bytes, or
// 128 hexadecimal digits.
const std::string kRsaPublic =
    "<Modulus>s0xmmtzNcfJo0n5UVa7WB3+ioFX40AB4BMx4U1rcuHo16kt70WCx7AQrsjhr2N5/8bIcq9PEnf3YIUnp9iWXkQ==</"
    "Modulus>"
    "<Exponent>AQAB</Exponent>";
// Repeats the public elements in front, because deciphering needs the modulus as well as D.
const std::string kRsaPrivate =
    kRsaPublic +
    "<D>MCR6hGh3LXpWVPagtGT+iQLnar/K0CbgEwHH6THDhDCxEkGDIPWqa39mQNXAenw/diIuCp9VPIU5qCsYuLwoQQ==</D>"
    "<P>5FALhES9mm6ZKY8VEv8STaSeCKAodTeuEgCyuEKCzFk=</P><Q>yQq2Il8iVkbDmCbzFkamNm1Z2P+WxUEttvK1ws4k3fk=</Q>"
    "<DP>UT5uqrWvZrn+hLxmumjMAZcXqWgcnYGfzsYy0sDQPJk=</DP><DQ>Rq/YeF9g0FsTPLU9NXDj0jFCrRS462ROcYwHMpaOyek=</"
    "DQ>"
    "<InverseQ>NxNBh5dPHh1xG0IpA3CcdkKBJRRFUMyDwBlxP6WY4yw=</InverseQ>";

/// Another key of the same size: what it deciphers from the first key's cipher text has no valid padding.
const std::string kOtherRsaPrivate =
    "<Modulus>8EPBUZOLAzdsbDyJ2SHjCZV0fSEFc1TF3CKB6xXVC6fbqsWKDWne+AdW4Glt4UmaKOxYrWmH+wLxhOjU00wp7w==</"
    "Modulus><Exponent>AQAB</Exponent>"
    "<D>23pZb0ajdzW64ojOt73f4xJWzjNLAlbPQ8919KUF79UKjxwFWb6uOHVBjebt/yrpuxEX/q1SXCiAgmGGIao7gQ==</D>"
    "<P>+tBcqBg9zDmiX1vomrSXHsTqubeRS5c3BVyK6MT7/ME=</P><Q>9TuNfR93pmPPjuwiL4jesYkIwwfVQ4mZKWsSAWfo4q8=</Q>"
    "<DP>sJWUNrDiiW+mdxbhXFJ69ynSzLCGNj8feMHf9uQBOcE=</DP><DQ>ftAW8JcvJmoC0SOm4fHjRudYEpKgY9Zpz5NAsl1rfp0=</"
    "DQ><InverseQ>BXvEe7G1P18Uv5SIsyMw8Mp/amspvEiR7ZpnOHuje/I=</InverseQ>";
const std::string kSecretCipher =
    "22f4304d0bf5db6785d77253653fb91882aa208c1685c77451273c3fdc47aa20"
    "5bb570747b5072dfef1d5b4acd72da722a7207ceebc5880f45696df7a3586d8d";

// Output in hexadecimal is upper case, and the flag of the AES calls chooses Base64 instead.
TEST_F(Ciphers, AgreeWithOtherImplementations) {
    EXPECT_EQ(Utils::DES_Encrypt(kText, "abcd1234"), "8DE91D3DE6E337A7BAFD33C207DA1490");
    // Lower case digits are accepted, and the odd 33rd digit at the end is ignored.
    EXPECT_EQ(Utils::DES_Decrypt("8de91d3de6e337a7bafd33c207da1490f", "abcd1234"), kText);
    EXPECT_EQ(Utils::AesEncrypt(kText, "abc", false), "7FD0838CCC17A9096FD1CE929A1E9697");
    EXPECT_EQ(Utils::AesEncrypt(kText, "abc", true), "f9CDjMwXqQlv0c6Smh6Wlw==");
    // A short key is filled up with the character '0' to 32 bytes and a longer one is cut there,
    // so this key equals "abc". The line break inside the Base64 text is skipped.
    EXPECT_EQ(Utils::AesDecrypt("f9CDjMwX\nqQlv0c6Smh6Wlw==", "abc" + std::string(29, '0') + "cut", true),
              kText);
    EXPECT_EQ(Utils::RSADecrypt(kSecretCipher, kRsaPrivate), "secret");
    // Made by hand: a block of the least padding, eight bytes 1, before a message of 53 "x".
    EXPECT_EQ(Utils::RSADecrypt("7BA6159C97036F0C6395C283722612DB1C4F2F6C71F7DCD8091F0104EA361B6B"
                                "050119A67F21023AC8B094B336AF691E0CE928936610A19DFDF7ABDCE282D004",
                                kRsaPrivate),
              std::string(53, 'x'));
    // No message at all is enciphered like an empty one.
    EXPECT_EQ(Utils::RSADecrypt(Utils::RSAEncrypt(std::nullopt, kRsaPublic), kRsaPrivate), "");
    EXPECT_EQ(Utils::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // A million bytes are exactly 15625 MD5 blocks of 64, so the padding needs a further block of
    // its own.
    EXPECT_EQ(Utils::md5file(folder.Write("a", std::string(1'000'000, 'a'))),
              "7707d6ae4e027c70eea2a935c2296f21");
}

// The 5 bytes of "hello" fill two 4-byte words and the length takes a third, hence 12 bytes of
// cipher. Key bytes after the 16th do not count.
TEST_F(Ciphers, XxteaCarriesTheLengthAndNeverFails) {
    const Bytes cipher = XxteaCipher::Encrypt("hello", "0123456789abcdef and more");
    EXPECT_EQ(ToHex(cipher), "44b08d5d74d5d9c96a2daedd");
    EXPECT_EQ(XxteaCipher::Decrypt(cipher, "0123456789abcdef"), "hello");
    // A wrong key, like a cipher that is no whole number of words, gives an empty text instead of
    // an exception.
    EXPECT_EQ(XxteaCipher::Decrypt(cipher, ""), "");
    EXPECT_EQ(XxteaCipher::Decrypt(Bytes{9}, ""), "");
}

TEST_F(Ciphers, BadInputIsAScriptError) {
    // Pairs a script call with a part of its error message. With 64-byte blocks and at least 11
    // bytes of padding, a message may have 53 bytes, so 99 do not fit. The cipher '00' is the
    // number zero, which stays zero under any key and so never shows a valid padding.
    const std::pair<std::string, std::string> kCases[] = {
        {"DES_Encrypt('a', '')", "8 bytes"},
        {"DES_Decrypt('8DE91D3DE6E337A7BAFD33C207DA1490', 'otherkey')", "another key"},
        {"DES_Decrypt('8DE9', 'abcd1234')", "damaged"},
        {"DES_Decrypt('-1', 'abcd1234')", "not hexadecimal"},
        {"AesEncrypt('a', nil, true)", "Aes密钥不能为空"},
        {"AesEncrypt('a', '中', true)", "32 bytes"},
        {"AesDecrypt('A=AA', 'k', true)", "not Base64"},
        {"RSAEncrypt('a')", "rsaPublicKey"},
        {"RSAEncrypt('a', '<Modulus></Modulus><Exponent></Exponent>')", "RSA key"},
        {"RSAEncrypt(('a'):rep(99), '" + kRsaPublic + "')", "does not fit"},
        {"RSADecrypt('00', '" + kRsaPublic + "')", "RSADecrypt() fail, error:the RSA key has no D"},
        {"RSADecrypt('" + kSecretCipher + "', '" + kOtherRsaPrivate + "')",
         "RSADecrypt() fail, error:the padding is not valid"},
        {"RSADecrypt('00', '" + kRsaPrivate + "')", "RSADecrypt() fail, error:the padding is not valid"},
        {"RSADecrypt('"
         "80E5453716BFE2C7EB609197504D01C75433113DF582017216D6E5D7D84190B006B6719B2874ED99C0B6549F3FC0420E"
         "DCAC8877C3F8B6E5680BC5BF84A16859', '" +
             kRsaPrivate + "')",
         "the padding is not valid"},
        {"md5file('/no/such/file')", "md5file() fail, error:"},
    };
    for (const auto& [call, message] : kCases)
        EXPECT_THAT(ErrorOf("Telvar.Utils." + call), HasSubstr(message));
}

TEST_F(Ciphers, DefaultKeysAreSettingsOrKeptInTheDataFolder) {
    Run("local X = Telvar.XxteaCipher assert(X.Decrypt(X.Encrypt('text')) == 'text')");
    const std::string cipher = Utils::DES_Encrypt(kText);
    EXPECT_EQ(Utils::DES_Decrypt(cipher), kText);
    // Takes the kept key away. The next call must then use a new one, which also shows that the
    // key is not held in memory.
    Utils::DeleteFolder(folder / "data");
    EXPECT_NE(Utils::DES_Encrypt(kText), cipher);

    // The setting wins although the call before has just worked with a key of its own.
    GameConfig::Set(JsonNode::Parse(R"({"settings": {"desKey": "abcd1234"}})", "game.json"));
    EXPECT_EQ(Utils::DES_Encrypt(kText), Utils::DES_Encrypt(kText, "abcd1234"));
}

TEST(DeleteFolder, NeverFollowsALink) {
    const TempFolder folder;
    const std::string kept = folder.Write("outside/kept", "");
    folder.Write("inside/a/b/c", "");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "inside/link");
    // The slash at the end makes the system resolve the link to its target, so this form of the
    // path has to be refused explicitly.
    EXPECT_THROW(Utils::DeleteFolder(folder / "inside/link/"), IoError);
    // Empties the folder but leaves the folder itself. The link inside goes, while the file behind
    // it stays.
    Utils::DeleteFolder(folder / "inside");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "inside"));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace Telvar::test
