// RC4 key derivation and transformation, key containers, key generation.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1  // RC4 is only here to read and write CryptoAPI's files
#include "script/ext/capi_crypto.h"

#include <cryptopp/arc4.h>
#include <cryptopp/osrng.h>
#include <cryptopp/sha.h>

#include <vector>

#include "script/ext/capi_key_blob.h"

namespace vx::script {

namespace fs = std::filesystem;

fs::path acquireKeyContainer(const fs::path& programFolder, std::string_view name) {
  std::string safe;
  // Only ASCII letters, digits and "-" are kept, so the container is a single plain folder name. A
  // name with none of these gives "Default".
  for (char c : name)
    if (std::isalnum(uint8_t(c)) || c == '-') safe += c;
  fs::path dir = programFolder / "KeyContainers" / (safe.empty() ? "Default" : safe);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A path that exists but is not a folder counts as failure too.
  if (ec || !fs::is_directory(dir)) throw FileError("キーコンテナを作成できません。");
  // The folder is made owner-only. A failure here is ignored through ec.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return dir;
}

std::string capiRc4Key(std::string_view password) {
  uint8_t digest[CryptoPP::SHA1::DIGESTSIZE];
  CryptoPP::SHA1().CalculateDigest(digest, reinterpret_cast<const uint8_t*>(password.data()),
                                   password.size());
  // The key is the first 16 of SHA-1's 20 digest bytes.
  return std::string(reinterpret_cast<const char*>(digest), 16);
}

void capiRc4Transform(std::string_view password, ByteStream& in, ByteStream& out) {
  std::string key = capiRc4Key(password);
  // One cipher object serves the whole loop, so the key stream runs on across chunk boundaries
  // instead of restarting for each chunk.
  CryptoPP::Weak::ARC4 rc4(reinterpret_cast<const uint8_t*>(key.data()), key.size());
  // Both positions go back to 0, so earlier reads or writes on either stream do not shorten the
  // transform.
  in.setPosition(0);
  out.setPosition(0);
  std::vector<uint8_t> chunk(kRc4ChunkBytes);
  for (size_t n; (n = in.read(chunk.data(), chunk.size())) > 0;) {
    rc4.ProcessString(chunk.data(), n);
    out.write(chunk.data(), n);
  }
}

KeyBlobPair generateCapiKeyPair(unsigned bits) {
  CryptoPP::AutoSeededRandomPool rng;
  CryptoPP::RSA::PrivateKey key;
  key.Initialize(rng, bits, CryptoPP::Integer(65537));  // the exponent CryptoAPI gives its keys
  // The public blob comes from the public half of the same key.
  return {exportPublicKeyBlob(CryptoPP::RSA::PublicKey(key)), exportPrivateKeyBlob(key)};
}

}  // namespace vx::script
