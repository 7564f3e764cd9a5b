// WideString values: the reference-counted block of AnsiString holding
// UTF-16 code units instead of CP932 bytes (its `len` counts bytes), so
// sharing, copy on write, concatenation and equality work unchanged.
// Units are read and written with memcpy: the block's bytes have no
// declared element type.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "pascal/value.h"

namespace vx::pascal {

StrRep* newWideString(std::u16string_view s);
// The bytes a WideString constant of this text holds (its string-table form).
std::string wideBytes(std::u16string_view s);
std::u16string wideText(const void* p);
inline int64_t wideLen(const void* p) { return strLen(p) / 2; }
inline char16_t wideAt(const void* p, int64_t index0) {
  char16_t u;
  std::memcpy(&u, static_cast<const StrRep*>(p)->data + 2 * index0, 2);
  return u;
}
// Ordered by code unit, as Delphi compares WideStrings.
int compareWide(const void* a, const void* b);
// CP932 text to UTF-16 and back; a character CP932 lacks becomes '?'.
StrRep* ansiToWideString(const void* ansi);
StrRep* wideToAnsiString(const void* wide);
// One character each way; a CP932 lead byte alone and a WideChar that
// needs two bytes (or has none) become '?'.
char16_t wideCharOf(char ansi);
char ansiCharOf(char16_t wide);

}  // namespace vx::pascal
