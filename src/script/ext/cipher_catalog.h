// The block ciphers scripts name ("TCipher_Blowfish", ...), on Crypto++:
// each with its description, the key length our cipher text uses, and a
// factory for a keyed encryptor.
#pragma once

#include <cryptopp/cryptlib.h>

#include <memory>
#include <string_view>
#include <vector>

namespace vx::script {

struct CipherInfo {
  const char* name;
  const char* description;
  size_t keyBytes;  // the cipher's largest key, capped at 32 bytes where it allows more
  size_t blockBytes;
  std::unique_ptr<CryptoPP::BlockCipher> (*make)(const uint8_t* key, size_t keyLen);
};

const std::vector<CipherInfo>& cipherAlgorithms();
// Case-insensitive; nullptr when unknown.
const CipherInfo* findCipher(std::string_view name);

}  // namespace vx::script
