// IntToStr and IntToHex.
#include "rtl/int_text.h"

#include <cstdio>

namespace vx::rtl {

namespace {

// Pads with leading zeros to at least `digits` digits and never truncates.
std::string hex(std::uint64_t bits, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(bits));
  std::string out = buf;
  if (digits > static_cast<int>(out.size())) out.insert(0, digits - out.size(), '0');
  return out;
}

}  // namespace

std::string intToStr(std::int64_t value) { return std::to_string(value); }

std::string intToHex(std::int32_t value, int digits) {
  // Going through uint32 shows a negative value as 32 bits, so -1 gives "FFFFFFFF".
  return hex(static_cast<std::uint32_t>(value), digits);
}

std::string intToHex(std::int64_t value, int digits) {
  return hex(static_cast<std::uint64_t>(value), digits);
}

}  // namespace vx::rtl
