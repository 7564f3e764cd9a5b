/*
 * Writes the grid and its window look as "Name = value" lines between an object header and an end
 * line, with one R[n] line of comma text per row, and reads such text back. Reading first indexes
 * every line by name in Values. Then, inside one batch, it resets the grid to at least two columns
 * and two rows with one fixed of each, and applies the layout, the look, the display settings, the
 * row texts and finally the scroll and cursor position. Counts and fixed sizes come before
 * anything that addresses cells, the saved column widths are reapplied after the title widening,
 * and the position is set against the loaded size.
 */
#include "controls/grid/grid_text_file.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>

#include "files/file_io.h"
#include "controls/grid/comma_text.h"
#include "rtl/case_mapping.h"
#include "rtl/number_parse.h"
#include "rtl/substrings.h"

namespace vx::grid {


namespace {

// A grid text file beyond this is no grid the program wrote: at the cell
// limit with short texts a file stays well below it.
constexpr std::size_t kMaxGridFileBytes = std::size_t(1) << 30;

// Readers compare with == "True", so any other spelling, "true" included, reads as false.
const char* boolText(bool b) { return b ? "True" : "False"; }

// Indexed by the ScrollBars value, both when writing and when matching on load.
constexpr std::array<const char*, 4> kScrollBarNames{"None", "Horizontal", "Vertical", "Both"};

template <std::size_t N>
std::string setText(const std::bitset<N>& set, const std::array<const char*, N>& names) {
  std::vector<std::string> on;
  for (std::size_t i = 0; i < N; ++i)
    if (set.test(i)) on.push_back(names[i]);
  return "[" + joinCommaText(on) + "]";
}

template <std::size_t N>
std::bitset<N> parseSet(std::string_view text, const std::array<const char*, N>& names) {
  // Brackets are removed wherever they stand and names match case-insensitively, so "[bold,
  // Underline]" sets bits 0 and 2; unknown names are ignored.
  std::string t(text);
  std::erase(t, '[');
  std::erase(t, ']');
  std::bitset<N> set;
  for (const std::string& item : splitCommaText(t))
    for (std::size_t i = 0; i < N; ++i)
      if (rtl::sameText(item, names[i])) set.set(i);
  return set;
}

int toInt(std::string_view s) {
  // A value that is not an integer raises GridError quoting it, which ends the load with whatever
  // was already applied.
  if (auto v = rtl::tryStrToInt(s)) return *v;
  throw GridError("'" + std::string(s) + "' is not a valid integer value");
}

TColor toColor(std::string_view s) {
  if (auto c = stringToColor(s)) return *c;
  throw GridError("'" + std::string(s) + "' is not a valid color value");
}

// The "Name = value" lines by name (case-insensitive, first occurrence
// winning). Values are views into the text, which outlives this.
class Values {
 public:
  // A row line takes more than four bytes, so rowLimit_ bounds the row numbers that a file of this
  // length can reach in order: 400 bytes allow 116.
  explicit Values(std::string_view text) : rowLimit_(text.size() / 4 + 16) {
    std::size_t p = 0;
    while (p < text.size()) {
      std::size_t e = p;
      while (e < text.size() && text[e] != '\n' && text[e] != '\r') ++e;
      add(trimmed(text.substr(p, e - p)));
      p = e + 1;
    }
  }
  std::string_view operator[](std::string_view name) const {
    const auto it = map_.find(asciiLower(name));
    // A name that never appeared reads as an empty view.
    return it == map_.end() ? std::string_view() : it->second;
  }
  // The value of "R[n]".
  std::string_view row(int n) const {
    // A number inside the table is read from it, and an unfilled slot reads as empty; any other
    // number falls back to the names, where addRow left rows beyond the limit.
    if (n >= 0 && n < static_cast<int>(rows_.size()))
      return rows_[n] ? *rows_[n] : std::string_view();
    return (*this)["R[" + std::to_string(n) + "]"];
  }

