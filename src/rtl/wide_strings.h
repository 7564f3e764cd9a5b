// WideString (UTF-16) to and from the CP932 byte strings of AnsiString,
// as the implicit conversions between the two string types do.
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

// A character that CP932 cannot hold becomes '?'.
std::string wideToAnsi(std::u16string_view wide);
std::u16string ansiToWide(std::string_view ansi);

}  // namespace vx::rtl
