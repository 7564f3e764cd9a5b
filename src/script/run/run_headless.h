// vantrix --run SCRIPT [--data FILE.VDT] [--home DIR] [--fields]: runs a
// script in the script window's environment without showing a window
// (Qt's offscreen platform), writes the Output pane's lines to standard
// output and, with --fields, the seven fields as --print lists them.
#pragma once

namespace vx::script {

inline constexpr int kRunExitSuccess = 0;  // the run finished or was aborted (Ctrl+C)
inline constexpr int kRunExitCompileFailed = 1;
inline constexpr int kRunExitRuntimeError = 2;
inline constexpr int kRunExitUsage = 2;  // bad arguments, unreadable script or data file

// argv[0] is the first argument after "--run".
int runHeadless(int argc, char** argv);

}  // namespace vx::script
