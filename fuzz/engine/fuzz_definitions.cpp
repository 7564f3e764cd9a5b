// Any lines as a definition list: parsing never raises, every line is kept,
// cleaned or marked, and the identifiers then read as values or errors.

#include <cstdlib>

#include "engine/engine_error.h"
#include "engine/evaluator.h"
#include "engine/identifiers.h"
#include "fuzz_support.h"

// Parses fuzz input, split into lines, as a definition list for the component registered as "me",
// then checks the result. It aborts if parsing changes the number of lines or yields more entries
// than lines. Each step after parsing may throw EngineError, which is ignored: recomputing the
// definitions, evaluating each defined name, and asking for each line's definition error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Statics are built on the first input and reused by every later one.
  static vx::EngineState state;
  static vx::fuzz::Component field(vx::ComponentClass::NValEditEx, 7);
  static vx::fuzz::Component box(vx::ComponentClass::CheckBox, 1);
  static vx::fuzz::Component self(vx::ComponentClass::NValEditExN, 3);
  static vx::ComponentRegistry registry = [] {
    vx::ComponentRegistry r;
    r.add("nvlexA", field);
    r.add("chk", box);
    r.add("me", self);
    return r;
  }();

  vx::StringList list;
  list.assign(vx::fuzz::lines(data, size));
  const size_t count = list.size();
  vx::IdentifierTable table(&self, vx::ComponentClass::NValEditExN);
  // The first byte's low bit sets the context's flag, so inputs cover both settings; an empty
  // input gives false.
  const vx::DefinitionContext context{state, size > 0 && (data[0] & 1), &registry};
  table.ParseDefinitions(list, context);
  if (list.size() != count || table.entries().size() > count) std::abort();
  try {
    table.RecomputeDefinitions(context);
  } catch (const vx::EngineError&) {
  }
  for (const vx::TUserDef& d : table.entries()) {
    int errPos = 0;
    try {
      vx::Evaluate(state, d.Name, errPos, {false, &table});
    } catch (const vx::EngineError&) {
    }
  }
  for (const std::string& line : list) table.DefinitionError(line, context);
  return 0;
}
