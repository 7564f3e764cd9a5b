// Any text as one of our RSA key files, read as a public and a private key.
#include <cstdint>
#include <cstdlib>

#include "script/ext/rsa_key_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto priv = vx::script::readPrivateKeyFile(text)) {
    if (!vx::script::readPrivateKeyFile(vx::script::privateKeyFileText(*priv))) std::abort();
  }
  (void)vx::script::readPublicKeyFile(text);
  return 0;
}
