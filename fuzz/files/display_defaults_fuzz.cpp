// Any bytes as "_Vantrix.ini": too short, or records and a folder that write
// back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "files/display_defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto stored = vx::files::decodeDisplayDefaults(bytes);
  if (!stored) return 0;
  std::string again;
  vx::files::appendDisplayBlock(again, stored->display);
  again += stored->folderBytes.value_or("");
  // Only the padding and a flag byte other than 0 or 1 may differ.
  if (again.size() != size) std::abort();
  if (vx::files::decodeDisplayDefaults(again)->display != stored->display) std::abort();
  return 0;
}
