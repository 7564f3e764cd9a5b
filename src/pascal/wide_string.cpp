// WideString blocks and their conversions through the CP932 codec.
#include "pascal/wide_string.h"

#include <algorithm>

#include "rtl/wide_strings.h"

namespace vx::pascal {

// Each UTF-16 unit becomes two raw bytes in host byte order, so u"ab" gives four bytes. The memcpy
// is skipped for an empty view, whose data pointer may be null.
std::string wideBytes(std::u16string_view s) {
  std::string bytes(s.size() * 2, '\0');
  if (!s.empty()) std::memcpy(bytes.data(), s.data(), bytes.size());
  return bytes;
}

StrRep* newWideString(std::u16string_view s) { return newString(wideBytes(s)); }

// The unit count is the block's byte length halved, so an odd trailing byte is never copied.
std::u16string wideText(const void* p) {
  std::u16string s(size_t(wideLen(p)), u'\0');
  if (!s.empty()) std::memcpy(s.data(), static_cast<const StrRep*>(p)->data, s.size() * 2);
  return s;
}

// Units compare as unsigned 16-bit values; when one string is a prefix of the other, the shorter
// sorts first, so u"ab" comes before u"abc".
int compareWide(const void* a, const void* b) {
  int64_t la = wideLen(a), lb = wideLen(b), n = std::min(la, lb);
  for (int64_t k = 0; k < n; ++k) {
    char16_t x = wideAt(a, k), y = wideAt(b, k);
    if (x != y) return x < y ? -1 : 1;
  }
  return la < lb ? -1 : la > lb ? 1 : 0;
}

StrRep* ansiToWideString(const void* ansi) { return newWideString(rtl::ansiToWide(strView(ansi))); }

StrRep* wideToAnsiString(const void* wide) { return newString(rtl::wideToAnsi(wideText(wide))); }

// ASCII maps straight to its unit without the codec; any other byte is converted, and only a
// result of exactly one unit is kept.
char16_t wideCharOf(char ansi) {
  if (static_cast<unsigned char>(ansi) < 0x80) return char16_t(static_cast<unsigned char>(ansi));
  std::u16string w = rtl::ansiToWide(std::string_view(&ansi, 1));
  return w.size() == 1 ? w[0] : u'?';
}

// Below 0x80 the unit is the byte itself; otherwise the codec must give exactly one byte.
char ansiCharOf(char16_t wide) {
  if (wide < 0x80) return char(wide);
  std::string a = rtl::wideToAnsi(std::u16string_view(&wide, 1));
  return a.size() == 1 ? a[0] : '?';
}

}  // namespace vx::pascal
