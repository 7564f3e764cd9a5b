// The program's version, as the window's label and `vantrix --version` show it.
#pragma once

#include <string_view>

namespace vx {

inline constexpr char kVersionNumber[] = "4.0.0";
inline constexpr char kVersionText[] = "Vantrix Ver.4.0.0";
static_assert(std::string_view(kVersionText).ends_with(kVersionNumber));

}  // namespace vx
