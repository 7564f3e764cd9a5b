// Output, input, dialogs, formulas, text, Base64 and the file helpers.
#include <cmath>
#include <filesystem>

#include "engine/calculator.h"
#include "rtl/file_names.h"
#include "rtl/string_search.h"
#include "script/ext/base64.h"
#include "script/ext/file_name_parts.h"
#include "script/ext/register_context.h"
#include "script/ext/str_conv.h"
#include "script/ext/var_type_name.h"

namespace vx::script {

namespace fs = std::filesystem;
using pascal::Call;
using pascal::Engine;

namespace {

// TSelectDirOpt ordinals.
constexpr int kSdPerformCreate = 1;

// Registers the script functions that reach the user or the file system through ExtHost: output
// and input, message and folder dialogs, the calculator, file-name parts, existence checks, text
// conversion and Base64. Each group function adds declarations with lambdas to the engine. Lambdas
// that need the host capture it by reference, so the host must outlive the engine. Script paths go
// through osPath before any std::filesystem call, and those calls use error_code overloads so
// failures become False instead of exceptions. registerFileFunctions is a separate entry point for
// the cursor, delete, rename and extension change.
void registerOutputAndDialogs(Engine& e, ExtHost& host) {
  e.addFunction("procedure Writeln(s: String);", [&host](Call& c) { host.writeLine(c.string(0)); });
  e.addFunction("function Readln(question: String): String;",
                [&host](Call& c) { c.returnString(host.readLine(c.string(0)).value_or("")); });
  e.addFunction("procedure ShowMessage(msg: String);",
                [&host](Call& c) { host.showMessage(c.string(0)); });
}

void registerFileNames(Engine& e) {
  using Part = std::string (*)(std::string_view);
  // clang-format off
  static constexpr std::pair<const char*, Part> kParts[] = {
      {"function ExtractFileDrive(const FileName: String): String;", extractFileDrive},
      {"function ExtractFileDir(const FileName: String): String;", rtl::extractFileDir},
      {"function ExtractFilePath(const FileName: String): String;", rtl::extractFilePath},
      {"function ExtractFileName(const FileName: String): String;", rtl::extractFileName},
      {"function ExtractFileExt(const FileName: String): String;", rtl::extractFileExt},
  };
  // clang-format on
  for (const auto& [decl, part] : kParts)
    e.addFunction(decl, [part = part](Call& c) { c.returnString(part(c.string(0))); });
  e.addFunction("function FileExists(const FileName: String): Boolean;", [](Call& c) {
    std::error_code ec;
    // With error_code, a missing or unreachable path gives false instead of throwing; a directory
    // also gives false.
    c.returnOrdinal(fs::is_regular_file(osPath(c.string(0)), ec));
  });
  e.addFunction("function DirectoryExists(const Directory: string): Boolean;", [](Call& c) {
    std::error_code ec;
    c.returnOrdinal(fs::is_directory(osPath(c.string(0)), ec));
  });
}

void registerMessageBoxes(Engine& e, ExtHost& host) {
  e.addFunction("function MessageBox(const Msg: String): Boolean;", [&host](Call& c) {
    // The blanks and blank lines widen the box, as every confirmation of the program does.
    int r = host.messageDialog(c.string(0) + std::string(10, ' ') + "\r\n\r\n", cp932("確認"),
                               DialogType::Confirmation, mbOK | mbCancel);
    // Only mrOk gives True; Cancel or any other result gives False.
    c.returnOrdinal(r == mrOk);
  });
  e.addFunction(
      "function MessageBoxEx(AMessage, TitleCaption: String; DlgType: TMsgDlgType; Buttons: "
      "TMsgDlgButtons): "
      "TModalResult;",
      [&host](Call& c) {
        // Bit i of the set is the i-th TMsgDlgButtons member, and the mask goes to the host
        // unchanged; DlgType is cast from its ordinal, and the modal result is returned as an
        // ordinal.
        unsigned buttons = unsigned(c.value(3).set.to_ulong());
        c.returnOrdinal(
            host.messageDialog(c.string(0), c.string(1), DialogType(c.ordinal(2)), buttons));
      });
}

void registerFormulaAndArithmetic(Engine& e, ExtHost& host) {
  e.addFunction("function DoCalcExpression(const Expression: String): Extended;", [&host](Call& c) {
    // The calculator evaluates only a changed text: the same text returns the
    // value of its first evaluation, and a failing one leaves the last value.
    TNValEditExN& calc = host.calculator();
    calc.setExpression(c.string(0));
    c.returnReal(calc.Value());
  });
  // The types are added before StringReplace so that its declaration can name TReplaceFlags.
  e.addType("TReplaceFlagsAll", "(rfReplaceAll, rfIgnoreCase)");
  e.addType("TReplaceFlags", "set of TReplaceFlagsAll");
  e.addFunction(
      "function StringReplace(const Str, OldPattern, NewPattern: String; Flags: TReplaceFlags): "
      "String;",
      [](Call& c) {
        // flags[0] is rfReplaceAll and flags[1] is rfIgnoreCase, by their ordinals in
        // TReplaceFlagsAll.
        auto flags = c.value(3).set;
        c.returnString(rtl::stringReplace(c.string(0), c.string(1), c.string(2),
                                                  {flags[0], flags[1]}));
      });
  e.addFunction("function Sqr_Int(x: Integer): Integer;", [](Call& c) {
    // Squaring as uint32_t makes overflow wrap instead of being undefined: 46341 squared is
    // 2147488281, which comes back as -2147479015, and 65536 squared comes back as 0.
    uint32_t x = uint32_t(c.ordinal(0));
    c.returnOrdinal(int32_t(x * x));
  });
  e.addFunction("function Sqr_Extended(x: Extended): Extended;",
                [](Call& c) { c.returnReal(c.real(0) * c.real(0)); });
  e.addFunction("function VarTypeToString(v: Variant): String;",
                [](Call& c) { c.returnString(varTypeName(c.value(0).variant.type)); });
  e.addFunction("function Frac(X: Extended): Extended;", [](Call& c) {
    long double x = c.real(0);
    // trunc cuts toward zero, so the sign stays: -2.75 gives -0.75 and 2.75 gives 0.75.
    c.returnReal(x - std::trunc(x));
  });
}

void registerFolderDialogs(Engine& e, ExtHost& host) {
  e.addType("TSelectDirOpt", "(sdAllowCreate, sdPerformCreate, sdPrompt)");
  e.addType("TSelectDirOpts", "set of TSelectDirOpt");
  e.addFunction(
      "function SelectDir(var Directory: string; Options: TSelectDirOpts; HelpCtx: Longint): "
      "Boolean;",
      [&host](Call& c) {
        // The dialog opens on the script's Directory, with no caption or root.
        std::optional<std::string> dir = host.selectFolder({}, {}, c.string(0));
        // Only with sdPerformCreate is the chosen folder created, parents included; a creation
        // error is ignored and the result is still True.
        if (dir && c.value(1).set[kSdPerformCreate]) {
          std::error_code ec;
          fs::create_directories(osPath(*dir), ec);
        }
        // On cancel Directory keeps its old value, unlike SelectDirectory below.
        if (dir) c.setString(0, *dir);
        c.returnOrdinal(dir.has_value());
      });
  e.addFunction(
      "function SelectDirectory(const Caption: String; const Root: String; var Directory: String): "
      "Boolean;",
      [&host](Call& c) {
        // Directory is cleared first, so a cancelled dialog leaves it empty.
        c.setString(2, "");
        std::string root = c.string(1);
        std::optional<std::string> dir =
            host.selectFolder(c.string(0), root.size() > 1 ? root : "", "");
        if (dir) c.setString(2, *dir);
        c.returnOrdinal(dir.has_value());
      });
}

void registerTextAndBase64(Engine& e, ExtHost& host) {
  e.addFunction("function WideStr(AnsiStr: String): WideString;",
                [](Call& c) { c.returnWide(ansiToUtf16(c.string(0))); });
  e.addFunction("function StrConv(Value: String; MapFlag: Integer): String;",
                [](Call& c) { c.returnString(strConv(c.string(0), uint32_t(c.ordinal(1)))); });
  e.addFunction("function Base64Encode(Str: String): String;",
                [](Call& c) { c.returnString(maskedBase64Encode(c.string(0))); });
  e.addFunction("function Base64Decode(Str: String): String;",
                [](Call& c) { c.returnString(maskedBase64Decode(c.string(0))); });
  e.addFunction(
      "function StreamBase64Encode(Stream: TStream; Size: Integer): string;", [](Call& c) {
        auto s = streamArg(c, 0);
        if (!s) raiseScript(kBadParameter);
        // The count is clamped to 0..stream size: Size -5 reads nothing, and Size 100 on a 40-byte
        // stream asks for 40.
        std::string bytes(size_t(std::max<int64_t>(0, std::min<int64_t>(c.ordinal(1), s->size()))),
                          '\0');
        // Reading starts at the stream's current position, so the buffer is cut to what was read:
        // asking for 40 at position 10 leaves 30 bytes.
        bytes.resize(s->read(bytes.data(), bytes.size()));
        c.returnString(base64Encode(bytes));
      });
  e.addFunction("function StreamBase64Decode(Stream: TStream; Text: string): Integer;",
                [](Call& c) {
                  auto s = streamArg(c, 0);
                  if (!s) raiseScript(kBadParameter);
                  // Decoded bytes go in at the stream's current position, and the result is their
                  // count.
                  std::string bytes = base64Decode(c.string(1));
                  s->write(bytes);
                  c.returnOrdinal(int64_t(bytes.size()));
                });
  e.addFunction("function IsKeyPushed(VKey: Integer): Boolean;",
                [&host](Call& c) { c.returnOrdinal(host.isKeyDown(int(c.ordinal(0)))); });
}

}  // namespace

void registerIoFunctions(Engine& e, ExtHost& host) {
  registerOutputAndDialogs(e, host);
  registerFileNames(e);
  registerMessageBoxes(e, host);
  registerFormulaAndArithmetic(e, host);
  registerFolderDialogs(e, host);
  registerTextAndBase64(e, host);
}

void registerFileFunctions(Engine& e, ExtHost& host) {
  e.addFunction("procedure ScreenCursor(Cursor: TCursor);",
                [&host](Call& c) { host.setScreenCursor(int(c.ordinal(0))); });
  e.addFunction("function DeleteFile(const FileName: String): Boolean;", [](Call& c) {
    std::error_code ec;
    fs::path p = osPath(c.string(0));
    // A directory is refused with False rather than passed to remove, which would delete an empty
    // one; a missing file also gives False.
    c.returnOrdinal(!fs::is_directory(p, ec) && fs::remove(p, ec));
  });
  e.addFunction("function RenameFile(const OldName, NewName: String): Boolean;", [](Call& c) {
    std::error_code ec;
    fs::rename(osPath(c.string(0)), osPath(c.string(1)), ec);
    // True only when rename left no error code.
    c.returnOrdinal(!ec);
  });
  e.addFunction("function ChangeFileExt(const FileName, Extension: String): String;", [](Call& c) {
    c.returnString(rtl::changeFileExt(c.string(0), c.string(1)));
  });
}

}  // namespace vx::script
