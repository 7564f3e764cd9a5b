// Copy, Delete and Insert on a string of any code unit, so that the byte
// forms (substrings.h) and the WideString forms (wide_substrings.h) clamp
// 1-based positions by one rule, as Delphi clamps them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::rtl::slices {

template <class Char>
std::int64_t length(std::basic_string_view<Char> s) {
  return static_cast<std::int64_t>(s.size());
}

// An index below 1 counts as 1; a count past the end stops at the end.
template <class Char>
std::basic_string<Char> copy(std::basic_string_view<Char> s, std::int64_t index,
                             std::int64_t count) {
  index = std::max<std::int64_t>(index, 1);
  if (index > length(s) || count <= 0) return {};
  return std::basic_string<Char>(s.substr(index - 1, std::min(count, length(s) - index + 1)));
}

// Nothing happens for an index outside 1..Length(s).
template <class Char>
void erase(std::basic_string<Char>& s, std::int64_t index, std::int64_t count) {
  std::int64_t n = length<Char>(s);
  if (index < 1 || index > n || count <= 0) return;
  s.erase(index - 1, std::min(count, n - index + 1));
}

// An index below 1 inserts at the start, past the end appends.
template <class Char>
void insert(std::basic_string_view<Char> source, std::basic_string<Char>& s, std::int64_t index) {
  index = std::clamp<std::int64_t>(index, 1, length<Char>(s) + 1);
  s.insert(index - 1, source);
}

}  // namespace vx::rtl::slices
