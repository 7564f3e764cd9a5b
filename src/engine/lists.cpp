/*
 * Turns the text lines of a lookup table and a data list into numbers, and answers lookups over
 * the resulting rows. ReadListNumber reads every cell: it strips one currency sign, checks the
 * text with IsWellFormedListNumber, drops the commas and converts the rest, so a malformed cell
 * becomes 0 and is never an error. BuildLookupTable splits each line with SplitLookupLine and
 * reads every cell, while BuildDataArray reads each non-empty line whole. VLookup is the only
 * function here that raises.
 */
#include "engine/lists.h"

#include "engine/arguments.h"
#include "engine/ascii.h"
#include "engine/engine_error.h"
#include "engine/messages.h"
#include "engine/number_text.h"

namespace vx {

// The empty tables that InstalledLists points at by default, so its pointers start out pointing at
// a real, empty table.
const TVLookupValArray InstalledLists::kNoLookupTable;
const TDataArray InstalledLists::kNoData;

namespace {

// Only bytes 1 to 32 count as blanks, so a NUL byte stays inside an unquoted cell. Where char is
// signed, any byte above 127 also stays inside the cell.
bool isListBlank(char c) { return c >= 1 && c <= 32; }

}  // namespace

// Commas must group the integer digits in threes: each one before the point,
// not first, a multiple of four characters before it, and as many of them as
// the digits need.
bool IsWellFormedListNumber(std::string_view s) {
  // Signs and points may stand anywhere as far as this check goes; only the commas are placed.
  for (char c : s) {
    if (!ascii::isDigit(c) && c != '+' && c != '-' && c != '.' && c != ',') return false;
  }
  // When there is no '.', find returns npos, which is larger than any size, so point becomes
  // s.size().
  const size_t point = std::min(s.find('.'), s.size());
  size_t commas = 0;
  size_t digits = 0;
  for (size_t i = 0; i < point; ++i) {
    if (ascii::isDigit(s[i])) ++digits;
  }
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != ',') continue;
    // For "1,234,567", point is 9 and the commas at 1 and 5 lie 8 and 4 before it. For "12,34",
    // the comma lies 3 before the end, so the text is refused.
    if (i > point || i == 0 || (point - i) % 4 != 0) return false;
    ++commas;
  }
  // The digit count fixes the comma count. "1,234,567" has 7 digits, so (7 - 1) / 3 = 2 commas and
  // it passes. "1234,567" has the same 7 digits but only 1 comma, so it fails.
  return commas == 0 || (digits >= 1 && commas == (digits - 1) / 3);
}

long double ReadListNumber(std::string_view text) {
  if (text.empty()) return 0;
  // Only one sign is dropped, so "$$5" keeps a '$' and reads as 0.
  if (text[0] == '$' || text[0] == '\\') text.remove_prefix(1);
  if (!IsWellFormedListNumber(text)) return 0;
  char buffer[64];
  std::string longText;
  std::string_view digits;
  // Text of at most 64 bytes is copied, without its commas, into the stack buffer. Longer text
  // goes into a string, so no length can overrun the buffer.
  if (text.size() <= sizeof buffer) {
    size_t n = 0;
    for (char c : text) {
      if (c != ',') buffer[n++] = c;
    }
    digits = std::string_view(buffer, n);
  } else {
    for (char c : text) {
      if (c != ',') longText += c;
    }
    digits = longText;
  }
  long double v;
  // A text that passed the comma check but fails conversion, such as "1-2", also reads as 0.
  return convertDecimal(digits, v, true) ? v : 0;
}

std::vector<std::string> SplitLookupLine(std::string_view line) {
  std::vector<std::string> cells;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n && isListBlank(line[i])) ++i;
  // Each pass takes one cell, then skips blanks and at most one comma. So "1,,2" gives "1", "" and
  // "2", and "1 , 2" gives "1" and "2".
  while (i < n) {
    std::string cell;
    if (line[i] == '"') {
      // Up to the closing quote (or the end of the line); "" is one quote.
      for (++i; i < n; ++i) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            cell += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          cell += line[i];
        }
      }
    } else {
      const size_t start = i;
      while (i < n && !isListBlank(line[i]) && line[i] != ',') ++i;
      cell.assign(line.substr(start, i - start));
    }
    cells.push_back(std::move(cell));
    while (i < n && isListBlank(line[i])) ++i;
    if (i < n && line[i] == ',') {
      ++i;
      while (i < n && isListBlank(line[i])) ++i;
      if (i == n) cells.emplace_back();  // a comma at the end adds an empty cell
    }
  }
  return cells;
}

TVLookupValArray BuildLookupTable(const std::vector<std::string>& lines) {
  TVLookupValArray table;
  for (const std::string& line : lines) {
    const std::vector<std::string> cells = SplitLookupLine(line);
    // A line of blanks only gives no cells and no row, so blank lines do not shift the row
    // indexes.
    if (cells.empty()) continue;
    std::vector<long double>& row = table.emplace_back();
    row.reserve(cells.size());
    for (const std::string& cell : cells) row.push_back(ReadListNumber(cell));
  }
  return table;
}

TDataArray BuildDataArray(const std::vector<std::string>& lines) {
  TDataArray data;
  for (const std::string& line : lines) {
    // An empty line is skipped, but a line holding only blanks is read and counts as 0.
    if (!line.empty()) data.push_back(static_cast<double>(ReadListNumber(line)));
  }
  return data;
}

long double VLookup(const TVLookupValArray& table, long double x, long double index) {
  if (table.empty()) raise(msg::kBadLookupTable);
  const int32_t column = arg::toInt32(index);
  // A column outside a row that the search reads is refused, never read.
  const auto cell = [column](const std::vector<long double>& row) {
    if (column < 0 || static_cast<size_t>(column) >= row.size()) raise(msg::kBadLookupColumn);
    return row[column];
  };
  // Each row whose key is below x becomes the candidate, and the search moves right. With keys 10,
  // 20, 30 and x = 25: mid 1 (key 20) is taken and low becomes 2; mid 2 (key 30) sets high to 1,
  // and the cell of row 20 is returned.
  long low = 0;
  long high = static_cast<long>(table.size()) - 1;
  bool found = false;
  long double candidate = 0;
  while (low <= high) {
    const long mid = (low + high) / 2;
    const long double key = table[mid][0];
    // An exact key returns at once, before any row after it is visited.
    if (x == key) return cell(table[mid]);
    if (x < key) {
      high = mid - 1;
    } else {
      candidate = cell(table[mid]);
      found = true;
      low = mid + 1;
    }
  }
  // This is reached when x is below every key the search compared.
  if (!found) raise(msg::kNoMatchingData);
  return candidate;
}

}  // namespace vx
