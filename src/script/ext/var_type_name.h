// The text VarTypeToString gives for a variant type code.
#pragma once

#include <string>

namespace vx::script {

// "Byref " for 16#4000, "array of " for 16#2000, then the name of the low
// twelve bits ("varInteger", ...), or "unknown typecode $1F" for others.
std::string varTypeName(int code);

}  // namespace vx::script
