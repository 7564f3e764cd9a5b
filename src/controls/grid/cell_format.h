// The grid's display language: how the text stored in a typed cell becomes
// the text painted (numbers through a picture, the blank-zero form, dates,
// times), and the row roles read from column 0. Stored texts never change;
// this only decides what is shown. All texts are CP932 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::grid {

enum class CellAlign { Left, Center, Right };

// The characters a number cell keeps: "0123456789.-_".
std::string keepNumberChars(std::string_view text);
// A fixed-point number with four decimals (value x 10000); 0 when the text
// is not a number, contains '_' or is beyond the 64-bit range.
std::int64_t toFixedPoint(std::string_view text);
// The value formatted with a column format in which '_' stands for the
// grouping comma.
std::string formatFixedPoint(std::string_view format, std::int64_t scaled);
// "0.___": trailing zero decimals (and then the point) become blanks, so
// points stay in line under right alignment.
std::string blankZeroForm(std::string_view format, std::int64_t scaled);
// An 8-digit yyyymmdd reading of the text, laid out by the column format.
std::string dateForm(std::string_view text, std::string_view format);
// "hhmmss" -> "hh:mm:ss", "hhmm" -> "hh:mm", otherwise the first 2 bytes.
std::string timeForm(std::string_view text);

struct CellText {
  std::string text;
  CellAlign align = CellAlign::Left;
};

// The painted text of a data cell of type C, N, D or T. `alignChar` is the
// column's '<', '^', '>' or 0.
CellText typedCellText(char type, char alignChar, std::string_view format, std::string_view cell,
                       bool subtotalRow);

// Row roles, read from the text of column 0.
int rowNumber(std::string_view col0);  // '*' removed, trimmed; 0 if not an integer
bool isGrandTotalRow(std::string_view col0);
bool hasCursorMarker(std::string_view col0);

// Every occurrence removed, stepping over double-byte characters whole.
std::string removeAll(std::string_view text, std::string_view what);
bool contains(std::string_view text, std::string_view what);

}  // namespace vx::grid
