// The few Japanese words the grid looks for in cell texts, as the CP932
// bytes the cells hold.
#pragma once

#include <string_view>

namespace vx::grid {

inline constexpr std::string_view kKei = "\x8C\x76";             // 計
inline constexpr std::string_view kGoukei = "\x8D\x87\x8C\x76";  // 合計

}  // namespace vx::grid
