// ByteType, the image savers, statements in another script language, code
// pages, IntToHex.
#include <cstdio>

#include "script/ext/register_pending.h"
#include "text/sjis.h"

namespace vx::script {

using pascal::Call;

namespace {

// mbSingleByte, mbLeadByte, mbTrailByte: walks the text from its start,
// since a byte's role depends on the bytes before it.
int byteType(std::string_view s, int64_t index) {
  if (index < 1 || index > int64_t(s.size())) return 0;
  for (size_t i = 0; i < s.size(); ++i) {
    bool lead = sjis::isLeadByte(uint8_t(s[i])) && i + 1 < s.size();
    if (int64_t(i) + 1 == index) return lead ? 1 : 0;
    if (lead && int64_t(i) + 2 == index) return 2;
    if (lead) ++i;
  }
  return 0;
}

}  // namespace

void registerOtherFunctions(pascal::Engine& e, ExtHost&) {
  e.addType("TMbcsByteType", "(mbSingleByte, mbLeadByte, mbTrailByte);");
  e.addFunction("function ByteType(const S: string; Index: Integer): TMbcsByteType;",
                [](Call& c) { c.returnOrdinal(byteType(c.string(0), c.ordinal(1))); });
  addPending(e, {
      "function SaveBmpToJpgFile(Bitmap: TBitmap; Quality: Byte; FileName: String): Boolean;",
      "function SaveBmpToGifFile(Bitmap: TBitmap; FileName: String): Boolean;",
      "function SaveBmpToPngFile(Bitmap: TBitmap; FileName: String): Boolean;",
      "function SaveBmpToJpgStream(Bitmap: TBitmap; Quality: Byte; Stream: TStream): Boolean;",
      "function SaveBmpToGifStream(Bitmap: TBitmap; Stream: TStream): Boolean;",
      "function SaveBmpToPngStream(Bitmap: TBitmap; Stream: TStream): Boolean;",
      "function WScriptExecStatement(LanguageStr: String; Statement: String; EvalStr: String): Variant;",
      "function DetectCodePage(fStrm: TStream; out iCodePage: Cardinal): String;",
      "function ConvertCharset(SrcCodePage: Cardinal; DstCodePage: Cardinal; SrcStrm: TStream; DstStrm: TStream): Boolean;",
  });
  e.addFunction("function IntToHex(Value: Integer; Digits: Integer): String;", [](Call& c) {
    char buf[32];
    int digits = int(std::clamp<int64_t>(c.ordinal(1), 0, 16));
    std::snprintf(buf, sizeof buf, "%0*X", digits, uint32_t(c.ordinal(0)));
    c.returnString(buf);
  });
}

}  // namespace vx::script
