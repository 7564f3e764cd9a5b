// The names of the seven fields by Tag: "Main", then the letters A to F that
// the reference lines, the row labels, the comment captions and the
// command line all use.
#pragma once

#include <array>
#include <string_view>

#include "files/field_order.h"

namespace vx {

inline constexpr std::array<std::string_view, files::kFieldCount> kFieldNames = {
    "Main", "A", "B", "C", "D", "E", "F"};

}  // namespace vx
