// The lookup table and the data list: their line formats, their value forms
// and the lookup rule. Pure functions; the calculator decides when they run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Rows of the lookup table; the first cell of a row is its key, the cell k
// places to its right is column k. Rows may differ in length.
using TVLookupValArray = std::vector<std::vector<long double>>;

// The data list's values, kept in double precision.
using TDataArray = std::vector<double>;

// A cell or data line as a number: an optional leading '$' or '\' (the yen
// sign of the Japanese code page), digits with an optional sign, point and
// three-digit groups separated by commas. Anything else reads as 0; nothing
// is ever raised.
long double ReadListNumber(std::string_view text);

// The rule ReadListNumber applies after the currency sign, shared with the
// numeric input box: only digits, signs, points and commas, and every comma
// where a three-digit group separator belongs.
bool IsWellFormedListNumber(std::string_view text);

// The cells of one lookup-table line: separated by commas or blanks (bytes 1
// to 32), leading blanks skipped, a cell in double quotes may hold commas and
// blanks and "" for one quote, an empty field between commas is an empty
// cell and a comma at the end adds one.
std::vector<std::string> SplitLookupLine(std::string_view line);

// One row per line that has cells, in line order.
TVLookupValArray BuildLookupTable(const std::vector<std::string>& lines);

// One value per non-empty line, in line order (a line that is not a number
// counts as 0).
TDataArray BuildDataArray(const std::vector<std::string>& lines);

// The cell in column `index` of the row found for `x` by a binary search
// over the rows as they stand: on a table sorted by key, the row with the
// largest key not above x.
long double VLookup(const TVLookupValArray& table, long double x, long double index);

}  // namespace vx

namespace vx {

// The tables the functions read during an evaluation: those of the
// calculator being recalculated, installed in its class's engine state.
struct InstalledLists {
  const TVLookupValArray* lookupTable = &kNoLookupTable;
  const TDataArray* dataArray = &kNoData;

  static const TVLookupValArray kNoLookupTable;
  static const TDataArray kNoData;
};

}  // namespace vx
