// What the CryptoAPI functions of scripts do, as the Windows "Microsoft
// Enhanced Cryptographic Provider" does it, so that their outputs are
// interchangeable with files made on Windows:
//
// - RC4 with a password: the key is CryptDeriveKey(CALG_RC4, 128 bits) of a
//   SHA-1 hash of the password bytes, which for a key no longer than the
//   hash is its first 16 bytes; no salt. One key stream runs over the whole
//   source, read in chunks of kRc4ChunkBytes.
// - RSA with key blobs: 1024-bit key-exchange pairs exported as
//   capi_key_blob.h describes; encryption as rsa_blocks.h with reversed
//   cipher blocks.
//
// The key container of the provider becomes a folder of ours, KeyContainers/
// <name> in the program folder (name: the machine's UUID, or "Default").
// Nothing secret is kept there: the functions hand every key to the script's
// files and never read one back from the container.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "script/ext/byte_stream.h"

namespace vx::script {

inline constexpr size_t kRc4ChunkBytes = 524288;
inline constexpr unsigned kCapiRsaBits = 1024;

// Creates the container folder (owner-only) when missing; its path.
// Throws FileError when it cannot be created.
std::filesystem::path acquireKeyContainer(const std::filesystem::path& programFolder,
                                          std::string_view name);

// The 16-byte RC4 key CryptDeriveKey makes from the password.
std::string capiRc4Key(std::string_view password);
// RC4 from the input's start to its end, written at the output's start.
void capiRc4Transform(std::string_view password, ByteStream& in, ByteStream& out);

// A new exportable key pair as a public and a private key blob.
struct KeyBlobPair {
  std::string publicBlob, privateBlob;
};
KeyBlobPair generateCapiKeyPair(unsigned bits = kCapiRsaBits);

}  // namespace vx::script
