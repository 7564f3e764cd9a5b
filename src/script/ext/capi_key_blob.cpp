// Reading and writing CryptoAPI RSA key blobs.
#include "script/ext/capi_key_blob.h"

#include <cryptopp/osrng.h>

namespace vx::script {

namespace {

using CryptoPP::Integer;

constexpr uint8_t kPublicBlob = 0x06, kPrivateBlob = 0x07, kBlobVersion = 0x02;
constexpr uint32_t kCalgRsaKeyx = 0x0000A400, kCalgRsaSign = 0x00002400;
constexpr uint32_t kMagicPublic = 0x31415352, kMagicPrivate = 0x32415352;  // "RSA1", "RSA2"
// The 8-byte BLOBHEADER is followed by the 12-byte RSAPUBKEY.
constexpr size_t kHeaderBytes = 8 + 12;

void putU32(std::string& out, uint32_t v) {
  // Writes least significant byte first; 0x0000A400 becomes 00 A4 00 00.
  for (int i = 0; i < 4; ++i) out += char(uint8_t(v >> (8 * i)));
}

uint32_t getU32(std::string_view s, size_t at) {
  uint32_t v = 0;
  // Builds the value from the highest address down, which undoes putU32.
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(s[at + size_t(i)]);
  return v;
}

void putNumber(std::string& out, const Integer& n, size_t bytes) {
  std::string be(bytes, '\0');
  // Encode writes big-endian, left-padded with zeros to `bytes`. The copy is appended reversed to
  // give the blob's little-endian order.
  n.Encode(reinterpret_cast<uint8_t*>(be.data()), bytes);
  out.append(be.rbegin(), be.rend());
}

Integer getNumber(std::string_view s, size_t at, size_t bytes) {
  std::string be(s.substr(at, bytes));
  std::reverse(be.begin(), be.end());
  return Integer(reinterpret_cast<const uint8_t*>(be.data()), be.size());
}

std::string header(uint8_t type, uint32_t magic, unsigned bits, const Integer& e) {
  std::string out;
  out += char(type);
  out += char(kBlobVersion);
  out += std::string(2, '\0');
  putU32(out, kCalgRsaKeyx);
  putU32(out, magic);
  putU32(out, bits);
  // The exponent has to fit 32 bits; 65537 does.
  putU32(out, uint32_t(e.ConvertToLong()));
  return out;
}

}  // namespace

std::string exportPublicKeyBlob(const CryptoPP::RSA::PublicKey& key) {
  // The field sizes follow from the modulus's bit count. A 1024-bit key gives a 128-byte modulus
  // and 64-byte half-size fields.
  unsigned bits = key.GetModulus().BitCount();
  std::string out = header(kPublicBlob, kMagicPublic, bits, key.GetPublicExponent());
  putNumber(out, key.GetModulus(), bits / 8);
  return out;
}

std::string exportPrivateKeyBlob(const CryptoPP::RSA::PrivateKey& key) {
  unsigned bits = key.GetModulus().BitCount();
  std::string out = header(kPrivateBlob, kMagicPrivate, bits, key.GetPublicExponent());
  putNumber(out, key.GetModulus(), bits / 8);
  // The order matches the blob layout: p, q, d mod (p-1), d mod (q-1), q^-1 mod p.
  for (const Integer* n :
       {&key.GetPrime1(), &key.GetPrime2(), &key.GetModPrime1PrivateExponent(),
        &key.GetModPrime2PrivateExponent(), &key.GetMultiplicativeInverseOfPrime2ModPrime1()})
    putNumber(out, *n, bits / 16);
  putNumber(out, key.GetPrivateExponent(), bits / 8);
  return out;
}

std::optional<ImportedKey> importKeyBlob(std::string_view blob) {
  if (blob.size() < kHeaderBytes) return std::nullopt;
  const uint8_t type = uint8_t(blob[0]);
  const uint32_t alg = getU32(blob, 4), magic = getU32(blob, 8), bits = getU32(blob, 12),
                 e = getU32(blob, 16);
  const bool isPrivate = type == kPrivateBlob;
  // Requiring bits to be a multiple of 16 keeps every half-size field a whole number of bytes. The
  // exponent must be odd and at least 3.
  if ((type != kPublicBlob && !isPrivate) || uint8_t(blob[1]) != kBlobVersion ||
      (alg != kCalgRsaKeyx && alg != kCalgRsaSign) ||
      magic != (isPrivate ? kMagicPrivate : kMagicPublic) || bits < 64 || bits > kMaxRsaBits ||
      bits % 16 != 0 || e < 3 || e % 2 == 0)
    return std::nullopt;
  const size_t full = bits / 8, half = bits / 16;
  // Every field must be present before any is read. A 1024-bit private blob needs 20 + 128 + 5*64
  // + 128 = 596 bytes. Extra bytes after that are ignored.
  if (blob.size() < kHeaderBytes + full + (isPrivate ? 5 * half + full : 0)) return std::nullopt;

  ImportedKey key;
  key.bits = bits;
  Integer n = getNumber(blob, kHeaderBytes, full);
  // The modulus must use exactly bitlen bits and be odd, so zero-padded or even values are
  // refused.
  if (n.BitCount() != bits || n.IsEven()) return std::nullopt;
  key.publicKey.Initialize(n, Integer(e));
  if (isPrivate) {
    size_t at = kHeaderBytes + full;
    Integer parts[5];
    for (Integer& p : parts) {
      // The five half-size fields are read in file order: p, q, the two CRT exponents, then the
      // coefficient.
      p = getNumber(blob, at, half);
      at += half;
    }
    Integer d = getNumber(blob, at, full);
    CryptoPP::RSA::PrivateKey priv;
    priv.Initialize(n, Integer(e), d, parts[0], parts[1], parts[2], parts[3], parts[4]);
    // A damaged private part must be refused here, not met as a wrong
    // result (or a fault) in the middle of a decryption.
    CryptoPP::AutoSeededRandomPool rng;
    // p*q must equal the modulus. Validate at level 1 then checks the rest of the key.
    if (parts[0] * parts[1] != n || !priv.Validate(rng, 1)) return std::nullopt;
    key.privateKey = std::move(priv);
  }
  return key;
}

}  // namespace vx::script
