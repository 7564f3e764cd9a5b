// RSA with our key files (rsa_key_file.h). Cipher text is rsa_blocks.h's
// big-endian blocks; the string functions carry it as Base64 text so that
// it survives being kept in a script string or shown.
#include "script/ext/base64.h"
#include "script/ext/register_context.h"
#include "script/ext/rsa_blocks.h"
#include "script/ext/rsa_key_file.h"

namespace vx::script {

using pascal::Call;

namespace {

// Registers RSA key generation and RSA encryption of files, streams and strings for scripts. Every
// call names a key size as a TKeyBit ordinal at index 0 and a key file at index 1. keyBits maps
// the ordinal through kKeyBitSizes; loadKey reads the file, parses it and checks that its modulus
// has exactly that many bits. The file functions gather output in memory before writing it, while
// the stream functions write to the destination stream directly. The string functions return their
// result through a var parameter.
unsigned keyBits(Call& c) {
  int64_t i = c.ordinal(0);
  // The ordinal indexes kKeyBitSizes directly, so TKeyBit's order must match that table; an
  // ordinal outside it raises.
  if (i < 0 || i >= int64_t(std::size(kKeyBitSizes))) raiseScript(kBadParameter);
  return kKeyBitSizes[i];
}

std::string keyFileText(const std::string& name) {
  // A missing or unreadable file, or one over kMaxKeyFileBytes, gives nullopt and an error naming
  // the file.
  std::optional<std::string> text = readSmallFile(osPath(name), kMaxKeyFileBytes);
  if (!text) raiseScript("鍵ファイルを読めません: ", name);
  return *text;
}

// The key of the file, which must be of the size the script names.
template <class Key>
Key loadKey(Call& c, std::optional<Key> (*read)(std::string_view), const char* kind) {
  std::optional<Key> key = read(keyFileText(c.string(1)));
  if (!key) raiseScript(kind, c.string(1));
  // The modulus must have exactly the bit count the script names, not merely fit within it.
  if (key->GetModulus().BitCount() != keyBits(c))
    raiseScript("鍵ファイルの鍵長が KeySize と違います: ", c.string(1));
  return *key;
}

CryptoPP::RSA::PublicKey publicKey(Call& c) {
  return loadKey<CryptoPP::RSA::PublicKey>(c, readPublicKeyFile, "公開鍵ファイルが不正です: ");
}
CryptoPP::RSA::PrivateKey privateKey(Call& c) {
  return loadKey<CryptoPP::RSA::PrivateKey>(c, readPrivateKeyFile, "秘密鍵ファイルが不正です: ");
}

void encryptWith(Call& c, ByteStream& in, ByteStream& out) {
  rsaEncryptBlocks(publicKey(c), in, out, BlockOrder::BigEndian);
}

void decryptWith(Call& c, ByteStream& in, ByteStream& out) {
  // The key is loaded outside the try, so its errors keep their own messages; only an RsaError
  // from the blocks is rewrapped.
  CryptoPP::RSA::PrivateKey key = privateKey(c);
  try {
    rsaDecryptBlocks(key, in, out, BlockOrder::BigEndian);
  } catch (const RsaError& e) {
    raiseScript(e.what());
  }
}

void writeKeyFile(const std::string& name, const std::string& text, bool secret) {
  try {
    // secret is true only for the private key file.
    writeWholeFile(osPath(name), text, secret);
  } catch (const FileError& e) {
    throw pascal::ScriptException(e.what());
  }
}

void requireNames(std::initializer_list<std::string> names) {
  for (const std::string& n : names)
    if (blank(n)) raiseScript(kBadFileName);
}

using Transform = void (*)(Call&, ByteStream&, ByteStream&);

void addFileFunction(pascal::Engine& e, const char* decl, Transform t) {
  e.addFunction(decl, [t](Call& c) {
    // The key, source and destination names must all be non-blank, else kBadFileName is raised.
    requireNames({c.string(1), c.string(2), c.string(3)});
    try {
      FileStream in(osPath(c.string(2)), FileStream::Mode::Read);
      MemoryStream result;  // nothing reaches the file unless all of it worked
      t(c, in, result);
      writeWholeFile(osPath(c.string(3)), result.bytes());
    } catch (const FileError& err) {
      throw pascal::ScriptException(err.what());
    }
    c.returnOrdinal(true);
  });
}

void addStreamFunction(pascal::Engine& e, const char* decl, Transform t) {
  e.addFunction(decl, [t](Call& c) {
    auto src = streamArg(c, 2), dst = streamArg(c, 3);
    // Only the key name is checked here, with kBadParameter; output goes straight to dst without
    // the buffering the file functions use.
    if (blank(c.string(1)) || !src || !dst) raiseScript(kBadParameter);
    t(c, *src, *dst);
    c.returnOrdinal(true);
  });
}

}  // namespace

void registerRsaFunctions(pascal::Engine& e, ExtHost&) {
  e.addType("TKeyBit", "(ks128bit, ks256bit, ks512bit, ks768bit, ks1024bit);");
  e.addFunction(
      "function RSAGenKeyPair(KeySize: TKeyBit; PublicKeyFile, PrivateKeyFile: String): Boolean;",
      [](Call& c) {
        requireNames({c.string(1), c.string(2)});
        CryptoPP::RSA::PrivateKey key = generateRsaKey(keyBits(c));
        // The private key file is written first; if that throws, no public key file is written.
        writeKeyFile(c.string(2), privateKeyFileText(key), true);
        writeKeyFile(c.string(1), publicKeyFileText(key), false);
        c.returnOrdinal(true);
      });
  addFileFunction(e,
                  "function RSAEncryptFile(KeySize: TKeyBit; PublicKeyFile, SourceFile, DestFile: "
                  "String): Boolean;",
                  encryptWith);
  addFileFunction(e,
                  "function RSADecryptFile(KeySize: TKeyBit; PrivateKeyFile, SourceFile, DestFile: "
                  "String): Boolean;",
                  decryptWith);
  addStreamFunction(e,
                    "function RSAEncryptStream(KeySize: TKeyBit; PublicKeyFile: String; "
                    "SourceStream, DestStream: TStream): Boolean;",
                    encryptWith);
  addStreamFunction(e,
                    "function RSADecryptStream(KeySize: TKeyBit; PrivateKeyFile: String; "
                    "SourceStream, DestStream: TStream): Boolean;",
                    decryptWith);
  e.addFunction(
      "function RSAEncryptString(KeySize: TKeyBit; PublicKeyFile: String; var SourceStr: String; "
      "var DestStr: String): Boolean;",
      [](Call& c) {
        // SourceStr must hold at least one byte; its raw bytes are encrypted and the cipher text
        // is set as Base64.
        if (blank(c.string(1)) || c.string(2).empty()) raiseScript(kBadParameter);
        MemoryStream in(c.string(2)), out;
        encryptWith(c, in, out);
        c.setString(3, base64Encode(out.bytes()));
        c.returnOrdinal(true);
      });
  e.addFunction(
      "function RSADecryptString(KeySize: TKeyBit; PrivateKeyFile: String; var SourceStr: String; "
      "var DestStr: String): Boolean;",
      [](Call& c) {
        if (blank(c.string(1)) || c.string(2).empty()) raiseScript(kBadParameter);
        // The source is Base64-decoded before decryption, and the plain text is set as raw bytes.
        MemoryStream in(base64Decode(c.string(2))), out;
        decryptWith(c, in, out);
        c.setString(3, out.bytes());
        c.returnOrdinal(true);
      });
}

}  // namespace vx::script
