// Our cipher text for EncryptFile, EncryptStream and EncryptString: a named
// block cipher in CTR mode under a key derived from the password, with an
// authentication tag, so that a wrong password or a damaged text is reported
// instead of decrypting to garbage.
//
//   size  field
//   4     magic "VXC1"
//   1     length H of the hash name
//   H     name of the key-derivation hash, ASCII ("THash_RipeMD256")
//   1     length C of the cipher name
//   C     name of the cipher, ASCII ("TCipher_Blowfish")
//   1     salt length S (16)
//   S     random salt
//   1     IV length B (the cipher's block size)
//   B     random initial counter block
//   4     PBKDF2 iteration count, little-endian
//   n     cipher text, as long as the plain text
//   32    tag: keyed BLAKE2b-256 over every byte before it
//
// PBKDF2-HMAC over the hash turns password and salt into the cipher key
// (CipherInfo::keyBytes) followed by the 32-byte MAC key. The hash is named
// in the header so that choosing another hash later (any CalcHash call
// does) does not lock out earlier cipher texts. The cipher is named too:
// ciphers with equal key and block sizes derive the same keys, so without
// it a text sealed with one would open as garbage with the other.
// Encrypt-then-MAC: the tag covers header and cipher text.
#pragma once

#include <stdexcept>
#include <string_view>

#include "script/ext/byte_stream.h"
#include "script/ext/cipher_catalog.h"
#include "script/ext/hash_catalog.h"

namespace vx::script {

inline constexpr unsigned kSealedIterations = 10000;

// A cipher text that is not ours, was damaged, or was sealed with another
// password or algorithm.
struct SealedError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Encrypts `count` bytes from the input's position into `out`.
void sealStream(const CipherInfo& cipher, const HashInfo& hash, std::string_view password,
                ByteStream& in, int64_t count, ByteStream& out);
// Checks and decrypts `count` bytes of cipher text. Plain text is written to
// `out` as it is produced, so callers give a sink they discard on
// SealedError (a memory stream or an uncommitted AtomicFileWriter).
void openStream(const CipherInfo& cipher, std::string_view password, ByteStream& in, int64_t count,
                ByteStream& out);

}  // namespace vx::script
