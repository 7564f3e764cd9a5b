#include "app/cli/usage.h"

namespace vx::cli {

// Joins every mode's usage text, window mode first, then --version.
std::string programUsage() {
  return std::string(kWindowUsage) + kEvalUsage + kRunUsage + kPrintUsage +
         "usage: vantrix --version\n";
}

}  // namespace vx::cli
