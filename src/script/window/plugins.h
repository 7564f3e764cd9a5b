// The data module's plug-ins: the registration units whose declarations
// each compile begins with, in the order a later one may use the types of an
// earlier one. A unit not built yet is simply not in the list.
#pragma once

#include <vector>

#include "pascal/pascal.h"

namespace vx::script {

struct Plugin {
  const char* name;
  void (*registerUnit)(pascal::Engine&);
};

const std::vector<Plugin>& plugins();

}  // namespace vx::script
