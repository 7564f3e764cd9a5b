// Until the extension library is linked in, scripts get its one routine
// the run sequence cannot do without: Writeln into the Output pane. The
// extension library replaces this declaration as a whole.
#pragma once

#include <functional>
#include <string>

#include "pascal/pascal.h"

namespace vx::script {

void declareInterimWriteln(pascal::Engine& engine, std::function<void(const std::string&)> addLine);

}  // namespace vx::script
