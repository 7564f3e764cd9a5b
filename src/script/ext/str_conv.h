// StrConv's mapping of a CP932 text by Windows LCMAP_ flags, on ICU:
// hiragana/katakana, half/full width (half-width katakana with their voiced
// marks become one full-width character), upper/lower case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::script {

namespace lcmap {
inline constexpr uint32_t kLowercase = 0x00000100;
inline constexpr uint32_t kUppercase = 0x00000200;
inline constexpr uint32_t kHiragana = 0x00100000;
inline constexpr uint32_t kKatakana = 0x00200000;
inline constexpr uint32_t kHalfwidth = 0x00400000;
inline constexpr uint32_t kFullwidth = 0x00800000;
}  // namespace lcmap

// The mapped text; `text` unchanged when the flags ask for nothing we map,
// contradict each other (upper and lower, ...), or the result is empty.
std::string strConv(std::string_view text, uint32_t flags);

// ANSI (CP932) text as UTF-16, for WideStr.
std::u16string ansiToUtf16(std::string_view cp932);

}  // namespace vx::script
