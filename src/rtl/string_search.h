// Searching in CP932 strings: StringReplace, the StrUtils Contains/Starts/
// Ends tests, IndexStr/IndexText, SplitString, IsDelimiter and
// LastDelimiter. Matches start only at character boundaries, never on the
// trail byte of a double-byte character.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

// TReplaceFlags.
struct ReplaceFlags {
  bool replaceAll = false;
  bool ignoreCase = false;
};

std::string stringReplace(std::string_view s, std::string_view oldPattern,
                          std::string_view newPattern, ReplaceFlags flags);

bool ansiContainsStr(std::string_view text, std::string_view sub);
bool ansiContainsText(std::string_view text, std::string_view sub);
bool ansiStartsStr(std::string_view sub, std::string_view text);
bool ansiStartsText(std::string_view sub, std::string_view text);
bool ansiEndsStr(std::string_view sub, std::string_view text);
bool ansiEndsText(std::string_view sub, std::string_view text);
inline bool containsStr(std::string_view text, std::string_view sub) {
  return ansiContainsStr(text, sub);
}
inline bool containsText(std::string_view text, std::string_view sub) {
  return ansiContainsText(text, sub);
}
inline bool startsStr(std::string_view sub, std::string_view text) {
  return ansiStartsStr(sub, text);
}
inline bool startsText(std::string_view sub, std::string_view text) {
  return ansiStartsText(sub, text);
}
inline bool endsStr(std::string_view sub, std::string_view text) { return ansiEndsStr(sub, text); }
inline bool endsText(std::string_view sub, std::string_view text) {
  return ansiEndsText(sub, text);
}

// Index of the first of `values` that equals `text` (AnsiSameStr, or
// AnsiSameText for indexText); -1 when none does.
std::int64_t indexStr(std::string_view text, std::span<const std::string> values);
std::int64_t indexText(std::string_view text, std::span<const std::string> values);

// The parts of `s` between any of the single-byte `delimiters`, empty parts
// kept; none at all for an empty `s` (Delphi's SplitString).
std::vector<std::string> splitString(std::string_view s, std::string_view delimiters);

// True when the single-byte character at 1-based `index` is one of `delimiters`.
bool isDelimiter(std::string_view delimiters, std::string_view s, std::int64_t index);
// 1-based index of the last single-byte character of `s` found in
// `delimiters`; 0 when there is none.
std::int64_t lastDelimiter(std::string_view delimiters, std::string_view s);

}  // namespace vx::rtl
