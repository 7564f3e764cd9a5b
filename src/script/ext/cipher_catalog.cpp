// The block cipher table.
#include "script/ext/cipher_catalog.h"

#include <cryptopp/blowfish.h>
#include <cryptopp/camellia.h>
#include <cryptopp/cast.h>
#include <cryptopp/des.h>
#include <cryptopp/gost.h>
#include <cryptopp/idea.h>
#include <cryptopp/mars.h>
#include <cryptopp/rc5.h>
#include <cryptopp/rc6.h>
#include <cryptopp/rijndael.h>
#include <cryptopp/seed.h>
#include <cryptopp/serpent.h>
#include <cryptopp/shacal2.h>
#include <cryptopp/sm4.h>
#include <cryptopp/square.h>
#include <cryptopp/twofish.h>

#include <algorithm>

#include "script/ext/hash_catalog.h"

namespace vx::script {

namespace {

// Ciphers with very long keys (RC5, RC6, MARS) gain nothing past 256 bits
// from a password-derived key.
constexpr size_t kKeyCap = 32;

// Builds one table row from a Crypto++ cipher class C.
template <class C>
CipherInfo entry(const char* name, const char* description) {
  // The key length is C's largest, capped at kKeyCap. A cipher allowing 56 bytes gets 32; one
  // allowing 24 keeps 24.
  return CipherInfo{name, description, std::min<size_t>(C::MAX_KEYLENGTH, kKeyCap), C::BLOCKSIZE,
                    [](const uint8_t* key, size_t keyLen) {
                      auto e = std::make_unique<typename C::Encryption>();
                      // The caller passes keyLen, which must be a length C accepts; keyBytes is
                      // one such length.
                      e->SetKey(key, keyLen);
                      // Each row returns the common BlockCipher base, and only the encryption
                      // direction is built.
                      return std::unique_ptr<CryptoPP::BlockCipher>(std::move(e));
                    }};
}

}  // namespace

// The table is built once, on the first call. Pointers into it, such as those findCipher returns,
// stay valid for the program's run.
const std::vector<CipherInfo>& cipherAlgorithms() {
  // clang-format off
  static const std::vector<CipherInfo> table = {
      entry<CryptoPP::Blowfish>("TCipher_Blowfish", "Blowfish"),
      entry<CryptoPP::Rijndael>("TCipher_Rijndael", "Rijndael (AES)"),
      entry<CryptoPP::Twofish>("TCipher_Twofish", "Twofish"),
      entry<CryptoPP::DES_EDE3>("TCipher_3DES", "Triple DES"),
      entry<CryptoPP::CAST128>("TCipher_Cast128", "CAST-128"),
      entry<CryptoPP::CAST256>("TCipher_Cast256", "CAST-256"),
      entry<CryptoPP::Serpent>("TCipher_Serpent", "Serpent"),
      entry<CryptoPP::MARS>("TCipher_Mars", "MARS"),
      entry<CryptoPP::RC5>("TCipher_RC5", "RC5"),
      entry<CryptoPP::RC6>("TCipher_RC6", "RC6"),
      entry<CryptoPP::IDEA>("TCipher_IDEA", "International Data Encryption Algorithm"),
      entry<CryptoPP::Camellia>("TCipher_Camellia", "Camellia"),
      entry<CryptoPP::SEED>("TCipher_SEED", "SEED"),
      entry<CryptoPP::SM4>("TCipher_SM4", "ShangMi 4"),
      entry<CryptoPP::Square>("TCipher_Square", "Square"),
      entry<CryptoPP::GOST>("TCipher_Gost", "GOST 28147-89"),
      entry<CryptoPP::SHACAL2>("TCipher_Shacal2", "SHACAL-2"),
  };
  // clang-format on
  return table;
}

// findNamed is shared with the hash catalog and gives nullptr when no row matches.
const CipherInfo* findCipher(std::string_view name) { return findNamed(cipherAlgorithms(), name); }

}  // namespace vx::script
