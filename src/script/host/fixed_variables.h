// The variables every script sees without declaring them: the window's
// controls, the seven calculator fields, the data module's dialogs and
// database components. They are declared at every compile and bound at
// every run, in this order; a variable whose class the engine does not know
// yet is left out without a word, and a script that uses it then fails to
// compile at the name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pascal/pascal.h"

namespace vx::script {

struct FixedVariable {
  std::string name;
  std::string className;
};

const std::vector<FixedVariable>& fixedVariables();

void declareFixedVariables(pascal::Engine& engine);

// Binds each fixed variable to `objectFor(name)`; a name without an object,
// or one whose declaration failed, stays unbound.
void bindFixedVariables(pascal::Engine& engine,
                        const std::function<pascal::Object*(std::string_view name)>& objectFor);

}  // namespace vx::script
