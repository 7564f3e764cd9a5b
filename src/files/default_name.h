// The name proposed when a new set is saved for the first time.
#pragma once

#include <filesystem>

namespace vx::files {

// "Vntrx001.VDT", "Vntrx002.VDT", ...: the first such name (the number with at
// least three digits) that does not yet exist in `folder`.
std::filesystem::path nextDefaultDataFileName(const std::filesystem::path& folder);

}  // namespace vx::files
