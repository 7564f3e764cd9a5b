// Any bytes as our cipher text: opening either fails with SealedError or
// succeeds; nothing else may happen.
#include <cstdint>

#include "script/ext/sealed_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::script;
  MemoryStream in(std::string(reinterpret_cast<const char*>(data), size)), out;
  try {
    openStream(*findCipher("TCipher_Blowfish"), "pw", in, in.size(), out);
  } catch (const SealedError&) {
  }
  return 0;
}
