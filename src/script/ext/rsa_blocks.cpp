// Block-wise RSA with PKCS #1 v1.5.
#include "script/ext/rsa_blocks.h"

#include <cryptopp/osrng.h>

#include <algorithm>

namespace vx::script {

namespace {

// How often a long decryption lets the caller look at a stop request.
constexpr int64_t kBlocksPerCheck = 100;

size_t modulusBytes(const CryptoPP::RSA::PublicKey& key) { return key.GetModulus().ByteCount(); }

}  // namespace

size_t rsaPlainBlockBytes(const CryptoPP::RSA::PublicKey& key) {
  size_t k = modulusBytes(key);
  return k > 11 ? k - 11 : 0;
}

void rsaEncryptBlocks(const CryptoPP::RSA::PublicKey& key, ByteStream& in, ByteStream& out,
                      BlockOrder order) {
  const size_t m = rsaPlainBlockBytes(key);
  if (m == 0) throw RsaError("鍵が小さすぎます。");
  CryptoPP::RSAES_PKCS1v15_Encryptor enc(key);
  CryptoPP::AutoSeededRandomPool rng;
  std::string plain(m, '\0'), block(enc.FixedCiphertextLength(), '\0');
  for (size_t n; (n = in.read(plain.data(), m)) > 0;) {
    enc.Encrypt(rng, reinterpret_cast<const uint8_t*>(plain.data()), n,
                reinterpret_cast<uint8_t*>(block.data()));
    if (order == BlockOrder::Reversed) std::reverse(block.begin(), block.end());
    out.write(block);
  }
}

bool rsaDecryptBlocks(const CryptoPP::RSA::PrivateKey& key, ByteStream& in, ByteStream& out,
                      BlockOrder order, const std::function<bool()>& proceed) {
  CryptoPP::RSAES_PKCS1v15_Decryptor dec(key);
  CryptoPP::AutoSeededRandomPool rng;
  const size_t k = dec.FixedCiphertextLength();
  std::string block(k, '\0'), plain(dec.FixedMaxPlaintextLength(), '\0');
  int64_t number = 0;
  for (size_t n; (n = in.read(block.data(), k)) > 0;) {
    if (++number % kBlocksPerCheck == 0 && proceed && !proceed()) return false;
    if (n != k) throw RsaError("暗号文の長さが鍵に合いません。");
    if (order == BlockOrder::Reversed) std::reverse(block.begin(), block.end());
    CryptoPP::DecodingResult r;
    try {
      r = dec.Decrypt(rng, reinterpret_cast<const uint8_t*>(block.data()), k,
                      reinterpret_cast<uint8_t*>(plain.data()));
    } catch (const CryptoPP::Exception&) {
      // A block that is no number below the modulus.
    }
    if (!r.isValidCoding)
      throw RsaError("暗号文を復号できません。鍵が違うか、暗号文が壊れています。");
    out.write(plain.data(), r.messageLength);
  }
  return true;
}

}  // namespace vx::script
