// RSA keys as the Windows CryptoAPI exports and imports them
// (CryptExportKey / CryptImportKey), so that key files move between this
// program and Windows programs. All numbers are little-endian.
//
//   BLOBHEADER  bType      1   0x06 PUBLICKEYBLOB, 0x07 PRIVATEKEYBLOB
//               bVersion   1   0x02
//               reserved   2   0
//               aiKeyAlg   4   0x0000A400 CALG_RSA_KEYX (0x00002400 CALG_RSA_SIGN accepted)
//   RSAPUBKEY   magic      4   "RSA1" public, "RSA2" private
//               bitlen     4   modulus size in bits
//               pubexp     4   public exponent
//   modulus          bitlen/8
//   -- private blobs go on --
//   prime1           bitlen/16   p
//   prime2           bitlen/16   q
//   exponent1        bitlen/16   d mod (p-1)
//   exponent2        bitlen/16   d mod (q-1)
//   coefficient      bitlen/16   q^-1 mod p
//   privateExponent  bitlen/8    d
#pragma once

#include <cryptopp/rsa.h>

#include <optional>
#include <string>
#include <string_view>

namespace vx::script {

// The largest modulus we read; bounds the work a damaged file can cause.
inline constexpr unsigned kMaxRsaBits = 16384;

std::string exportPublicKeyBlob(const CryptoPP::RSA::PublicKey& key);
std::string exportPrivateKeyBlob(const CryptoPP::RSA::PrivateKey& key);

// A key read from a blob: the private part only from a private blob.
struct ImportedKey {
  CryptoPP::RSA::PublicKey publicKey;
  std::optional<CryptoPP::RSA::PrivateKey> privateKey;
  unsigned bits = 0;
};
// nullopt for anything that is not a well-formed, consistent RSA key blob.
std::optional<ImportedKey> importKeyBlob(std::string_view blob);

}  // namespace vx::script
