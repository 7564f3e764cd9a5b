// The CryptoAPI-compatible functions (capi_crypto.h): RC4 with a password,
// RSA key pairs exported as key blobs, and stream encryption with them. As
// on Windows, a failure shows its message and the function returns False.
#include "script/ext/capi_crypto.h"
#include "script/ext/capi_key_blob.h"
#include "script/ext/register_context.h"
#include "script/ext/rsa_blocks.h"
#include "script/ext/wmi_provider.h"

namespace vx::script {

using pascal::Call;

namespace {

// Shows the message as CP932 and returns False, so a caller can return the failure in one step.
bool failWith(ExtHost& host, std::string_view utf8Message) {
  host.showMessage(cp932(utf8Message));
  return false;
}

// The provider's context: the key container named by the machine's UUID.
bool acquireContext(ExtHost& host) {
  // Queries the default namespace. When several objects carry a UUID, the last one wins; a missing
  // or null UUID leaves it empty.
  std::string uuid;
  for (const WmiObject& o : wmiQuery("", "SELECT * FROM Win32_ComputerSystemProduct"))
    if (const auto* v = o.find("UUID")) uuid = v->value_or("");
  try {
    acquireKeyContainer(host.programFolder(), uuid);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

// nullopt when the read yields nothing; otherwise whatever importKeyBlob makes of the bytes.
std::optional<ImportedKey> readKeyFile(const std::string& name) {
  std::optional<std::string> blob = readSmallFile(osPath(name), kMaxKeyFileBytes);
  return blob ? importKeyBlob(*blob) : std::nullopt;
}

bool writeBlob(const std::string& name, const std::string& blob, bool secret) {
  try {
    // The secret flag is passed only for the private-key blob.
    writeWholeFile(osPath(name), blob, secret);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void registerRc4(pascal::Engine& e, ExtHost& host) {
  for (const char* decl :
       {"function StreamRSA_RC4Encrypt(PassWord: String; SrcStrm, DestStrm: TStream): Boolean;",
        "function StreamRSA_RC4Decrypt(PassWord: String; SrcStrm, DestStrm: TStream): Boolean;"}) {
    // RC4 is its own inverse: both directions are one transformation.
    e.addFunction(decl, [&host](Call& c) {
      auto src = streamArg(c, 1), dst = streamArg(c, 2);
      // A missing stream or no key container returns False without a message. The context is
      // acquired before the password is checked.
      if (!src || !dst || !acquireContext(host)) return c.returnOrdinal(false);
      if (c.string(0).empty()) return c.returnOrdinal(failWith(host, "パスワードが空です。"));
      capiRc4Transform(c.string(0), *src, *dst);
      c.returnOrdinal(true);
    });
  }
}

void registerKeyBlobs(pascal::Engine& e, ExtHost& host) {
  e.addFunction(
      "function GenKeyAndExportToFile(const PublicKeyFile, PrivateKeyFile: String): Boolean;",
      [&host](Call& c) {
        // Whitespace-only file names count as missing.
        if (blank(c.string(0)) || blank(c.string(1)) || !acquireContext(host))
          return c.returnOrdinal(false);
        KeyBlobPair pair = generateCapiKeyPair();
        if (!writeBlob(c.string(0), pair.publicBlob, false) ||
            !writeBlob(c.string(1), pair.privateBlob, true))
          return c.returnOrdinal(failWith(host, "鍵ファイルを書き込めません。"));
        c.returnOrdinal(true);
      });
  e.addFunction(
      "function DecryptStreamByKeyFile(const KeyFile: String; SrcStrm, DestStrm: TStream): "
      "Boolean;",
      [&host](Call& c) {
        // Cleared at the start, so a stop requested during an earlier run cannot cancel this one.
        extState().stopDecrypt = false;
        auto src = streamArg(c, 1), dst = streamArg(c, 2);
        // An empty source returns False before any key file is read.
        if (!src || !dst || src->size() == 0 || !acquireContext(host))
          return c.returnOrdinal(false);
        std::optional<ImportedKey> key = readKeyFile(c.string(0));
        if (!key || !key->privateKey)
          return c.returnOrdinal(failWith(host, "秘密鍵ファイルが不正です。"));
        // Both streams are rewound, so the whole source is processed and the output starts at the
        // beginning.
        src->setPosition(0);
        dst->setPosition(0);
        // Handed to rsaDecryptBlocks. It lets the window process events and then reports False
        // once StopDecryptStreamByKeyFile has set the flag.
        auto proceed = [&host] {
          host.processEvents();
          return !extState().stopDecrypt;
        };
        try {
          // A False from the block loop means the run was stopped, and it is reported as
          // interrupted by the user. An RsaError shows its own message.
          if (!rsaDecryptBlocks(*key->privateKey, *src, *dst, BlockOrder::Reversed, proceed))
            return c.returnOrdinal(failWith(host, "ユーザーにより中断されました。"));
        } catch (const RsaError& err) {
          return c.returnOrdinal(failWith(host, err.what()));
        }
        c.returnOrdinal(true);
      });
  e.addFunction(
      "function EncryptStreamByKeyFile(const KeyFile: String; SrcStrm, DestStrm: TStream): "
      "Boolean;",
      [&host](Call& c) {
        auto src = streamArg(c, 1), dst = streamArg(c, 2);
        if (!src || !dst || src->size() == 0 || !acquireContext(host))
          return c.returnOrdinal(false);
        std::optional<ImportedKey> key = readKeyFile(c.string(0));
        // Unlike decryption, any key file that imports is accepted here, whether or not it holds a
        // private part.
        if (!key) return c.returnOrdinal(failWith(host, "鍵ファイルが不正です。"));
        // A key too small to carry any plain bytes per block returns False without a message.
        if (rsaPlainBlockBytes(key->publicKey) == 0) return c.returnOrdinal(false);
        src->setPosition(0);
        dst->setPosition(0);
        // Uses the same reversed block order as DecryptStreamByKeyFile, so the two functions
        // reverse each other.
        rsaEncryptBlocks(key->publicKey, *src, *dst, BlockOrder::Reversed);
        c.returnOrdinal(true);
      });
  e.addFunction("procedure StopDecryptStreamByKeyFile;",
                [](Call&) { extState().stopDecrypt = true; });
}

}  // namespace

void registerCryptoApiFunctions(pascal::Engine& e, ExtHost& host) {
  // The RC4 declarations are registered before the key-blob ones, and scripts see them in that
  // order.
  registerRc4(e, host);
  registerKeyBlobs(e, host);
}

}  // namespace vx::script
