// ByteType, the image savers, statements in another script language, code
// pages, IntToHex. The image savers report their failures in the message
// dialog and return False, as the design has them; the others raise.
#include <algorithm>
#include <cmath>

#include "rtl/byte_type.h"
#include "rtl/int_text.h"
#include "script/ext/code_pages.h"
#include "script/ext/image_encoding.h"
#include "script/ext/js_statement.h"
#include "script/ext/register_context.h"
#include "text/sjis.h"

namespace vx::script {

using pascal::Call;

namespace {

// Registers the script functions for byte types, saving a host bitmap as JPEG, GIF or PNG, running
// a statement in another script language, detecting and converting code pages, and IntToHex. The
// six savers come from one table, and one lambda serves them all. Each table entry gives a saver's
// declaration, its format and whether it writes to a stream or a file. Statement results arrive as
// StatementValue and become script variants in statementVariant, with text going back to Shift
// JIS. The code-page functions read their source stream from its start.
void registerImageSavers(pascal::Engine& e, ExtHost& host) {
  struct Saver {
    const char* declaration;
    ImageFormat format;
    bool toStream;
  };
  // clang-format off
  static constexpr Saver kSavers[] = {
      {"function SaveBmpToJpgFile(Bitmap: TBitmap; Quality: Byte; FileName: String): Boolean;", ImageFormat::Jpeg, false},
      {"function SaveBmpToGifFile(Bitmap: TBitmap; FileName: String): Boolean;", ImageFormat::Gif, false},
      {"function SaveBmpToPngFile(Bitmap: TBitmap; FileName: String): Boolean;", ImageFormat::Png, false},
      {"function SaveBmpToJpgStream(Bitmap: TBitmap; Quality: Byte; Stream: TStream): Boolean;", ImageFormat::Jpeg, true},
      {"function SaveBmpToGifStream(Bitmap: TBitmap; Stream: TStream): Boolean;", ImageFormat::Gif, true},
      {"function SaveBmpToPngStream(Bitmap: TBitmap; Stream: TStream): Boolean;", ImageFormat::Png, true},
  };
  // clang-format on
  for (const Saver& saver : kSavers) {
    e.addFunction(saver.declaration, [&host, saver](Call& c) {
      const bool jpeg = saver.format == ImageFormat::Jpeg;
      // The stream or file name sits at index 2 for JPEG, after Quality, and at index 1 for the
      // other formats.
      const int target = jpeg ? 2 : 1;
      try {
        // Only the stream savers look up a stream; a nil one throws, and the catch below turns
        // that into a dialog and False.
        std::unique_ptr<ByteStream> stream = saver.toStream ? streamArg(c, target) : nullptr;
        if (saver.toStream && !stream)
          throw std::runtime_error("Stream が不正です。事前に生成して下さい。");
        // A nil bitmap, or one the host gives no image for, is encoded as an empty RgbImage rather
        // than rejected here.
        std::optional<RgbImage> image = c.object(0) ? host.bitmap(c.object(0)) : std::nullopt;
        std::string bytes =
            encodeImage(image.value_or(RgbImage{}), saver.format, jpeg ? int(c.ordinal(1)) : 0);
        if (stream)
          stream->write(bytes);
        else
          writeWholeFile(osPath(c.string(target)), bytes);
        c.returnOrdinal(true);
      } catch (const std::exception& err) {
        // Messages of ours are UTF-8; a file error carries the CP932 name already.
        std::string text =
            dynamic_cast<const FileError*>(&err) ? std::string(err.what()) : cp932(err.what());
        // Every failure shows a warning with OK only and then returns False, never a script
        // exception.
        host.messageDialog(text + "\r\n\r\n", cp932("エラー発生！"), DialogType::Warning, mbOK);
        c.returnOrdinal(false);
      }
    });
  }
}

// The value as the script control hands it back: a whole number in the
// Integer range as varInteger (JScript keeps such numbers as integers),
// other numbers as varDouble, text as varOleStr.
pascal::ScriptVariant statementVariant(const StatementValue& v) {
  using pascal::ScriptVariant;
  if (std::holds_alternative<NullValue>(v)) return ScriptVariant::null();
  if (const bool* b = std::get_if<bool>(&v)) return ScriptVariant::ofBoolean(*b);
  if (const double* d = std::get_if<double>(&v)) {
    // 3.0 becomes Integer 3, while 3.5 and 3e9 stay Double; NaN fails the equality, so it also
    // stays Double.
    if (*d == std::trunc(*d) && *d >= INT32_MIN && *d <= INT32_MAX)
      return ScriptVariant::ofInteger(int64_t(*d));
    return ScriptVariant::ofDouble(*d);
  }
  if (const std::string* text = std::get_if<std::string>(&v))
    return {ScriptVariant::varOleStr, 0, 0, sjis::fromUtf8(*text)};
  // Any other alternative gives a default variant.
  return {};
}

void registerStatementsAndCodePages(pascal::Engine& e) {
  e.addFunction(
      "function WScriptExecStatement(LanguageStr: String; Statement: String; EvalStr: String): "
      "Variant;",
      [](Call& c) {
        StatementValue v;
        try {
          // The language and evaluation strings are trimmed but the statement is not; all three go
          // from Shift JIS to UTF-8.
          v = execStatement(sjis::toUtf8(trimmed(c.string(0))), sjis::toUtf8(c.string(1)),
                            sjis::toUtf8(trimmed(c.string(2))));
        } catch (const StatementError& err) {
          raiseScript(err.what());
        }
        c.returnValue(pascal::ScriptValue::ofVariant(statementVariant(v)));
      });
  e.addFunction("function DetectCodePage(fStrm: TStream; out iCodePage: Cardinal): String;",
                [](Call& c) {
                  // iCodePage is zeroed first, so every early return leaves it 0.
                  c.setOrdinal(1, 0);
                  auto s = streamArg(c, 0);
                  if (!s || s->size() == 0) return c.returnString("");
                  s->setPosition(0);
                  std::string bytes = s->readRest();
                  // The stream is read whole from its start and rewound afterwards, so the caller
                  // can read it again.
                  s->setPosition(0);
                  std::optional<unsigned> cp = detectCodePage(bytes);
                  if (!cp) return c.returnString("");
                  c.setOrdinal(1, *cp);
                  c.returnString(cp932(findCodePage(*cp)->displayName));
                });
  e.addFunction(
      "function ConvertCharset(SrcCodePage: Cardinal; DstCodePage: Cardinal; SrcStrm: TStream; "
      "DstStrm: TStream): Boolean;",
      [](Call& c) {
        auto src = streamArg(c, 2), dst = streamArg(c, 3);
        // A zero code page or a nil stream gives False without raising.
        if (c.ordinal(0) == 0 || c.ordinal(1) == 0 || !src || !dst) return c.returnOrdinal(false);
        src->setPosition(0);
        std::optional<std::string> out =
            convertCodePage(unsigned(c.ordinal(0)), unsigned(c.ordinal(1)), src->readRest());
        // A failed or empty conversion gives False and leaves the destination untouched; otherwise
        // the bytes are written at dst's current position.
        if (!out || out->empty()) return c.returnOrdinal(false);
        dst->write(*out);
        c.returnOrdinal(true);
      });
}

}  // namespace

void registerOtherFunctions(pascal::Engine& e, ExtHost& host) {
  e.addType("TMbcsByteType", "(mbSingleByte, mbLeadByte, mbTrailByte);");
  e.addFunction("function ByteType(const S: string; Index: Integer): TMbcsByteType;", [](Call& c) {
    // The result is cast to its ordinal, which must follow the order of TMbcsByteType.
    c.returnOrdinal(int(rtl::byteType(c.string(0), c.ordinal(1))));
  });
  registerImageSavers(e, host);
  registerStatementsAndCodePages(e);
  e.addFunction("function IntToHex(Value: Integer; Digits: Integer): String;", [](Call& c) {
    // More digits than an Int64 has would only be leading zeros; the bound
    // keeps a wild count from asking for gigabytes.
    int digits = int(std::clamp<int64_t>(c.ordinal(1), 0, 16));
    // Value is cut to 32 bits, matching the Integer parameter.
    c.returnString(rtl::intToHex(int32_t(c.ordinal(0)), digits));
  });
}

}  // namespace vx::script
