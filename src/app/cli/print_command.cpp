#include <cstdio>

#include "app/cli/commands.h"

namespace vx::cli {

int runPrint(int, char**) {
  std::fputs("vantrix: --print is not available in this build\n", stderr);
  return 2;
}

}  // namespace vx::cli
