// Any byte string as a formula ends in a value or an engine error whose
// position lies inside the formula (or just past it). The first byte picks
// the power grouping; identifiers, a lookup table and a data list exist.

#include <cstdlib>
#include <string_view>

#include "engine/engine_error.h"
#include "engine/evaluator.h"
#include "engine/identifiers.h"
#include "engine/lists.h"

namespace {

struct World {
  vx::EngineState state;
  vx::TVLookupValArray lookup = vx::BuildLookupTable({"0,0,1", "100,5", "200,8,9,10"});
  vx::TDataArray data = vx::BuildDataArray({"1", "2.5", "-3", "1,000"});
  vx::IdentifierTable identifiers{nullptr, vx::ComponentClass::NValEditExN};

  World() {
    state.install(lookup);
    state.install(data);
    vx::StringList lines;
    for (const char* d : {"A := 12.5;", "B := -3;", "ZERO := 0;", "BIG := 1e4000;", "x.y := 2;"})
      lines.add(d);
    identifiers.ParseDefinitions(lines, {state, false, nullptr});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  const bool powerRight = data[0] & 1;
  const std::string_view formula(reinterpret_cast<const char*>(data + 1), size - 1);
  int errPos = -1;
  try {
    vx::Evaluate(world.state, formula, errPos, {powerRight, &world.identifiers});
    if (!formula.empty() && errPos != static_cast<int>(formula.size()) + 1) std::abort();
  } catch (const vx::EngineError& e) {
    if (e.message().empty() || errPos < 0 || errPos > static_cast<int>(formula.size()) + 1)
      std::abort();
  }
  return 0;
}
