// Comma text, the form of every list the grid keeps in one string (column
// types, formats, widths, titles) and of every row in the grid text file:
//
// Writing joins the items with commas; an item holding a space, a control
// character, a comma or a double quote is put in double quotes with inner
// quotes doubled; a list of one empty item is "" and an empty list is empty.
//
// Reading skips characters 1 to space; a quoted item runs to its closing
// quote (a doubled quote is one quote; without a closing quote it takes the
// rest), an unquoted one to the next comma or character of space or below.
// After an item blanks are skipped; a comma is consumed with the blanks
// after it, and a comma at the very end adds a final empty item. A NUL ends
// the text. Double-byte CP932 characters are stepped over whole.
//
// These are the rules of TStrings.CommaText in the run-time library; the
// grid reads and writes whole files of them, so it has this direct form
// that builds no string list (the tests hold the two to the same results on
// valid CP932). Unlike the list, a lead byte without a valid trail byte
// stands alone here, so every text survives a write and a read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::grid {

std::vector<std::string> splitCommaText(std::string_view text);
// The same into `items`, reusing its strings.
void splitCommaText(std::string_view text, std::vector<std::string>& items);
std::string joinCommaText(const std::vector<std::string>& items);
// Appends one item, preceded by a comma unless it is the first.
void appendCommaItem(std::string& out, std::string_view item, bool first);

// Item i of a split list, "" past its end.
inline std::string itemAt(const std::vector<std::string>& items, std::size_t i) {
  return i < items.size() ? items[i] : std::string();
}

}  // namespace vx::grid
