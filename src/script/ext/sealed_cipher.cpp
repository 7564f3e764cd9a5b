// Sealing and opening our cipher text.
#include "script/ext/sealed_cipher.h"

#include <cryptopp/blake2.h>
#include <cryptopp/misc.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>

#include <cstring>
#include <vector>

namespace vx::script {

namespace {

constexpr char kMagic[4] = {'V', 'X', 'C', '1'};
constexpr size_t kSaltBytes = 16;
constexpr size_t kTagBytes = 32;
constexpr size_t kMacKeyBytes = 32;
constexpr size_t kChunk = 1 << 20;
// Bounds what a damaged header can ask of PBKDF2.
constexpr uint32_t kMaxIterations = 200'000;

const char* const kDamaged = "パスワードが違うか、暗号文が壊れています。";
const char* const kNotOurs = "暗号文の形式が不正です。";
const char* const kOtherCipher = "暗号化に使われたアルゴリズムと違います。";

struct Keys {
  std::unique_ptr<CryptoPP::BlockCipher> cipher;
  CryptoPP::BLAKE2b mac;
  Keys(const CipherInfo& c, const CryptoPP::SecByteBlock& derived)
      : cipher(c.make(derived.data(), c.keyBytes)),
        mac(derived.data() + c.keyBytes, kMacKeyBytes, nullptr, 0, nullptr, 0, false, kTagBytes) {}
};

CryptoPP::SecByteBlock deriveKeys(const CipherInfo& c, const HashInfo& h, std::string_view password,
                                  std::string_view salt, unsigned iterations) {
  CryptoPP::SecByteBlock derived(c.keyBytes + kMacKeyBytes);
  h.derive(password, salt, iterations, derived.data(), derived.size());
  return derived;
}

// Runs CTR over `count` input bytes, macing the cipher text side.
void transform(CryptoPP::BlockCipher& cipher, std::string_view iv, CryptoPP::BLAKE2b& mac,
               bool macAfter, ByteStream& in, int64_t count, ByteStream& out) {
  CryptoPP::CTR_Mode_ExternalCipher::Encryption ctr(cipher,
                                                    reinterpret_cast<const uint8_t*>(iv.data()));
  std::vector<uint8_t> buf(kChunk);
  while (count > 0) {
    size_t n = in.read(buf.data(), size_t(std::min<int64_t>(count, int64_t(kChunk))));
    if (n == 0) throw SealedError(kDamaged);
    if (!macAfter) mac.Update(buf.data(), n);
    ctr.ProcessData(buf.data(), buf.data(), n);
    if (macAfter) mac.Update(buf.data(), n);
    out.write(buf.data(), n);
    count -= int64_t(n);
  }
}

}  // namespace

void sealStream(const CipherInfo& cipher, const HashInfo& hash, std::string_view password,
                ByteStream& in, int64_t count, ByteStream& out) {
  CryptoPP::AutoSeededRandomPool rng;
  std::string salt(kSaltBytes, '\0'), iv(cipher.blockBytes, '\0');
  rng.GenerateBlock(reinterpret_cast<uint8_t*>(salt.data()), salt.size());
  rng.GenerateBlock(reinterpret_cast<uint8_t*>(iv.data()), iv.size());

  std::string header(kMagic, 4);
  header += char(std::strlen(hash.name));
  header += hash.name;
  header += char(std::strlen(cipher.name));
  header += cipher.name;
  header += char(salt.size());
  header += salt;
  header += char(iv.size());
  header += iv;
  for (int i = 0; i < 4; ++i) header += char(uint8_t(kSealedIterations >> (8 * i)));

  CryptoPP::SecByteBlock derived = deriveKeys(cipher, hash, password, salt, kSealedIterations);
  Keys k(cipher, derived);
  k.mac.Update(reinterpret_cast<const uint8_t*>(header.data()), header.size());
  out.write(header);
  transform(*k.cipher, iv, k.mac, true, in, count, out);
  uint8_t tag[kTagBytes];
  k.mac.Final(tag);
  out.write(tag, kTagBytes);
}

void openStream(const CipherInfo& cipher, std::string_view password, ByteStream& in, int64_t count,
                ByteStream& out) {
  std::string header;
  auto take = [&](size_t n) {
    size_t had = header.size();
    if (count < int64_t(had + n + kTagBytes)) throw SealedError(kNotOurs);
    header.resize(had + n);
    if (in.read(header.data() + had, n) != n) throw SealedError(kNotOurs);
    return std::string_view(header).substr(had);
  };
  if (take(4) != std::string_view(kMagic, 4)) throw SealedError(kNotOurs);
  const HashInfo* hash = findHash(take(uint8_t(take(1)[0])));
  if (!hash) throw SealedError(kNotOurs);
  if (!sameName(take(uint8_t(take(1)[0])), cipher.name)) throw SealedError(kOtherCipher);
  size_t at = header.size();
  take(1 + kSaltBytes + 1 + cipher.blockBytes + 4);
  const size_t headerBytes = header.size();
  if (uint8_t(header[at]) != kSaltBytes) throw SealedError(kNotOurs);
  std::string salt = header.substr(at + 1, kSaltBytes);
  at += 1 + kSaltBytes;
  if (uint8_t(header[at]) != cipher.blockBytes) throw SealedError(kDamaged);
  std::string iv = header.substr(at + 1, cipher.blockBytes);
  uint32_t iterations = 0;
  for (int i = 3; i >= 0; --i)
    iterations = iterations << 8 | uint8_t(header[headerBytes - 4 + size_t(i)]);
  if (iterations == 0 || iterations > kMaxIterations) throw SealedError(kDamaged);

  CryptoPP::SecByteBlock derived = deriveKeys(cipher, *hash, password, salt, iterations);
  Keys k(cipher, derived);
  k.mac.Update(reinterpret_cast<const uint8_t*>(header.data()), header.size());
  transform(*k.cipher, iv, k.mac, false, in, count - int64_t(headerBytes + kTagBytes), out);
  uint8_t tag[kTagBytes], expected[kTagBytes];
  if (in.read(tag, kTagBytes) != kTagBytes) throw SealedError(kDamaged);
  k.mac.Final(expected);
  if (!CryptoPP::VerifyBufsEqual(tag, expected, kTagBytes)) throw SealedError(kDamaged);
}

}  // namespace vx::script
