// Byte and character positions, found by walking the characters from the
// start: a trail byte can only be told from a lead byte by what precedes it.
#include "rtl/byte_type.h"

#include <algorithm>

#include "rtl/mbcs.h"

namespace vx::rtl {

namespace {

std::int64_t length(std::string_view s) { return static_cast<std::int64_t>(s.size()); }

}  // namespace

MbcsByteType byteType(std::string_view s, std::int64_t index) {
  if (index < 1 || index > length(s)) return MbcsByteType::SingleByte;
  const auto i = static_cast<std::size_t>(index - 1);
  if (isTrailByte(s, i)) return MbcsByteType::TrailByte;
  return charLength(s, i) == 2 ? MbcsByteType::LeadByte : MbcsByteType::SingleByte;
}

std::int64_t byteToCharIndex(std::string_view s, std::int64_t index) {
  if (index < 1 || index > length(s)) return 0;
  std::int64_t chars = 0;
  for (std::size_t i = 0; static_cast<std::int64_t>(i) < index; i += charLength(s, i)) ++chars;
  return chars;
}

std::int64_t charToByteIndex(std::string_view s, std::int64_t index) {
  if (index < 1) return 0;
  std::size_t i = 0;
  for (std::int64_t chars = 1; chars < index && i < s.size(); ++chars) i += charLength(s, i);
  return i < s.size() ? static_cast<std::int64_t>(i) + 1 : 0;
}

std::int64_t byteToCharLen(std::string_view s, std::int64_t maxLen) {
  return maxLen <= 0 ? 0 : byteToCharIndex(s, std::min(maxLen, length(s)));
}

std::int64_t charToByteLen(std::string_view s, std::int64_t maxLen) {
  if (maxLen <= 0) return 0;
  const std::int64_t next = charToByteIndex(s, maxLen + 1);
  return next == 0 ? length(s) : next - 1;
}

}  // namespace vx::rtl
