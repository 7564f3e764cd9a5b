// The hash algorithm table.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1  // MD5 stays available for checking old digests
#include "script/ext/hash_catalog.h"

#include <cryptopp/blake2.h>
#include <cryptopp/md5.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/ripemd.h>
#include <cryptopp/sha.h>
#include <cryptopp/sha3.h>
#include <cryptopp/sm3.h>
#include <cryptopp/tiger.h>
#include <cryptopp/whrlpool.h>

#include <algorithm>

#include "script/ext/byte_stream.h"

namespace vx::script {

namespace {

// The lambdas capture nothing, so they convert to HashInfo's plain function pointers. make builds
// a new H on each call, and derive runs PBKDF2 over HMAC-H with the given salt and iteration
// count.
template <class H>
HashInfo entry(const char* name, const char* description) {
  return HashInfo{name, description,
                  [] { return std::unique_ptr<CryptoPP::HashTransformation>(new H); },
                  [](std::string_view password, std::string_view salt, unsigned iterations,
                     uint8_t* out, size_t outLen) {
                    CryptoPP::PKCS5_PBKDF2_HMAC<H> kdf;
                    kdf.DeriveKey(out, outLen, 0, reinterpret_cast<const uint8_t*>(password.data()),
                                  password.size(), reinterpret_cast<const uint8_t*>(salt.data()),
                                  salt.size(), iterations);
                  }};
}

}  // namespace

// The table is built once on first use. findHash returns pointers into it, which stay valid
// because it is never changed.
const std::vector<HashInfo>& hashAlgorithms() {
  // clang-format off
  static const std::vector<HashInfo> table = {
      entry<CryptoPP::Weak::MD5>("THash_MD5", "Message Digest 5 (weak, for checking old digests)"),
      entry<CryptoPP::SHA1>("THash_SHA1", "Secure Hash Algorithm 1"),
      entry<CryptoPP::SHA224>("THash_SHA224", "Secure Hash Algorithm 2"),
      entry<CryptoPP::SHA256>("THash_SHA256", "Secure Hash Algorithm 2"),
      entry<CryptoPP::SHA384>("THash_SHA384", "Secure Hash Algorithm 2"),
      entry<CryptoPP::SHA512>("THash_SHA512", "Secure Hash Algorithm 2"),
      entry<CryptoPP::SHA3_256>("THash_SHA3_256", "Secure Hash Algorithm 3"),
      entry<CryptoPP::SHA3_512>("THash_SHA3_512", "Secure Hash Algorithm 3"),
      entry<CryptoPP::RIPEMD128>("THash_RipeMD128", "RACE Integrity Primitives Evaluation MD"),
      entry<CryptoPP::RIPEMD160>("THash_RipeMD160", "RACE Integrity Primitives Evaluation MD"),
      entry<CryptoPP::RIPEMD256>("THash_RipeMD256", "RACE Integrity Primitives Evaluation MD"),
      entry<CryptoPP::RIPEMD320>("THash_RipeMD320", "RACE Integrity Primitives Evaluation MD"),
      entry<CryptoPP::Tiger>("THash_Tiger", "Tiger"),
      entry<CryptoPP::Whirlpool>("THash_Whirlpool", "Whirlpool"),
      entry<CryptoPP::BLAKE2b>("THash_BLAKE2b", "BLAKE2b"),
      entry<CryptoPP::BLAKE2s>("THash_BLAKE2s", "BLAKE2s"),
      entry<CryptoPP::SM3>("THash_SM3", "ShangMi 3"),
  };
  // clang-format on
  return table;
}

bool sameName(std::string_view a, std::string_view b) {
  // The four-iterator std::equal also requires equal lengths. Casting to uint8_t keeps negative
  // chars out of tolower. For example, "thash_sha256" matches "THash_SHA256".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
  });
}

const HashInfo* findHash(std::string_view name) { return findNamed(hashAlgorithms(), name); }

// Reads in 1 MiB chunks, so 2.5 MiB is read as 1, 1 and 0.5 MiB. A read of zero ends early, so
// asking for more than remains hashes only what is there. A count of zero or less gives the digest
// of empty input.
std::string hashStream(const HashInfo& hash, ByteStream& in, int64_t count) {
  auto h = hash.make();
  std::string buf(1 << 20, '\0');
  while (count > 0) {
    size_t n = in.read(buf.data(), size_t(std::min<int64_t>(count, int64_t(buf.size()))));
    if (n == 0) break;
    h->Update(reinterpret_cast<const uint8_t*>(buf.data()), n);
    count -= int64_t(n);
  }
  std::string digest(h->DigestSize(), '\0');
  h->Final(reinterpret_cast<uint8_t*>(digest.data()));
  return digest;
}

std::string hashBytes(const HashInfo& hash, std::string_view bytes) {
  auto h = hash.make();
  std::string digest(h->DigestSize(), '\0');
  h->CalculateDigest(reinterpret_cast<uint8_t*>(digest.data()),
                     reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return digest;
}

// Two uppercase digits per byte, high nibble first: 0x3A becomes "3A".
std::string hexUpper(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace vx::script
