// Integers as text: IntToStr and IntToHex.
#pragma once

#include <cstdint>
#include <string>

namespace vx::rtl {

std::string intToStr(std::int64_t value);
// Upper-case hex, at least `digits` digits. The Integer overload shows a
// negative value as its 32 bits, the Int64 one as its 64 bits.
std::string intToHex(std::int32_t value, int digits);
std::string intToHex(std::int64_t value, int digits);

}  // namespace vx::rtl
