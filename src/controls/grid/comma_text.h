// Comma text, the form of every list the grid keeps in one string (column
// types, formats, widths, titles) and of every row in the grid text file.
// The rules are those of the run-time library's TStrings.CommaText, which
// this wraps, so that a script and the grid read the same text alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::grid {

std::vector<std::string> splitCommaText(std::string_view text);
std::string joinCommaText(const std::vector<std::string>& items);

// Item i of a split list, "" past its end.
inline std::string itemAt(const std::vector<std::string>& items, std::size_t i) {
  return i < items.size() ? items[i] : std::string();
}

}  // namespace vx::grid
