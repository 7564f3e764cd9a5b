// Feeds arbitrary bytes to the Pascal compiler as a script, and runs what
// compiles with a step limit: nothing may crash, leak or hang, and every
// compile and run must end as script_check.h says.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::fuzz::checkScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
