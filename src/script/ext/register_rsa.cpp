// RSA with our key files.
#include "script/ext/register_pending.h"

namespace vx::script {

void registerRsaFunctions(pascal::Engine& e, ExtHost&) {
  e.addType("TKeyBit", "(ks128bit, ks256bit, ks512bit, ks768bit, ks1024bit);");
  addPending(e, {
      "function RSAGenKeyPair(KeySize: TKeyBit; PublicKeyFile, PrivateKeyFile: String): Boolean;",
      "function RSAEncryptFile(KeySize: TKeyBit; PublicKeyFile, SourceFile, DestFile: String): Boolean;",
      "function RSADecryptFile(KeySize: TKeyBit; PrivateKeyFile, SourceFile, DestFile: String): Boolean;",
      "function RSAEncryptStream(KeySize: TKeyBit; PublicKeyFile: String; SourceStream, DestStream: TStream): Boolean;",
      "function RSADecryptStream(KeySize: TKeyBit; PrivateKeyFile: String; SourceStream, DestStream: TStream): Boolean;",
      "function RSAEncryptString(KeySize: TKeyBit; PublicKeyFile: String; var SourceStr: String; var DestStr: String): Boolean;",
      "function RSADecryptString(KeySize: TKeyBit; PrivateKeyFile: String; var SourceStr: String; var DestStr: String): Boolean;",
  });
}

}  // namespace vx::script
