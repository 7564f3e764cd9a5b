// Where the characters of a CP932 string lie: ByteType, and the
// conversions between byte and character positions (ByteToCharIndex,
// CharToByteIndex, ByteToCharLen, CharToByteLen). Positions are 1-based.
#pragma once

#include <cstdint>
#include <string_view>

namespace vx::rtl {

// Delphi's TMbcsByteType, in its order.
enum class MbcsByteType { SingleByte, LeadByte, TrailByte };

// The kind of the byte at `index`; SingleByte outside the string.
MbcsByteType byteType(std::string_view s, std::int64_t index);
// The character holding byte `index` (its lead byte when it is a trail
// byte); 0 outside the string.
std::int64_t byteToCharIndex(std::string_view s, std::int64_t index);
// The byte where character `index` starts; 0 when there is no such
// character.
std::int64_t charToByteIndex(std::string_view s, std::int64_t index);
// Characters begun in the first `maxLen` bytes.
std::int64_t byteToCharLen(std::string_view s, std::int64_t maxLen);
// Bytes of the first `maxLen` characters.
std::int64_t charToByteLen(std::string_view s, std::int64_t maxLen);

}  // namespace vx::rtl
