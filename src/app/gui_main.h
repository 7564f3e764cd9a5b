// Starting the program into its main window.
#pragma once

#include <filesystem>
#include <optional>

namespace vx {

// Runs the window until it closes. `home` is the --home folder, if any (the
// settings files live there); `file` (may be null) is a data file to open at
// start. Returns the process exit status.
int runWindow(int argc, char** argv, const std::optional<std::filesystem::path>& home,
              const char* file);

}  // namespace vx
