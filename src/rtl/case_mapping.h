// Case mapping and comparison of CP932 strings (SysUtils). Only the ASCII
// letters change case, and never as the second byte of a double-byte
// character, so UpperCase and AnsiUpperCase agree (Delphi's UpperCase would
// corrupt such bytes).
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

std::string upperCase(std::string_view s);
std::string lowerCase(std::string_view s);
inline std::string ansiUpperCase(std::string_view s) { return upperCase(s); }
inline std::string ansiLowerCase(std::string_view s) { return lowerCase(s); }

// The difference of the first bytes that differ, else of the lengths.
int compareStr(std::string_view a, std::string_view b);
// As compareStr on the upper-cased strings.
int compareText(std::string_view a, std::string_view b);
bool sameText(std::string_view a, std::string_view b);

// -1, 0 or 1, as the Windows locale comparison returns them. The order is
// that of the CP932 bytes; the Text form folds letters to lower case, so
// that, as in the locale's order, punctuation such as '_' sorts before
// letters (CompareText folds to upper case and puts it after them).
int ansiCompareStr(std::string_view a, std::string_view b);
int ansiCompareText(std::string_view a, std::string_view b);
bool ansiSameText(std::string_view a, std::string_view b);
bool ansiSameStr(std::string_view a, std::string_view b);

}  // namespace vx::rtl
