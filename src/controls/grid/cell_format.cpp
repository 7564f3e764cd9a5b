/*
 * Turns the text stored in a typed grid cell into the text and alignment painted for it, and reads
 * row roles from column 0. typedCellText strips the subtotal mark and sends N cells to numberText,
 * which picks a date, blank-zero or picture layout from the column format; D and T cells lose
 * their separators and go to dateForm and timeForm. Numbers travel as integers of value times
 * 10000.
 */
#include "controls/grid/cell_format.h"

#include <algorithm>
#include <cstdio>

#include "controls/grid/cp932_words.h"
#include "rtl/date_format.h"
#include "rtl/date_time.h"
#include "rtl/float_picture.h"
#include "rtl/number_parse.h"
#include "rtl/string_search.h"
#include "rtl/substrings.h"

namespace vx::grid {


namespace {

constexpr std::string_view kNumberChars = "0123456789.-_";

std::string withCommas(std::string_view format) {
  std::string f(format);
  std::replace(f.begin(), f.end(), '_', ',');
  return f;
}

// Undoes the scaling of toFixedPoint: 12345 gives 1.2345.
long double valueOf(std::int64_t scaled) { return static_cast<long double>(scaled) / 10000; }

// Two-digit years: 51..99 are the 1900s, 00..50 the 2000s.
std::int64_t widenYear(std::int64_t v) {
  // Zero stays zero so dateForm still sees no date, and values above 999999 already have
  // four-digit years; 510101 becomes 19510101, 250101 becomes 20250101.
  if (v == 0 || v > 999999) return v;
  return v + (v >= 510000 ? 19000000 : 20000000);
}

// Reads yyyy, mm and dd at fixed positions; if a part is not an integer or they make no valid
// date, the incoming text is shown.
std::string pictureDate(const std::string& s, std::string_view format, std::string_view incoming) {
  auto num = [&](int from, int len) { return rtl::tryStrToInt(s.substr(from, len)); };
  const auto y = num(0, 4), m = num(4, 2), d = num(6, 2);
  if (y && m && d)
    if (auto date = rtl::tryEncodeDate(*y, *m, *d)) return rtl::formatDateTime(format, *date);
  return std::string(incoming);
}

}  // namespace

std::string removeAll(std::string_view text, std::string_view what) {
  return rtl::stringReplace(text, what, "", {.replaceAll = true});
}

bool contains(std::string_view text, std::string_view what) {
  return rtl::ansiContainsStr(text, what);
}

std::string keepNumberChars(std::string_view text) {
  std::string out;
  for (char c : text)
    if (kNumberChars.find(c) != std::string_view::npos) out += c;
  return out;
}

std::int64_t toFixedPoint(std::string_view text) {
  if (text.find('_') != std::string_view::npos) return 0;
  const auto v = rtl::tryStrToCurr(text);
  return v ? v->scaled : 0;
}

std::string formatFixedPoint(std::string_view format, std::int64_t scaled) {
  return rtl::formatFloat(withCommas(format), valueOf(scaled));
}

// Called only with a format containing "._", so point is never npos. The picture puts '0' for each
// character after the point: "0.___" gives "0.000", and 1.2 prints as "1.200".
std::string blankZeroForm(std::string_view format, std::int64_t scaled) {
  const std::size_t point = format.find("._");
  const std::size_t len = format.size();
  std::string picture(format.substr(0, point + 1));
  picture.append(len - point - 1, '0');
  std::string out = rtl::formatFloat(picture, valueOf(scaled));
  // From the right, each trailing '0' under a '_' and then the point become blanks, stopping at
  // anything else: "1.200" becomes "1.2  ", "1.000" becomes "1    ".
  for (std::size_t i = 0; i < len && i < out.size(); ++i) {
    char& r = out[out.size() - 1 - i];
    const char f = format[len - 1 - i];
    if (r == '.')
      r = ' ';
    else if (r == '0' && f == '_')
      r = ' ';
    else
      break;
  }
  return out;
}

std::string dateForm(std::string_view text, std::string_view format) {
  const std::string kept = keepNumberChars(text);
  // Short texts are padded on the right to eight digits, so "202501" reads as 20250100; only the
  // integer part counts, so "250101.5" gives 250101, widened to 20250101.
  const std::int64_t scaled =
      kept.size() >= 8 ? toFixedPoint(kept)
                       : toFixedPoint(std::string(text) + std::string(8 - kept.size(), '0'));
  const std::int64_t v = widenYear(scaled / 10000);
  if (v == 0) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08lld", static_cast<long long>(v));
  const std::string s = buf;
  auto part = [&](int from, int len) { return s.substr(from, len); };
  if (format == "yyyy/mm/dd") return part(0, 4) + "/" + part(4, 2) + "/" + part(6, 2);
  if (format == "yy/mm/dd") return part(2, 2) + "/" + part(4, 2) + "/" + part(6, 2);
  if (format == "yyyy-mm-dd") return part(0, 4) + "-" + part(4, 2) + "-" + part(6, 2);
  if (format == "yy-mm-dd") return part(2, 2) + "-" + part(4, 2) + "-" + part(6, 2);
  if (format == "yyyymmdd") return s;
  if (format == "yymmdd") return s.substr(2, 6);
  if (format == "yyyymm") return part(0, 6);
  if (format == "mmdd") return part(4, 4);
  return pictureDate(s, format, text);
}

std::string timeForm(std::string_view text) {
  const std::string t(text);
  if (t.size() == 6) return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
  if (t.size() == 4) return t.substr(0, 2) + ":" + t.substr(2, 2);
  // Any other length shows only the first two bytes; an empty text stays empty.
  return t.substr(0, 2);
}

namespace {

// An empty cell stays empty but right-aligned; a cell with no number characters is shown unchanged
// and centred.
CellText numberText(std::string_view cell, std::string_view format) {
  CellText out{{}, CellAlign::Right};
  if (cell.empty()) return out;
  const std::string kept = keepNumberChars(rtl::trim(cell));
  if (kept.empty()) return {std::string(cell), CellAlign::Center};
  if (format.find("yy") != std::string_view::npos)
    out.text = dateForm(cell, format);
  else if (format.find("._") != std::string_view::npos)
    out.text = blankZeroForm(format, toFixedPoint(kept));
  else if (kept == "-")
    out.text = "-";
  else
    out.text = formatFixedPoint(format, toFixedPoint(kept));
  return out;
}

}  // namespace

CellText typedCellText(char type, char alignChar, std::string_view format, std::string_view cell,
                       bool subtotalRow) {
  // The mark is noted before it is stripped and put back only on a C cell or a non-empty result,
  // so an empty number stays blank.
  const bool markTotal = subtotalRow && contains(cell, kKei);
  const std::string text = subtotalRow ? removeAll(cell, kKei) : std::string(cell);
  CellText out{text, CellAlign::Left};
  switch (type) {
    case 'N': out = numberText(text, format); break;
    case 'D': out.text = dateForm(removeAll(removeAll(text, "/"), kKei), format); break;
    case 'T': out.text = timeForm(removeAll(removeAll(text, ":"), kKei)); break;
    default: break;
  }
  if (markTotal && (type == 'C' || !out.text.empty())) out.text += kKei;
  if (subtotalRow)
    out.align = CellAlign::Right;
  else if (out.align != CellAlign::Center || type != 'N') {
    // Reached on rows other than subtotal rows, unless numberText centred an N cell; a column
    // alignment of 0 keeps the cell's own alignment.
    if (alignChar == '<') out.align = CellAlign::Left;
    if (alignChar == '^') out.align = CellAlign::Center;
    if (alignChar == '>') out.align = CellAlign::Right;
  }
  return out;
}

int rowNumber(std::string_view col0) {
  return rtl::tryStrToInt(rtl::trim(removeAll(col0, "*"))).value_or(0);
}

bool isGrandTotalRow(std::string_view col0) { return contains(col0, kGoukei); }

bool hasCursorMarker(std::string_view col0) { return !col0.empty() && col0.front() == '*'; }

}  // namespace vx::grid
