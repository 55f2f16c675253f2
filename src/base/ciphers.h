#pragma once

#include <cstddef>
#include <string_view>

#include "base/bytes.h"

// Digests, ciphers and signatures, for any thread. An unfit key is an ArgumentError, and what does not
// decipher a FormatError. No message holds any part of a key.

namespace Telvar::ciphers {

Bytes RandomBytes(std::size_t count);

Bytes Md5(ByteView bytes);
Bytes Sha256(ByteView bytes);

/// In constant memory. Throws IoError.
Bytes Md5OfFile(std::string_view path);

enum class Direction { Encipher, Decipher };

/// DES in CBC mode with PKCS7 padding. The 8 bytes of the key are also the initialisation vector.
Bytes Des(Direction direction, ByteView input, ByteView key);

/// AES-256 in ECB mode with PKCS7 padding.
Bytes Aes(Direction direction, ByteView input, ByteView key);

/// RSA with PKCS#1 v1.5 padding. The key is XML with the Base64 elements Modulus and Exponent, and for
/// deciphering also P, Q, DP, DQ, InverseQ and D.
Bytes Rsa(Direction direction, ByteView input, std::string_view xmlKey);

/// XXTEA over little-endian words, of which the last holds the plain length. The key is cut, or filled with
/// zeros, to 16 bytes. Nothing enciphers to nothing.
Bytes Xxtea(Direction direction, ByteView input, ByteView key);

/// Ed25519, with keys as PEM text.
Bytes Sign(ByteView message, std::string_view privateKey);
bool IsSigned(ByteView message, ByteView signature, std::string_view publicKey);

}  // namespace Telvar::ciphers
