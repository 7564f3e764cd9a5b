#include <cstdio>

#include "app/cli/commands.h"

namespace vx::cli {

int runScript(int, char**) {
  std::fputs("vantrix: --run is not available in this build\n", stderr);
  return 2;
}

}  // namespace vx::cli
