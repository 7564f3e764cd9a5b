// The System and SysUtils string routines on WideString (UTF-16 code units),
// with the index rules of their AnsiString forms in substrings.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::rtl {

std::u16string copyWide(std::u16string_view s, std::int64_t index, std::int64_t count);
void deleteWide(std::u16string& s, std::int64_t index, std::int64_t count);
void insertWide(std::u16string_view source, std::u16string& s, std::int64_t index);
std::int64_t posWide(std::u16string_view sub, std::u16string_view s);
// Only 'a'..'z' and 'A'..'Z' change, as UpperCase and LowerCase do.
std::u16string upperCaseWide(std::u16string_view s);
std::u16string lowerCaseWide(std::u16string_view s);
// Blanks are the code units up to ' ' (controls and space).
std::u16string trimWide(std::u16string_view s);
std::u16string trimLeftWide(std::u16string_view s);
std::u16string trimRightWide(std::u16string_view s);

}  // namespace vx::rtl
