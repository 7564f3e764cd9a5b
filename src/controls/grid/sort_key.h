// The text by which SortGrid orders one row, and the collation it uses;
// shared with the sorting benchmark so both compare the same lines.
#pragma once

#include <string>
#include <string_view>

#include "controls/grid/collation.h"

namespace vx::grid {

// A number column's key is the value as "000000000000000.000" (negative
// values as "-" and 10^15 less their size), any other column's the text and
// a space; the row index as "000000" follows.
std::string sortKeyText(std::string_view cell, bool numeric, int rowIndex);
const Collation& gridCollation();

}  // namespace vx::grid
