// Boundary-aware search and replace.
#include "rtl/string_search.h"

#include "rtl/case_mapping.h"
#include "rtl/mbcs.h"

namespace vx::rtl {

namespace {

// Byte offset of `sub` in `s` at or after the boundary `from`, or npos.
std::size_t findAtBoundary(std::string_view s, std::string_view sub, std::size_t from) {
  // Steps by whole characters, so a match can start only at a character start, and `from` must be
  // one. An empty `sub` matches at `from`.
  for (std::size_t i = from; i + sub.size() <= s.size(); i += charLength(s, i)) {
    if (s.compare(i, sub.size(), sub) == 0) return i;
  }
  return std::string_view::npos;
}

// Upper-casing keeps every byte where it was, so offsets found in the
// upper-cased text hold in the original.
std::string folded(std::string_view s, bool ignoreCase) {
  return ignoreCase ? upperCase(s) : std::string(s);
}

}  // namespace

std::string stringReplace(std::string_view s, std::string_view oldPattern,
                          std::string_view newPattern, ReplaceFlags flags) {
  // An empty pattern would match at every position without advancing `from`, so the text is
  // returned unchanged.
  if (oldPattern.empty()) return std::string(s);
  const std::string text = folded(s, flags.ignoreCase);
  const std::string pattern = folded(oldPattern, flags.ignoreCase);
  // Matches are found in the folded copy, but the text between them is copied from `s`, so
  // unmatched parts keep their case. "aXa" with "x" to "yy", ignoring case, gives "ayya".
  // Searching resumes after each match, so inserted text is never searched.
  std::string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t found = findAtBoundary(text, pattern, from);
    if (found == std::string_view::npos) break;
    out.append(s.substr(from, found - from));
    out.append(newPattern);
    from = found + pattern.size();
    if (!flags.replaceAll) break;
  }
  out.append(s.substr(from));
  return out;
}

bool ansiContainsStr(std::string_view text, std::string_view sub) {
  // An empty `sub` counts as contained.
  return findAtBoundary(text, sub, 0) != std::string_view::npos;
}

bool ansiContainsText(std::string_view text, std::string_view sub) {
  return ansiContainsStr(upperCase(text), upperCase(sub));
}

bool ansiStartsStr(std::string_view sub, std::string_view text) {
  // substr stops at the end of text, so a longer sub compares unequal. Offset 0 is always a
  // character start.
  return text.substr(0, sub.size()) == sub;
}

bool ansiStartsText(std::string_view sub, std::string_view text) {
  return sub.size() <= text.size() && sameText(sub, text.substr(0, sub.size()));
}

bool ansiEndsStr(std::string_view sub, std::string_view text) {
  // The size test comes first so the subtraction cannot wrap. A match starting on the trail byte
  // of a double-byte character is not an ending.
  return sub.size() <= text.size() && text.substr(text.size() - sub.size()) == sub &&
         !isTrailByte(text, text.size() - sub.size());
}

bool ansiEndsText(std::string_view sub, std::string_view text) {
  return sub.size() <= text.size() && sameText(sub, text.substr(text.size() - sub.size())) &&
         !isTrailByte(text, text.size() - sub.size());
}

std::int64_t indexStr(std::string_view text, std::span<const std::string> values) {
  // The result is the 0-based position in `values`.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (ansiSameStr(text, values[i])) return static_cast<std::int64_t>(i);
  return -1;
}

std::int64_t indexText(std::string_view text, std::span<const std::string> values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (ansiSameText(text, values[i])) return static_cast<std::int64_t>(i);
  return -1;
}

std::vector<std::string> splitString(std::string_view s, std::string_view delimiters) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  std::size_t start = 0;
  // Only single-byte characters are tested, so a trail byte equal to a delimiter does not split. A
  // delimiter at the end gives a final empty part: "a," yields "a" and "".
  for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) {
    if (charLength(s, i) == 1 && delimiters.find(s[i]) != std::string_view::npos) {
      parts.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.emplace_back(s.substr(start));
  return parts;
}

bool isDelimiter(std::string_view delimiters, std::string_view s, std::int64_t index) {
  // index is 1-based; positions outside 1..length give false, not an error.
  if (index < 1 || index > static_cast<std::int64_t>(s.size())) return false;
  const std::size_t i = static_cast<std::size_t>(index - 1);
  return charLength(s, i) == 1 && !isTrailByte(s, i) &&
         delimiters.find(s[i]) != std::string_view::npos;
}

std::int64_t lastDelimiter(std::string_view delimiters, std::string_view s) {
  // Scans the whole string, keeping the latest match: ";a;b" with ";" gives 3.
  std::int64_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) {
    if (charLength(s, i) == 1 && delimiters.find(s[i]) != std::string_view::npos)
      last = static_cast<std::int64_t>(i) + 1;
  }
  return last;
}

}  // namespace vx::rtl
