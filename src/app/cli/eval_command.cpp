#include <cstdio>

#include "app/cli/commands.h"

namespace vx::cli {

int runEval(int, char**) {
  std::fputs("vantrix: --eval is not available in this build\n", stderr);
  return 2;
}

}  // namespace vx::cli
