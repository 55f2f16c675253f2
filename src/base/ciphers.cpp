/*
 * Wraps OpenSSL in functions that take and give whole byte strings. Each call builds its own
 * contexts and keys, held in Owned so that they are freed on every way out, and shares no state of
 * its own with other calls. Library results go through Require, which turns a failure into an
 * exception of the kind the caller names. Des and Aes check their key and hand over to
 * RunBlockCipher; Rsa builds its key from XML, and Sign and IsSigned read theirs from PEM text.
 */
#include "base/ciphers.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>

#include "base/encodings.h"
#include "base/error.h"
#include "base/open_file.h"

namespace Telvar::ciphers {
namespace {

// A worker may still be hashing while the process exits, so the library must not tear itself down then.
[[maybe_unused]] const int kLibraryStarted = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

// Pairs a library object with the function that frees it. A null pointer is not passed to that
// function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The library's calls give 1, or a pointer, when they succeed.
template <class Failure = Error>
void Require(bool holds, const char* problem = "the cipher library failed") {
    if (holds) return;
    // The library queues its errors per thread. Emptying the queue keeps this failure from showing
    // up in a later, unrelated call.
    ERR_clear_error();
    throw Failure(problem);
}

// Hashes one message: any number of Add calls, then a single Finish, which also resets the
// context.
class Digest {
public:
    explicit Digest(const EVP_MD* kind) { Require(EVP_DigestInit(context_.get(), kind) == 1); }

    Digest& Add(ByteView bytes) {
        Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1);
        return *this;
    }

    Bytes Finish() {
        // The size has to be asked for before the final call, which clears the context.
        Bytes digest(EVP_MD_CTX_get_size(context_.get()));
        Require(EVP_DigestFinal(context_.get(), digest.data(), nullptr) == 1);
        return digest;
    }

private:
    Owned<EVP_MD_CTX> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

// Runs a cipher over the whole input with the library's default padding. The calls take no lengths
// for key and vector, so the callers must have checked them.
Bytes RunBlockCipher(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key,
                     ByteView vector) {
    const Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(EVP_CipherInit(context.get(), cipher, key.data(), vector.data(),
                           direction == Direction::Encipher) == 1);

    // Padding can add up to a whole block: 16 bytes under AES become 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    // The first call writes the blocks it can complete and the second the rest. Enciphering 20
    // bytes with AES gives 16 and 16; deciphering those 32 gives 16 and 4, as the last block is
    // held back until its padding is checked.
    int body = 0, tail = 0;
    Require<FormatError>(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                                          static_cast<int>(input.size())) == 1 &&
                             EVP_CipherFinal(context.get(), output.data() + body, &tail) == 1,
                         "the cipher text is damaged, or was made with another key");
    output.resize(body + tail);
    return output;
}

Owned<BIGNUM> NumberIn(std::string_view xml, std::string_view element) {
    const std::string opening = fmt::format("<{}>", element);
    const std::size_t start = xml.find(opening);
    // If the opening tag is missing, the search starts at npos and finds nothing, so the one test
    // below covers both tags. The angle brackets are part of the search, which keeps "P" from
    // matching inside "DP".
    const std::size_t end = xml.find(fmt::format("</{}>", element), start);
    if (end == xml.npos) throw ArgumentError("the RSA key has no {}", element);
    const Bytes digits = FromBase64(xml.substr(0, end).substr(start + opening.size()));
    // The bytes are read with the highest first: "AQAB" decodes to 1, 0, 1, which is 65537. The
    // number is wiped when freed, as it may be a private part.
    return {BN_bin2bn(digits.data(), static_cast<int>(digits.size()), nullptr), BN_clear_free};
}

Owned<EVP_PKEY> ReadRsaKey(std::string_view xml, bool isPrivate) {
    // The public parts must stay in front, because a public key reads just the first kPublicParts
    // entries.
    static constexpr std::pair<const char*, const char*> kParts[] = {
        {"Modulus", OSSL_PKEY_PARAM_RSA_N},    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
        {"D", OSSL_PKEY_PARAM_RSA_D},          {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
        {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
        {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2}, {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1}};
    constexpr std::size_t kPublicParts = 2;

    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder refers to the numbers without copying them, so they have to live until the
    // parameters are made from it.
    std::vector<Owned<BIGNUM>> numbers;
    for (const auto& [element, parameter] : std::span(kParts, isPrivate ? std::size(kParts) : kPublicParts)) {
        numbers.push_back(NumberIn(xml, element));
        Require(OSSL_PARAM_BLD_push_BN(builder.get(), parameter, numbers.back().get()) == 1);
    }
    const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Require<ArgumentError>(
        EVP_PKEY_fromdata_init(context.get()) == 1 &&
            EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) == 1,
        "the RSA key is not valid");
    return {key, EVP_PKEY_free};
}

/// Null unless the text holds an Ed25519 key that needs no pass phrase.
Owned<EVP_PKEY> ReadSigningKey(std::string_view pem, decltype(PEM_read_bio_PUBKEY)& read) {
    const Owned<BIO> text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_vfree);
    // Without a callback the library would ask for a pass phrase on the terminal. Refusing makes
    // an encrypted key fail to read, which gives null.
    const auto noPassPhrase = [](char*, int, int, void*) { return -1; };
    Owned<EVP_PKEY> key(text ? read(text.get(), nullptr, noPassPhrase, nullptr) : nullptr, EVP_PKEY_free);
    // A readable key of another kind, such as RSA, counts as no key.
    if (key && !EVP_PKEY_is_a(key.get(), "ED25519")) key.reset();
    return key;
}

}  // namespace

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // A failure throws, so the zeros that the buffer starts with are not handed out as random. The
    // count must fit an int.
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

