// The command-line modes. Each takes the arguments after its own option
// (argv[0] is the first of them) and returns the process exit status.
#pragma once

namespace vx::cli {

// --eval: evaluate one formula and print its display text.
int runEval(int argc, char** argv);

// --print: load a data file, recalculate, print the seven fields.
int runPrint(int argc, char** argv);

}  // namespace vx::cli
