// System.Val: a number from text with the 1-based position of the first
// offending character as the error code (0 when the whole text was read;
// the length + 1 when the text ended too early). Floats always use '.',
// whatever the locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace vx::rtl {

template <typename T>
struct ValResult {
  T value = 0;  // 0 when code != 0
  int code = 0;
};

ValResult<std::int32_t> valInteger(std::string_view s);
ValResult<std::int64_t> valInt64(std::string_view s);
ValResult<long double> valFloat(std::string_view s);

}  // namespace vx::rtl
