/*
 * Declares Writeln(s: String), which passes each call's string argument, unchanged, to the given
 * addLine callback.
 */
#include "script/host/interim_writeln.h"

namespace vx::script {

void declareInterimWriteln(pascal::Engine& engine, std::function<void(const std::string&)> addLine) {
  engine.addFunction("procedure Writeln(s: String);",
                     [addLine = std::move(addLine)](pascal::Call& c) { addLine(c.string(0)); });
}

}  // namespace vx::script
