/*
 * WideString routines over UTF-16 code units. Copy, Delete and Insert hand their clamping to the
 * shared slices helpers, Pos searches code units and answers a 1-based index, and Trim runs the
 * left trim and then the right one on its result.
 */
#include "rtl/wide_substrings.h"

#include <algorithm>

#include "rtl/string_slices.h"

namespace vx::rtl {

namespace {

bool isBlank(char16_t c) { return c <= u' '; }

}  // namespace

std::u16string copyWide(std::u16string_view s, std::int64_t index, std::int64_t count) {
  return slices::copy(s, index, count);
}

void deleteWide(std::u16string& s, std::int64_t index, std::int64_t count) {
  slices::erase(s, index, count);
}

void insertWide(std::u16string_view source, std::u16string& s, std::int64_t index) {
  slices::insert(source, s, index);
}

std::int64_t posWide(std::u16string_view sub, std::u16string_view s) {
  if (sub.empty()) return 0;
  const auto found = s.find(sub);
  // A match at the first code unit answers 1; no match answers 0.
  return found == std::u16string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::u16string upperCaseWide(std::u16string_view s) {
  std::u16string r(s);
  for (char16_t& c : r)
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return r;
}

std::u16string lowerCaseWide(std::u16string_view s) {
  std::u16string r(s);
  for (char16_t& c : r)
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
  return r;
}

std::u16string trimWide(std::u16string_view s) { return trimRightWide(trimLeftWide(s)); }

std::u16string trimLeftWide(std::u16string_view s) {
  return std::u16string(std::find_if_not(s.begin(), s.end(), isBlank), s.end());
}

std::u16string trimRightWide(std::u16string_view s) {
  std::size_t n = s.size();
  while (n > 0 && isBlank(s[n - 1])) --n;
  return std::u16string(s.substr(0, n));
}

}  // namespace vx::rtl
