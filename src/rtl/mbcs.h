// Character boundaries in CP932 byte strings: a double-byte character is a
// lead byte and the byte after it, whatever that byte's value (it may be
// '\\', '|' or a letter).
#pragma once

#include <cstddef>
#include <string_view>

#include "text/sjis.h"

namespace vx::rtl {

// Bytes of the character starting at `i` (a lead byte at the very end
// stands alone).
inline std::size_t charLength(std::string_view s, std::size_t i) {
  return sjis::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// True when byte `i` is the second byte of a double-byte character.
inline bool isTrailByte(std::string_view s, std::size_t i) {
  std::size_t p = 0;
  while (p < i) p += charLength(s, p);
  return p != i;
}

}  // namespace vx::rtl
