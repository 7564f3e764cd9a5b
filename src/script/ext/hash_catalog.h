// The hash algorithms scripts name ("THash_SHA256", ...), on Crypto++: each
// with its description, a factory, and PBKDF2 over its HMAC for turning a
// password into key bytes.
#pragma once

#include <cryptopp/cryptlib.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx::script {

struct HashInfo {
  const char* name;
  const char* description;
  std::unique_ptr<CryptoPP::HashTransformation> (*make)();
  // PBKDF2-HMAC with this hash: `out` is filled with derived bytes.
  void (*derive)(std::string_view password, std::string_view salt, unsigned iterations,
                 uint8_t* out, size_t outLen);
};

const std::vector<HashInfo>& hashAlgorithms();
// Case-insensitive; nullptr when unknown.
const HashInfo* findHash(std::string_view name);

// The digest of everything the stream holds from its position on.
class ByteStream;
std::string hashStream(const HashInfo& hash, ByteStream& in, int64_t count);
std::string hashBytes(const HashInfo& hash, std::string_view bytes);
std::string hexUpper(std::string_view bytes);

bool sameName(std::string_view a, std::string_view b);

// The entry of a table of algorithms with that name (case-insensitive);
// nullptr when there is none.
template <class Info>
const Info* findNamed(const std::vector<Info>& table, std::string_view name) {
  for (const Info& i : table)
    if (sameName(i.name, name)) return &i;
  return nullptr;
}

}  // namespace vx::script
