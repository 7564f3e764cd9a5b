// SortGrid: rows ordered by one column, stably, in the locale's
// case-insensitive collation.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>

#include "controls/grid/cell_format.h"
#include "controls/grid/collation.h"
#include "controls/grid/comma_text.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/sort_key.h"
#include "rtl/float_picture.h"

namespace vx::grid {

std::string sortKeyText(std::string_view cell, bool numeric, int rowIndex) {
  std::string key;
  if (numeric) {
    std::string n = removeAll(cell, ",");
    if (n.empty()) n = "0";
    const std::int64_t v = toFixedPoint(n);
    // The value as 15.3 digits compares as text; a negative one is written
    // as "-" and its distance below 10^15, so that -5 sorts before -1 (its
    // own digits would put -1 first) and every negative before 0.
    if (v < 0) {
      constexpr std::int64_t kTop = 1'000'000'000'000'000'000;  // 10^15 in thousandths
      const std::int64_t below = kTop - (-v + 5) / 10;
      char buf[32];
      std::snprintf(buf, sizeof buf, "-%015lld.%03lld", static_cast<long long>(below / 1000),
                    static_cast<long long>(below % 1000));
      key = buf;
    } else {
      key = rtl::formatFloat("000000000000000.000", static_cast<long double>(v) / 10000);
    }
  } else {
    key.assign(cell);
    key += ' ';
  }
  char index[16];
  std::snprintf(index, sizeof index, "%06d", rowIndex);
  return key + index;
}

const Collation& gridCollation() {
  static const Collation collation;
  return collation;
}

void GridModel::sortGrid(int c, bool desc, int /*seq: kept for scripts, no effect*/) {
  if (c < fixedCols() || c >= colCount()) return;
  Batch batch(*this);
  const int left = std::max(leftCol(), fixedCols());
  forceCurrent(colCount() - 1, row());
  const bool numeric = itemAt(positional(displayDataType_), c - fixedCols()) == "N";
  const int first = fixedRows(), n = rowCount() - first;
  // Each key ends in its row index, so no two keys are equal and the order
  // is decided within the key: comparing the keys alone orders the rows as
  // comparing whole lines (key and row texts) would, and keeps equal cells
  // in their row order.
  std::vector<std::string> keys(n);
  for (int i = 0; i < n; ++i)
    keys[i] = gridCollation().sortKey(sortKeyText(cell(c, first + i), numeric, first + i));
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<std::vector<std::string>> texts(n);
  for (int i = 0; i < n; ++i) texts[i] = takeRowTexts(first + i);
  for (int i = 0; i < n; ++i)
    putRowTexts(desc ? rowCount() - 1 - i : first + i, std::move(texts[order[i]]));
  setLeftCol(left);
  focusCell(c, first, true);
}

}  // namespace vx::grid
