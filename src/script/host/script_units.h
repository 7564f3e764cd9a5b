// The registration units every script environment opens: the script
// window, `vantrix --run`, the code editor aids and the tests all take this
// one list, in this order, so that a later unit may use the types of an
// earlier one. Registering does no file or device I/O: the editor aids
// compile with every unit on each completion request.
#pragma once

#include <vector>

#include "pascal/pascal.h"

namespace vx::script {

struct ScriptUnit {
  const char* name;      // the data module's plug-in
  const char* unitName;  // what a script names in `uses`
  void (*registerUnit)(pascal::Engine&);
};

const std::vector<ScriptUnit>& scriptUnits();

// Registers every unit of the list, in order, each under its unit name.
void registerScriptUnits(pascal::Engine& engine);

}  // namespace vx::script
