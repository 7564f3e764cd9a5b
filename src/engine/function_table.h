// The built-in functions: one table of name, argument count and
// implementation, searched in table order with ASCII case ignored.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/lists.h"

namespace vx {

// An implementation gets its arguments in formula order (exactly ArgCount of
// them) and the tables installed for the current recalculation.
using FxImpl = long double (*)(const long double* args, const InstalledLists& lists);

struct TNValFxRec {
  uint8_t ArgCount;  // 0 to 14
  std::string_view Name;
  FxImpl Impl;
};

inline constexpr int kFunctionCount = 88;

std::span<const TNValFxRec> FunctionTable();

// The first entry whose name equals `name` ignoring ASCII case, or null.
const TNValFxRec* FindFunction(std::string_view name);

}  // namespace vx
