// Any bytes as comma text: splitting never fails, and writing the items
// and splitting again gives the same items.
#include <cstdint>
#include <cstdlib>

#include "controls/grid/comma_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto items =
      vx::grid::splitCommaText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (vx::grid::splitCommaText(vx::grid::joinCommaText(items)) != items) std::abort();
  return 0;
}
