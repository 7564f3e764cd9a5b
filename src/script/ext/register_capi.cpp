// The CryptoAPI-compatible functions: RC4 with a password, RSA with key blobs.
#include "script/ext/register_pending.h"

namespace vx::script {

void registerCryptoApiFunctions(pascal::Engine& e, ExtHost&) {
  addPending(e, {
      "function StreamRSA_RC4Encrypt(PassWord: String; SrcStrm, DestStrm: TStream): Boolean;",
      "function StreamRSA_RC4Decrypt(PassWord: String; SrcStrm, DestStrm: TStream): Boolean;",
      "function GenKeyAndExportToFile(const PublicKeyFile, PrivateKeyFile: String): Boolean;",
      "function DecryptStreamByKeyFile(const KeyFile: String; SrcStrm, DestStrm: TStream): Boolean;",
      "function EncryptStreamByKeyFile(const KeyFile: String; SrcStrm, DestStrm: TStream): Boolean;",
      "procedure StopDecryptStreamByKeyFile;",
  });
}

}  // namespace vx::script
