// The extension library's registration order, and what its files share.
#include "script/ext/ext_library.h"

#include "script/ext/register_context.h"
#include "text/sjis.h"

namespace vx::script {

// The library's shared state lives in one function-local static, built on the first call and
// returned by reference, so every registered function reads and writes the same flags, such as
// stopDecrypt.
ExtState& extState() {
  static ExtState state;
  return state;
}

// Script strings are CP932 bytes, so the UTF-8 message texts written in the source pass through
// here before a script or dialog sees them.
std::string cp932(std::string_view utf8) { return sjis::fromUtf8(utf8); }

// Only the message is converted; the detail is appended unchanged because callers already hold it
// as CP932 bytes, such as a script's own file name.
void raiseScript(std::string_view utf8Message, std::string_view cp932Detail) {
  throw pascal::ScriptException(cp932(utf8Message) + std::string(cp932Detail));
}

// Cuts every byte at or below 0x20 (space and control bytes) from both ends. CP932 trail bytes are
// never that low, so no double-byte character is split. For example, " \tab\r\n" becomes "ab".
std::string trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && uint8_t(s[b]) <= ' ') ++b;
  while (e > b && uint8_t(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Whitespace-only names count as empty, so " " is rejected like "".
bool blank(std::string_view s) { return trimmed(s).empty(); }

// Each registrar adds its declarations to the engine in turn and keeps a reference to the host for
// its functions to use later.
void registerExtensionLibrary(pascal::Engine& engine, ExtHost& host) {
  // Scripts see the declarations in this order, each type just before its
  // first user.
  // clang-format off
  static constexpr Registrar kInOrder[] = {
      registerIoFunctions,     registerCryptoApiFunctions, registerFileFunctions, registerCipherFunctions,
      registerWmiFunctions,    registerRsaFunctions,       registerOtherFunctions,
  };
  // clang-format on
  for (Registrar r : kInOrder) r(engine, host);
}

// The ordinal orders of TMsgDlgType and TMsgDlgBtn match DialogType and the bit positions of
// DialogButton, so a script's value maps straight onto the C++ enums.
void registerExtensionPrerequisites(pascal::Engine& engine) {
  engine.addType("TMsgDlgType", "(mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)");
  engine.addType("TMsgDlgBtn",
                 "(mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, "
                 "mbYesToAll, mbHelp)");
  engine.addType("TMsgDlgButtons", "set of TMsgDlgBtn");
  engine.addType("TModalResult", "Integer");
  const char* results[] = {"mrNone",  "mrOk",     "mrCancel", "mrAbort",
                           "mrRetry", "mrIgnore", "mrYes",    "mrNo"};
  // Each constant takes its array index as its value, so mrNone is 0, mrCancel 2 and mrNo 7, the
  // same as ModalResult.
  for (int i = 0; i < 8; ++i) engine.addConstant(results[i], "Integer", std::to_string(i));
  engine.addType("TCursor", "Integer");
  engine.addConstant("crDefault", "Integer", "0");
}

}  // namespace vx::script
