// Any text as a WQL query: parsed, and a parsed query run on a fixed object.
#include <cstdint>

#include "script/ext/wql.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::script;
  static const WmiObject object{{{"Name", "init"}, {"ProcessId", "1"}, {"Path", std::nullopt}}};
  if (auto q = parseWql(std::string_view(reinterpret_cast<const char*>(data), size)))
    (void)q->matches(object);
  return 0;
}
