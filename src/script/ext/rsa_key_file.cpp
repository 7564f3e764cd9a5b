// Writing and reading PEM-armoured PKCS #1 key files.
#include "script/ext/rsa_key_file.h"

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>

#include "script/ext/base64.h"
#include "script/ext/capi_key_blob.h"

namespace vx::script {

namespace {

constexpr std::string_view kPublicLabel = "RSA PUBLIC KEY", kPrivateLabel = "RSA PRIVATE KEY";
constexpr size_t kLineChars = 64;

std::string armour(std::string_view label, const CryptoPP::ByteQueue& der) {
  std::string bytes(der.CurrentSize(), '\0');
  der.Peek(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
  std::string b64 = base64Encode(bytes);
  std::string out = "-----BEGIN " + std::string(label) + "-----\n";
  for (size_t i = 0; i < b64.size(); i += kLineChars) out += b64.substr(i, kLineChars) + "\n";
  return out + "-----END " + std::string(label) + "-----\n";
}

// The DER bytes between the armour lines of that label; nullopt when the
// text has other lines or characters outside Base64.
std::optional<CryptoPP::ByteQueue> unarmour(std::string_view text, std::string_view label) {
  const std::string begin = "-----BEGIN " + std::string(label) + "-----";
  const std::string end = "-----END " + std::string(label) + "-----";
  size_t b = text.find(begin), e = text.find(end);
  if (b != 0 || e == std::string_view::npos || e < begin.size()) return std::nullopt;
  std::string b64;
  for (char c : text.substr(begin.size(), e - begin.size())) {
    if (c == '\r' || c == '\n') continue;
    if (!std::isalnum(uint8_t(c)) && c != '+' && c != '/' && c != '=') return std::nullopt;
    b64 += c;
  }
  if (b64.empty() || b64.size() % 4 != 0) return std::nullopt;
  std::string der = base64Decode(b64);
  CryptoPP::ByteQueue q;
  q.Put(reinterpret_cast<const uint8_t*>(der.data()), der.size());
  return q;
}

bool sensible(const CryptoPP::RSA::PublicKey& k) {
  unsigned bits = k.GetModulus().BitCount();
  return bits >= 64 && bits <= kMaxRsaBits && k.GetModulus().IsOdd() && k.GetPublicExponent() > 1 &&
         k.GetPublicExponent() < k.GetModulus();
}

}  // namespace

CryptoPP::RSA::PrivateKey generateRsaKey(unsigned bits) {
  CryptoPP::AutoSeededRandomPool rng;
  CryptoPP::RSA::PrivateKey key;
  key.Initialize(rng, bits, CryptoPP::Integer(65537));
  return key;
}

std::string publicKeyFileText(const CryptoPP::RSA::PublicKey& key) {
  CryptoPP::ByteQueue der;
  key.DEREncodePublicKey(der);
  return armour(kPublicLabel, der);
}

std::string privateKeyFileText(const CryptoPP::RSA::PrivateKey& key) {
  CryptoPP::ByteQueue der;
  key.DEREncodePrivateKey(der);
  return armour(kPrivateLabel, der);
}

std::optional<CryptoPP::RSA::PublicKey> readPublicKeyFile(std::string_view text) {
  if (auto priv = readPrivateKeyFile(text)) return CryptoPP::RSA::PublicKey(*priv);
  auto der = unarmour(text, kPublicLabel);
  if (!der) return std::nullopt;
  try {
    CryptoPP::RSA::PublicKey key;
    key.BERDecodePublicKey(*der, false, der->CurrentSize());
    if (der->CurrentSize() != 0 || !sensible(key)) return std::nullopt;
    return key;
  } catch (const CryptoPP::Exception&) {
    return std::nullopt;
  }
}

std::optional<CryptoPP::RSA::PrivateKey> readPrivateKeyFile(std::string_view text) {
  auto der = unarmour(text, kPrivateLabel);
  if (!der) return std::nullopt;
  try {
    CryptoPP::RSA::PrivateKey key;
    key.BERDecodePrivateKey(*der, false, der->CurrentSize());
    CryptoPP::AutoSeededRandomPool rng;
    // Level 1 checks p * q = n and the CRT parts, so a damaged key is
    // refused here instead of producing wrong plain text.
    if (der->CurrentSize() != 0 || !sensible(key) || !key.Validate(rng, 1)) return std::nullopt;
    return key;
  } catch (const CryptoPP::Exception&) {
    return std::nullopt;
  }
}

}  // namespace vx::script
