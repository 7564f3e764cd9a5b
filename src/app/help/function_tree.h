// The categories of the function list and the functions under each, written
// as the list shows them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vx::help {

struct FunctionCategory {
  std::string_view name;
  std::vector<std::string_view> functions;
};

inline constexpr std::string_view kFunctionTreeRoot = "関数一覧";

// The seven categories in list order; the last holds all 88 functions in
// alphabetical order.
std::span<const FunctionCategory> functionCategories();

}  // namespace vx::help
