// Pascal identifiers, ASCII only as in Delphi's ANSI versions.
#include "rtl/identifiers.h"

#include <algorithm>

namespace vx::rtl {

namespace {

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isAlphaNumeric(char c) { return isAlpha(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool isValidIdent(std::string_view s, bool allowDots) {
  if (s.empty() || !isAlpha(s[0])) return false;
  return std::all_of(s.begin() + 1, s.end(),
                     [&](char c) { return isAlphaNumeric(c) || (allowDots && c == '.'); });
}

}  // namespace vx::rtl
