// Delphi's clamping rules for 1-based string positions.
#include "rtl/substrings.h"

#include <algorithm>

#include "rtl/string_slices.h"

#include "rtl/mbcs.h"

namespace vx::rtl {

namespace {

std::int64_t length(std::string_view s) { return static_cast<std::int64_t>(s.size()); }

bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Byte offset of character `n` (0-based); the length when there are fewer.
std::size_t charOffset(std::string_view s, std::int64_t n) {
  std::size_t i = 0;
  for (; n > 0 && i < s.size(); --n) i += charLength(s, i);
  return i;
}

// Counts characters, with a double-byte character counting once.
std::int64_t charCount(std::string_view s) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) ++n;
  return n;
}

}  // namespace

std::string copy(std::string_view s, std::int64_t index, std::int64_t count) {
  return slices::copy(s, index, count);
}

void deleteStr(std::string& s, std::int64_t index, std::int64_t count) {
  slices::erase(s, index, count);
}

void insertStr(std::string_view source, std::string& s, std::int64_t index) {
  slices::insert(source, s, index);
}

std::int64_t pos(std::string_view sub, std::string_view s) { return posEx(sub, s, 1); }

// offset is 1-based; an empty sub or an offset outside 1..length gives 0. Unlike ansiPos the
// search is by byte: posEx("b", "abcb", 3) returns 4.
std::int64_t posEx(std::string_view sub, std::string_view s, std::int64_t offset) {
  if (sub.empty() || offset < 1 || offset > length(s)) return 0;
  const auto found = s.find(sub, offset - 1);
  return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

// Steps a character at a time, so a match starting on a trail byte is skipped.
std::int64_t ansiPos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  for (std::size_t i = 0; i + sub.size() <= s.size(); i += charLength(s, i)) {
    if (s.compare(i, sub.size(), sub) == 0) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

std::string stringOfChar(char c, std::int64_t count) {
  // A negative count gives an empty string.
  return std::string(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), c);
}

std::string dupeString(std::string_view s, std::int64_t count) {
  std::string out;
  for (std::int64_t i = 0; i < count; ++i) out += s;
  return out;
}

// Reverses characters while keeping the byte order inside each. A character of n bytes at offset i
// goes to offset size - i - n.
std::string reverseString(std::string_view s) {
  std::string out(s.size(), '\0');
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = charLength(s, i);
    s.copy(out.data() + s.size() - i - n, n, i);
    i += n;
  }
  return out;
}

std::string leftStr(std::string_view s, std::int64_t count) { return copy(s, 1, count); }

std::string rightStr(std::string_view s, std::int64_t count) {
  // Counts bytes; a count beyond the length gives the whole string.
  count = std::clamp<std::int64_t>(count, 0, length(s));
  return std::string(s.substr(s.size() - count));
}

std::string midStr(std::string_view s, std::int64_t start, std::int64_t count) {
  return copy(s, start, count);
}

std::string ansiLeftStr(std::string_view s, std::int64_t count) { return ansiMidStr(s, 1, count); }

std::string ansiRightStr(std::string_view s, std::int64_t count) {
  // start is the character from which `count` characters reach the end. A larger count gives a
  // start below 1, which ansiMidStr raises to 1, so the result is the whole string.
  return ansiMidStr(s, charCount(s) + 1 - count, count);
}

std::string ansiMidStr(std::string_view s, std::int64_t start, std::int64_t count) {
  start = std::max<std::int64_t>(start, 1);
  if (count <= 0) return {};
  // Start and length are counted in characters and turned into byte offsets, so no double-byte
  // character is cut. A start past the end gives "".
  const std::size_t from = charOffset(s, start - 1);
  return std::string(s.substr(from, charOffset(s.substr(from), count)));
}

std::string stuffString(std::string_view s, std::int64_t start, std::int64_t length,
                        std::string_view sub) {
  // copy clamps both parts: stuffString("abcdef", 2, 3, "X") keeps "a", drops "bcd" and gives
  // "aXef".
  return copy(s, 1, start - 1) + std::string(sub) + copy(s, start + length, INT64_MAX);
}

std::string trim(std::string_view s) { return trimRight(trimLeft(s)); }

std::string trimLeft(std::string_view s) {
  // Blanks include control bytes, not just spaces.
  const auto first = std::find_if_not(s.begin(), s.end(), isBlank);
  return std::string(first, s.end());
}

std::string trimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && isBlank(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

}  // namespace vx::rtl
