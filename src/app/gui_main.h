// Starting the program into its main window.
#pragma once

namespace vx {

// Runs the window until it closes. `file` (may be null) is a data file to
// open at start. Returns the process exit status.
int runWindow(int argc, char** argv, const char* file);

}  // namespace vx
