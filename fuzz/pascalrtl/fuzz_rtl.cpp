// Feeds arbitrary text to every parser and formatter of the Pascal run-time
// library: the first byte picks the routine, the rest is its text. Only the
// library's own conversion errors may come out, and a number read from the
// text and formatted again reads back as the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rtl/date_format.h"
#include "rtl/date_parse.h"
#include "rtl/file_names.h"
#include "rtl/float_picture.h"
#include "rtl/float_text.h"
#include "rtl/format.h"
#include "rtl/line_breaks.h"
#include "rtl/number_parse.h"
#include "rtl/quoting.h"
#include "rtl/rtl_error.h"
#include "rtl/string_list.h"
#include "rtl/string_search.h"
#include "rtl/val.h"
using namespace vx::rtl;

namespace {

// FloatToStr keeps 15 digits, so a read-back of its text may differ from
// the first number in the last bits, but formats to the same text again.
void numbersReadBack(const std::string& s) {
  if (auto v = tryStrToFloat(s); v && std::isfinite(*v)) {
    const std::string text = floatToStr(*v);
    const auto again = tryStrToFloat(text);
    if (!again || floatToStr(*again) != text) std::abort();
  }
  if (auto i = tryStrToInt64(s)) {
    if (tryStrToInt64(std::to_string(*i)) != i) std::abort();
  }
  if (auto c = tryStrToCurr(s)) {
    const auto again = tryStrToCurr(currToStr(*c));
    if (!again || again->scaled != c->scaled) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int which = data[0] % 12;
  std::string s(reinterpret_cast<const char*>(data + 1), size - 1);
  if (s.size() > 200) return 0;
  // Format widths are honoured as asked; a nine-digit width is a 1 GB string.
  int run = 0;
  for (char c : s) {
    run = (c >= '0' && c <= '9') ? run + 1 : 0;
    if (run > 6) return 0;
  }
  try {
    switch (which) {
      case 0:
        format(s, {FormatArg::ofInteger(5), FormatArg::ofExtended(1.5), FormatArg::ofString("ab"),
                   FormatArg::ofInteger(3), FormatArg::ofCurrency(Currency{12345}),
                   FormatArg::ofInt64(-7)});
        break;
      case 1:
        formatFloat(s, -1234.5678);
        formatFloat(s, 0);
        formatFloat(s, 1e25);
        break;
      case 2:
        formatDateTime(s, 45678.75);
        formatDateTime(s, -693593.5);
        break;
      case 3:
        tryStrToDateTime(s);
        tryStrToDate(s);
        tryStrToTime(s);
        break;
      case 4:
        tryStrToFloat(s);
        tryStrToCurr(s);
        tryStrToInt(s);
        tryStrToInt64(s);
        valFloat(s);
        numbersReadBack(s);
        break;
      case 5:
        wrapText(s, "|", " -", 5);
        wrapText(s, "\r\n", " ", 1);
        break;
      case 6: {
        StringList l;
        l.setCommaText(s);
        l.commaText();
        l.setText(s);
        l.text();
        l.setStrictDelimiter(true);
        l.setDelimiter(';');
        l.setDelimitedText(s);
        l.delimitedText();
        if (l.count()) {
          l.name(0);
          l.valueFromIndex(0);
        }
      } break;
      case 7: {
        auto half = s.size() / 2;
        stringReplace(s.substr(0, half), s.substr(half, 2), "xy", {true, true});
      } break;
      case 8:
        ansiDequotedStr(s, '\'');
        quotedStr(s);
        break;
      case 9:
        extractFileName(s);
        extractFileExt(s);
        changeFileExt(s, ".x");
        extractFileDir(s);
        includeTrailingPathDelimiter(s);
        break;
      case 10:
        adjustLineBreaks(s);
        lastDelimiter("\\/", s);
        break;
      case 11: {
        StringList l;
        l.setSorted(true);
        l.setText(s);
        l.setCaseSensitive(true);
        int i;
        l.find("a", i);
        l.setValue("a", "b");
      } break;
    }
  } catch (const RtlError&) {
  }
  return 0;
}
