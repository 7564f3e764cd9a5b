#include "files/default_name.h"

#include <cstdio>
#include <system_error>

#include "files/data_file.h"

namespace vx::files {

std::filesystem::path nextDefaultDataFileName(const std::filesystem::path& folder) {
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Vntrx%03d%s", n, kDataFileExtension);
    std::error_code ec;
    if (!std::filesystem::exists(folder / name, ec)) return folder / name;
  }
}

}  // namespace vx::files