Bytes Md5(ByteView bytes) {
    return Digest(EVP_md5()).Add(bytes).Finish();
}

Bytes Sha256(ByteView bytes) {
    return Digest(EVP_sha256()).Add(bytes).Finish();
}

Bytes Md5OfFile(std::string_view path) {
    files::OpenFile file(path, files::OpenFile::Mode::Read);
    Digest digest(EVP_md5());
    // One block serves the whole file. A read may fill only part of it, so just the bytes counted
    // are added, and a count of 0 ends the loop.
    Bytes block(64 * 1024);
    while (const std::size_t count = file.Read(block)) digest.Add(ByteView(block).first(count));
    return digest.Finish();
}

Bytes Des(Direction direction, ByteView input, ByteView key) {
    // The cipher reads a fixed number of bytes from the key, and 8 more as the vector, whatever
    // the view holds.
    if (key.size() != 8) throw ArgumentError("a DES key must have 8 bytes");
    // Triple DES with three equal keys is DES, and needs no legacy provider.
    Bytes tripled;
    for (int i = 0; i < 3; ++i) tripled.insert(tripled.end(), key.begin(), key.end());
    return RunBlockCipher(EVP_des_ede3_cbc(), direction, input, tripled, key);
}

Bytes Aes(Direction direction, ByteView input, ByteView key) {
    if (key.size() != 32) throw ArgumentError("an AES key must have 32 bytes");
    // ECB works on each block by itself and takes no vector.
    return RunBlockCipher(EVP_aes_256_ecb(), direction, input, key, {});
}

namespace {

/// The message inside a deciphered block: 0, 2, at least eight bytes that are not 0, a 0, and the message.
Bytes UnpadRsaBlock(const Bytes& block) {
    constexpr std::ptrdiff_t kLeast = 2 + 8;
    // The search starts behind the two leading bytes, as the first is itself 0. The minimum keeps
    // the start inside a block shorter than that.
    const auto separator =
        std::find(block.begin() + std::min<std::ptrdiff_t>(2, std::ssize(block)), block.end(), 0);
    // The length is tested first, since the next two tests read bytes 0 and 1. With eight filler
    // bytes the separator is at 10 and the message starts at 11; a 0 at 9 leaves seven and is
    // refused.
    const bool holds = std::ssize(block) > kLeast && block[0] == 0 && block[1] == 2 &&
                       separator != block.end() && separator - block.begin() >= kLeast;
    if (!holds) throw FormatError("the padding is not valid: another key, or damaged data");
    return Bytes(separator + 1, block.end());
}

}  // namespace

// Deciphering removes the padding itself: newer versions of the library hand back random bytes for a bad
// padding instead of failing, and a wrong key must fail.
Bytes Rsa(Direction direction, ByteView input, std::string_view xmlKey) {
    // Deciphering needs all eight parts of the key, enciphering the two public ones.
    const bool deciphers = direction == Direction::Decipher;
    const Owned<EVP_PKEY> key = ReadRsaKey(xmlKey, deciphers);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    Require((deciphers ? EVP_PKEY_decrypt_init : EVP_PKEY_encrypt_init)(context.get()) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), deciphers ? RSA_NO_PADDING : RSA_PKCS1_PADDING) == 1);

    Bytes output(std::max(EVP_PKEY_get_size(key.get()), 1));
    // Goes in as the room available and comes back as the bytes written. A 2048-bit key gives 256
    // bytes, of which the padding takes at least 11, so a message may have up to 245.
    std::size_t length = output.size();
    const auto run = deciphers ? EVP_PKEY_decrypt : EVP_PKEY_encrypt;
    Require<FormatError>(run(context.get(), output.data(), &length, input.data(), input.size()) == 1,
                         "the data does not fit the RSA key");
    output.resize(length);
    return deciphers ? UnpadRsaBlock(output) : output;
}

Bytes Sign(ByteView message, std::string_view privateKey) {
    const Owned<EVP_PKEY> key = ReadSigningKey(privateKey, PEM_read_bio_PrivateKey);
    Require<ArgumentError>(key != nullptr, "the key is not a private Ed25519 key in PEM form");
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(EVP_PKEY_get_size(key.get()));
    std::size_t length = signature.size();
    // No digest is named because Ed25519 does its own hashing, and it takes the message in one
    // call rather than in pieces.
    Require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
            EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) == 1);
    return signature;
}

bool IsSigned(ByteView message, ByteView signature, std::string_view publicKey) {
    const Owned<EVP_PKEY> key = ReadSigningKey(publicKey, PEM_read_bio_PUBKEY);
    Require<ArgumentError>(key != nullptr, "the key is not a public Ed25519 key in PEM form");
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    // The call gives 1 for a match, and 0 or a negative number otherwise. Both of those mean "not
    // signed" here, without an exception; only an unfit key throws.
    const int verdict =
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size());
    // A refused signature may leave errors queued, though it is an ordinary answer.
    ERR_clear_error();
    return verdict == 1;
}

}  // namespace Telvar::ciphers
