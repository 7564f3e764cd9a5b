// What the registration files of the extension library share: the
// process-wide state, Japanese messages as CP932, argument checks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pascal/pascal.h"
#include "script/ext/byte_stream.h"
#include "script/ext/ext_host.h"

namespace vx::script {

// State that lives as long as the process, as the data module's did: the
// chosen hash and cipher (also kept in a file in the program folder) and
// the stop request of DecryptStreamByKeyFile.
struct ExtState {
  std::string hash = "THash_RipeMD256";
  std::string cipher = "TCipher_Blowfish";
  std::optional<std::filesystem::path> loadedFrom;  // the program folder the choice was read from
  bool stopDecrypt = false;
};
ExtState& extState();

// A UTF-8 literal of this source as the CP932 bytes scripts hold.
std::string cp932(std::string_view utf8);
// Raises a script exception with a Japanese message, followed by a detail
// that is already CP932 (a name the script gave).
[[noreturn]] void raiseScript(std::string_view utf8Message, std::string_view cp932Detail = {});
inline constexpr const char* kBadParameter = "パラメータが不正です。";
inline constexpr const char* kBadFileName = "ファイル名が不正です。";
// Key files and blobs are a few KiB; anything much larger is not one.
inline constexpr uintmax_t kMaxKeyFileBytes = 1 << 20;

// Delphi's Trim: blanks and control characters off both ends.
std::string trimmed(std::string_view s);
bool blank(std::string_view s);

// The engine stream behind a TStream argument, seen as a ByteStream;
// nullptr for nil.
std::unique_ptr<ByteStream> streamArg(pascal::Call& c, int i);

using Registrar = void (*)(pascal::Engine& e, ExtHost& host);
void registerIoFunctions(pascal::Engine& e, ExtHost& host);
void registerCryptoApiFunctions(pascal::Engine& e, ExtHost& host);
void registerFileFunctions(pascal::Engine& e, ExtHost& host);
void registerCipherFunctions(pascal::Engine& e, ExtHost& host);
void registerWmiFunctions(pascal::Engine& e, ExtHost& host);
void registerRsaFunctions(pascal::Engine& e, ExtHost& host);
void registerOtherFunctions(pascal::Engine& e, ExtHost& host);

}  // namespace vx::script
