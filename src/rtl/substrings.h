// Slicing and building byte strings: System's Copy, Delete, Insert, Pos,
// StringOfChar, SysUtils' Trim family, StrUtils' PosEx, LeftStr, RightStr,
// MidStr, their Ansi forms, DupeString, ReverseString, StuffString.
// Positions are 1-based byte indexes, clamped as Delphi clamps them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::rtl {

// An index below 1 counts as 1; a count past the end stops at the end.
std::string copy(std::string_view s, std::int64_t index, std::int64_t count);
// Nothing happens for an index outside 1..Length(s).
void deleteStr(std::string& s, std::int64_t index, std::int64_t count);
// An index below 1 inserts at the start, past the end appends.
void insertStr(std::string_view source, std::string& s, std::int64_t index);

// 0 when absent or when `sub` is empty. Pos compares bytes; AnsiPos only
// matches at character boundaries.
std::int64_t pos(std::string_view sub, std::string_view s);
std::int64_t posEx(std::string_view sub, std::string_view s, std::int64_t offset = 1);
std::int64_t ansiPos(std::string_view sub, std::string_view s);

std::string stringOfChar(char c, std::int64_t count);
std::string dupeString(std::string_view s, std::int64_t count);
// Reverses characters, keeping each double-byte character whole (Delphi's
// byte-wise ReverseString would split them; this is AnsiReverseString).
std::string reverseString(std::string_view s);
std::string leftStr(std::string_view s, std::int64_t count);
std::string rightStr(std::string_view s, std::int64_t count);
std::string midStr(std::string_view s, std::int64_t start, std::int64_t count);
// The Ansi forms count characters, a double-byte character as one (Delphi
// goes through a WideString for them), and clamp as Copy does.
std::string ansiLeftStr(std::string_view s, std::int64_t count);
std::string ansiRightStr(std::string_view s, std::int64_t count);
std::string ansiMidStr(std::string_view s, std::int64_t start, std::int64_t count);
// `s` with `length` bytes from `start` replaced by `sub`.
std::string stuffString(std::string_view s, std::int64_t start, std::int64_t length,
                        std::string_view sub);

// Remove control characters and blanks (bytes up to ' ').
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

}  // namespace vx::rtl
