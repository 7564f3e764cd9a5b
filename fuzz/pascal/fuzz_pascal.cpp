// Feeds arbitrary bytes to the Pascal compiler as a script, and runs what
// compiles with a step limit: nothing may crash, leak or hang. A compile
// ends in a program or in at least one error message; a run ends in success
// or in a run-time error with a message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pascal/pascal.h"

namespace {

// Lines a fuzzed script may execute; enough for small loops, small enough
// that every input finishes quickly.
constexpr uint64_t kStepLimit = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::pascal::Engine engine;
  engine.setScriptText(std::string(reinterpret_cast<const char*>(data), size));
  engine.onCompile = [](vx::pascal::Engine& e) {
    e.addFunction("procedure Writeln(s: String);", [](vx::pascal::Call& c) { (void)c.string(0); });
  };
  engine.onNeedFile = [](std::string& name, std::string& text) {
    text = "const Included = '" + name + "';";
    return name.size() < 8;
  };
  engine.setStepLimit(kStepLimit);
  if (!engine.compile()) {
    const auto& messages = engine.messages();
    if (std::none_of(messages.begin(), messages.end(), [](const auto& m) { return m.isError(); }))
      std::abort();
    return 0;
  }
  if (!engine.execute() && engine.runtimeError().message.empty()) std::abort();
  (void)engine.disassemble();
  return 0;
}
