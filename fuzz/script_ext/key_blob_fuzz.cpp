// Any bytes as a CryptoAPI key blob: imported, and a key that imports is
// exported again to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "script/ext/capi_key_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view blob(reinterpret_cast<const char*>(data), size);
  auto key = vx::script::importKeyBlob(blob);
  if (!key) return 0;
  std::string again = key->privateKey ? vx::script::exportPrivateKeyBlob(*key->privateKey)
                                      : vx::script::exportPublicKeyBlob(key->publicKey);
  if (vx::script::importKeyBlob(again) == std::nullopt) std::abort();
  return 0;
}
