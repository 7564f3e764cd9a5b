// IsValidIdent: whether a text can name something in Pascal source.
#pragma once

#include <string_view>

namespace vx::rtl {

// A letter or '_' first, then letters, digits and '_' (and '.' anywhere
// after the first character with allowDots).
bool isValidIdent(std::string_view s, bool allowDots = false);

}  // namespace vx::rtl
