// Any lines as a lookup table and as a data list, and any line as a list
// number: nothing is raised while building, and a lookup reads a cell or
// fails with an engine error, never outside a row.

#include <cmath>
#include <cstdlib>

#include "engine/engine_error.h"
#include "engine/lists.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = vx::fuzz::lines(data, size);
  for (const std::string& line : lines) {
    if (std::isnan(vx::ReadListNumber(line))) std::abort();
  }
  const vx::TDataArray values = vx::BuildDataArray(lines);
  if (values.size() > lines.size()) std::abort();
  const vx::TVLookupValArray table = vx::BuildLookupTable(lines);
  for (long double x : {-1e30L, -1.0L, 0.0L, 1.0L, 150.0L, 1e30L}) {
    for (long double column : {-1.0L, 0.0L, 1.0L, 2.0L, 5.0L, 1e12L}) {
      try {
        vx::VLookup(table, x, column);
      } catch (const vx::EngineError&) {
      }
    }
  }
  for (const std::vector<long double>& row : table) {
    if (row.empty()) std::abort();
    try {
      vx::VLookup(table, row[0], 0);
    } catch (const vx::EngineError&) {
    }
  }
  return 0;
}
