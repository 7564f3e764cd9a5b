// ASCII case mapping that steps over double-byte characters.
#include "rtl/case_mapping.h"

#include "rtl/mbcs.h"

namespace vx::rtl {

namespace {

// Copies s and walks it one character at a time with charLength. map touches only one-byte
// characters, so a trail byte with an ASCII letter's value keeps its case.
template <typename Map>
std::string mapLetters(std::string_view s, Map map) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size();) {
    const std::size_t n = charLength(out, i);
    if (n == 1) out[i] = map(out[i]);
    i += n;
  }
  return out;
}

// Only 'a'..'z' and 'A'..'Z' change; every other byte passes through, those at or above 0x80
// included.
char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Collapses any difference to -1, 0 or 1.
int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

std::string upperCase(std::string_view s) { return mapLetters(s, toUpper); }
std::string lowerCase(std::string_view s) { return mapLetters(s, toLower); }

int compareStr(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes compare unsigned, so a CP932 lead byte (0x81 and up) sorts after ASCII: "ab" against
    // "b" gives 'a' - 'b' = -1.
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// Upper-casing puts '_' (0x5F) after letters: "_x" against "a" compares 0x5F with 'A' (0x41),
// which is positive.
int compareText(std::string_view a, std::string_view b) {
  return compareStr(upperCase(a), upperCase(b));
}

bool sameText(std::string_view a, std::string_view b) { return compareText(a, b) == 0; }

int ansiCompareStr(std::string_view a, std::string_view b) { return sign(compareStr(a, b)); }
int ansiCompareText(std::string_view a, std::string_view b) {
  // Lower-casing puts '_' before letters instead: 0x5F against 'a' (0x61) is negative, so the
  // result is -1.
  return sign(compareStr(lowerCase(a), lowerCase(b)));
}
bool ansiSameText(std::string_view a, std::string_view b) { return compareText(a, b) == 0; }
// Exact byte equality, with no case folding.
bool ansiSameStr(std::string_view a, std::string_view b) { return a == b; }

}  // namespace vx::rtl