 private:
  static std::string_view trimmed(std::string_view s) {
    // Every byte from 0 to space is a blank; the unsigned cast keeps bytes above 0x7F from
    // counting.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
  }
  // Names are ASCII; other bytes are compared as they are.
  static std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  void add(std::string_view line) {
    // The first " = " counts as "=", so "Name = value" and "Name=value" agree.
    const auto eq = line.find('='), spaced = line.find(" = ");
    if (eq == std::string_view::npos) return;
    std::string_view name = line.substr(0, eq), value = line.substr(eq + 1);
    // When the first " = " holds the first '=', the name and value are the text around it, so
    // "Name = value" gives "Name" and "value".
    if (spaced != std::string_view::npos && spaced + 1 == eq) {
      name = line.substr(0, spaced);
      value = line.substr(spaced + 3);
    } else if (spaced != std::string_view::npos) {
      std::string& v = rewritten_.emplace_back(value);
      v.replace(spaced - eq - 1, 3, "=");
      value = v;
    }
    // try_emplace keeps the first of duplicate names, as addRow does for rows.
    if (!addRow(name, value)) map_.try_emplace(asciiLower(name), value);
  }
  // Rows are by far the most lines; they are kept by number, not by name.
  // A number no file of this length can reach in order (a stray "R[n]")
  // stays with the names, so it cannot blow up the row table.
  bool addRow(std::string_view name, std::string_view value) {
    // Only "R[n]" or "r[n]" with 1 to 9 decimal digits and no leading zero are rows; nine digits
    // always fit stoi, and "R[007]" stays with the names.
    if (name.size() < 4 || (name[0] != 'R' && name[0] != 'r') || name[1] != '[' ||
        name.back() != ']')
      return false;
    const std::string_view digits = name.substr(2, name.size() - 3);
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    const int n = std::stoi(std::string(digits));
    // A number at or past the limit stays with the names instead of growing rows_.
    if (static_cast<std::size_t>(n) >= rowLimit_) return false;
    if (n >= static_cast<int>(rows_.size())) rows_.resize(n + 1);
    if (!rows_[n]) rows_[n] = value;
    return true;
  }
  std::unordered_map<std::string, std::string_view> map_;
  std::size_t rowLimit_;
  std::vector<std::optional<std::string_view>> rows_;
  std::deque<std::string> rewritten_;
};

void resetForLoad(GridModel& g) {
  if (g.colCount() < 2) g.setColCount(2);
  if (g.rowCount() < 2) g.setRowCount(2);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.forceCurrent(1, 1);
  g.setColWidth(1, g.clientWidth());
  // Rows with a height below 1 get the default height again, before applyLayout applies the saved
  // hidden rows.
  for (int r = 0; r < g.rowCount(); ++r)
    if (g.rowHeight(r) < 1) g.setRowHeight(r, g.defaultRowHeight());
  for (int r = 0; r < g.rowCount(); ++r) g.setCell(0, r, "");
  for (int c = 0; c < g.colCount(); ++c) g.setCell(c, 0, "");
  g.clearFld();
}

void applyColWidths(GridModel& g, const std::vector<std::string>& items) {
  // Item 0 is the default width, so item i sets column i − 1: "64,14,80" sets columns 0 and 1 to
  // 14 and 80. Items past the last column are dropped, and one that is not an integer raises
  // GridError.
  for (std::size_t i = 1; i < items.size() && int(i) - 1 < g.colCount(); ++i)
    g.setColWidth(int(i) - 1, toInt(items[i]));
}

void applyLayout(GridModel& g, const Values& v, bool size, long long maxCells) {
  // Bounds is read only when size is set, and then only its width and height.
  if (size) {
    const auto b = splitCommaText(v["Bounds"]);
    g.look.width = toInt(itemAt(b, 2));
    g.look.height = toInt(itemAt(b, 3));
  }
  g.look.color = toColor(v["Color"]);
  const auto count = splitCommaText(v["Count"]);
  const int cols = toInt(itemAt(count, 0)), rows = toInt(itemAt(count, 1));
  // The product is taken in long long, so large counts cannot overflow before the maxCells check.
  if (cols < 1 || rows < 1 || static_cast<long long>(cols) * rows > maxCells)
    throw GridError(gridSizeMessage(cols, rows, maxCells));
  g.setSize(cols, rows);
  const auto fixed = splitCommaText(v["Fixed"]);
  g.look.fixedColor = toColor(itemAt(fixed, 0));
  g.setFixedCols(toInt(itemAt(fixed, 1)));
  g.setFixedRows(toInt(itemAt(fixed, 2)));

  const auto widths = splitCommaText(v["ColWidths"]);
  if (const int w = toInt(itemAt(widths, 0)); w != g.defaultColWidth()) g.setDefaultColWidth(w);
  applyColWidths(g, widths);
  const auto heights = splitCommaText(v["RowHeights"]);
  if (const int h = toInt(itemAt(heights, 0)); h != g.defaultRowHeight()) g.setDefaultRowHeight(h);
  // After the default, the next fixedRows items are the heights of the fixed rows; each later item
  // is the number of a data row, which gets height −1, matching gridText, which lists rows of
  // height 0 or less.
  for (std::size_t i = 1; i < heights.size(); ++i) {
    if (int(i) <= g.fixedRows())
      g.setRowHeight(int(i) - 1, toInt(heights[i]));
    else
      g.setRowHeight(toInt(heights[i]), -1);
  }
}

void applyLook(GridModel& g, const Values& v) {
  const auto font = splitCommaText(v["Font"]);
  // Font needs at least seven items; items 0 and 4, which gridText writes as fixed words, are not
  // read.
  if (font.size() > 6) {
    g.look.fontColor = toColor(font[1]);
    g.look.fontHeight = toInt(font[2]);
    g.look.fontName = font[3];
    g.look.fontSize = toInt(font[5]);
    g.look.fontStyle = parseSet(font[6], kFontStyleNames);
  }
  // A missing TotalFontStyle or Options line gives an empty set.
  g.totalFontStyle = parseSet(v["TotalFontStyle"], kFontStyleNames);
  g.setOptions(parseSet(v["Options"], kGridOptionNames));
  g.look.parentFont = v["ParentFont"] == "True";
  // ScrollBars must match a name exactly, case included; otherwise the current value stays.
  for (std::size_t i = 0; i < kScrollBarNames.size(); ++i)
    if (v["ScrollBars"] == kScrollBarNames[i]) g.look.scrollBars = static_cast<ScrollBars>(i);
}

void applyDisplay(GridModel& g, const Values& v) {
  // A missing or empty value gives the fallback; any other value must be an integer.
  auto intOr = [&](const char* name, int fallback) {
    const std::string_view s = v[name];
    return s.empty() ? fallback : toInt(s);
  };
  g.setDisplayColors(v["DspColors"]);
  g.setDisplayColumnFixedBorder(v["DspColumnFB"]);
  g.setDisplayColumnW(v["DspColumnW"]);
  g.setDisplayCursor(v["DspCursor"] == "True");
  g.setDisplayDataType(v["DspType"]);
  g.setDisplayFormat(v["DspFormat"]);
  g.setDisplayLinesPerRow(intOr("DspLinesPR", 1));
  g.setDisplayMove(v["DspMove"] == "True");
  g.setDisplayRenum(intOr("DspRenum", 0));
  // The title comes after DspColumnW, so its widening applies on top of the listed widths, until
  // applyRows restores the saved ColWidths.
  g.setDisplayTitle(v["DspTitle"]);
}

// Wide title rows (15 fixed rows or more) wrote their centring mark as "-".
constexpr int kDashTitleRows = 15;

void applyRows(GridModel& g, const Values& v, const std::vector<std::string>& widths) {
  std::vector<std::string> items;
  for (int n = 0; n < g.rowCount(); ++n) {
    splitCommaText(v.row(n), items);
    // With 15 or more fixed rows, the first '-' of each item in row 0 becomes the centring mark
    // '^'.
    if (n == 0 && g.fixedRows() >= kDashTitleRows)
      for (std::string& item : items)
        if (const auto dash = item.find('-'); dash != std::string::npos) item[dash] = '^';
    // Only as many cells are set as the line has items; a missing R[n] line leaves its row as the
    // reset and clearFld left it.
    for (std::size_t c = 0; c < items.size() && int(c) < g.colCount(); ++c)
      g.setCell(int(c), n, std::move(items[c]));
    // Once row 0 is in, the saved ColWidths are applied again, replacing the widths that
    // setDisplayTitle widened.
    if (n == 0) applyColWidths(g, widths);
  }
}

void applyPosition(GridModel& g, const Values& v) {
  std::string t(v["Position"]);
  std::erase(t, '[');
  std::erase(t, ']');
  const auto items = splitCommaText(t);
  // Brackets are accepted and dropped; anything but exactly four items leaves the position
  // unchanged.
  if (items.size() != 4) return;
  g.setLeftCol(toInt(items[0]));
  g.setTopRow(toInt(items[1]));
  g.colAndRow(toInt(items[2]), toInt(items[3]));
}

}  // namespace

std::string gridText(const GridModel& g) {
  const GridLook& k = g.look;
  std::string out;
  // Reserves about 8 bytes a cell plus 4096 for the other lines.
  out.reserve(static_cast<std::size_t>(g.rowCount()) * g.colCount() * 8 + 4096);
  auto line = [&](std::string_view name, std::string_view value) {
    out.append("  ").append(name).append(" = ").append(value).append("\r\n");
  };
  auto num = [](int n) { return std::to_string(n); };
  out += "object " + k.name + ": TVrslGridEx version:1.0\r\n";
  line("Bounds", num(k.left) + "," + num(k.top) + "," + num(k.width) + "," + num(k.height));
  line("Color", colorToString(k.color));
  std::vector<std::string> widths{num(g.defaultColWidth())};
  for (int c = 0; c < g.colCount(); ++c) widths.push_back(num(g.colWidth(c)));
  line("ColWidths", joinCommaText(widths));
  line("Count", num(g.colCount()) + "," + num(g.rowCount()));
  line("Fixed", colorToString(k.fixedColor) + "," + num(g.fixedCols()) + "," + num(g.fixedRows()));
  line("Font",
       joinCommaText({"SHIFTJIS_CHARSET", colorToString(k.fontColor), num(k.fontHeight), k.fontName,
                      "Default", num(k.fontSize), setText(k.fontStyle, kFontStyleNames)}));
  line("Hint", k.hint + "," + boolText(k.showHint));
  line("Options", setText(g.options(), kGridOptionNames));
  line("ParentFont", boolText(k.parentFont));
  line("ScrollBars", kScrollBarNames[static_cast<int>(k.scrollBars)]);
  std::vector<std::string> heights{num(g.defaultRowHeight())};
  // RowHeights holds the default and each fixed row's height, then the numbers of data rows with
  // height 0 or less: one fixed row of 18 and row 4 at height 0 give "18,18,4".
  for (int r = 0; r < g.fixedRows(); ++r) heights.push_back(num(g.rowHeight(r)));
  for (int r = g.fixedRows(); r < g.rowCount(); ++r)
    if (g.rowHeight(r) <= 0) heights.push_back(num(r));
  line("RowHeights", joinCommaText(heights));
  line("Tab", num(k.tabOrder) + "," + boolText(k.tabStop));
  line("Tag", num(k.tag));
  line("Position",
       num(g.leftCol()) + "," + num(g.topRow()) + "," + num(g.col()) + "," + num(g.row()));
  // The display lists are written as stored, without quoting; each value ends at the line break.
  line("DspColors", g.displayColors());
  line("DspColumnFB", g.displayColumnFixedBorder());
  line("DspColumnW", g.displayColumnW());
  line("DspCursor", boolText(g.displayCursor()));
  line("DspType", g.displayDataType());
  line("DspFormat", g.displayFormat());
  line("DspLinesPR", num(g.displayLinesPerRow()));
  line("DspMove", boolText(g.displayMove()));
  line("DspRenum", num(g.displayRenum()));
  line("DspTitle", g.displayTitle());
  line("TotalFontStyle", setText(g.totalFontStyle, kFontStyleNames));
  for (int r = 0; r < g.rowCount(); ++r) {
    out.append("  R[").append(num(r)).append("] = ");
    // Each cell goes through appendCommaItem, so blanks, commas and quotes survive the split in
    // applyRows.
    for (int c = 0; c < g.colCount(); ++c) appendCommaItem(out, g.cell(c, r), c == 0);
    out.append("\r\n");
  }
  out += "end //" + k.name + "\r\n";
  return out;
}

void applyGridText(GridModel& g, std::string_view text, bool size, long long maxCells) {
  StringGridCore::Batch batch(g);
  resetForLoad(g);
  const Values v(text);
  applyLayout(g, v, size, maxCells);
  applyLook(g, v);
  applyDisplay(g, v);
  applyRows(g, v, splitCommaText(v["ColWidths"]));
  applyPosition(g, v);
}

void saveGridFile(const GridModel& grid, const std::filesystem::path& path) {
  files::writeFileReplacing(path, gridText(grid));
}

void loadGridFile(GridModel& grid, const std::filesystem::path& path, bool size) {
  // The text stays alive until applyGridText returns, as the views in Values require.
  const std::string text = files::readWholeFile(path, kMaxGridFileBytes, "Not a grid text file");
  applyGridText(grid, text, size);
}

}  // namespace vx::grid
