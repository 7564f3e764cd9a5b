// UTF-16 passes through UTF-8, the codec module's pivot encoding.
#include "rtl/wide_strings.h"

#include <cstdint>

#include "text/sjis.h"

namespace vx::rtl {

namespace {

// Writes one code point as 1 to 4 UTF-8 bytes chosen by its range: U+00E9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string utf16ToUtf8(std::u16string_view wide) {
  std::string out;
  for (size_t i = 0; i < wide.size(); ++i) {
    std::uint32_t cp = wide[i];
    const bool high = cp >= 0xD800 && cp < 0xDC00;
    // A high surrogate followed by a low one joins into one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = U+1F600.
    if (high && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = '?';  // a lone surrogate has no CP932 form
    }
    appendUtf8(out, cp);
  }
  return out;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte alone fixes the sequence length; continuation bytes are masked to their low
    // six bits with no further check.
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    // 0x3F >> extra keeps the lead byte's payload bits: 0x1F for two-byte, 0x0F for three-byte and
    // 0x07 for four-byte forms.
    std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    // A sequence cut short by the end of the text still moves i past the end, which ends the loop.
    i += extra + 1;
    // Code points above U+FFFF become a surrogate pair, the reverse of the joining in utf16ToUtf8.
    if (cp >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

}  // namespace

std::string wideToAnsi(std::u16string_view wide) { return sjis::fromUtf8(utf16ToUtf8(wide)); }

// The codec turns bytes that are not CP932 into U+FFFD, so the UTF-8 it
// returns is well formed.
std::u16string ansiToWide(std::string_view ansi) { return utf8ToUtf16(sjis::toUtf8(ansi)); }

}  // namespace vx::rtl
