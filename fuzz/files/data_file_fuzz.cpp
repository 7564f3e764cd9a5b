// Any bytes: either refused with FileError or read into a set that writes
// and reads back to the same set.
#include <cstdint>
#include <cstdlib>

#include "files/data_file.h"
#include "files/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const vx::files::DataFile set = vx::files::decodeDataFile(bytes);
    if (vx::files::decodeDataFile(vx::files::encodeDataFile(set)) != set) std::abort();
  } catch (const vx::files::FileError&) {
  }
  return 0;
}
