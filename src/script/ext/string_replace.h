// StringReplace on CP932 text: matches start on character boundaries, and
// ignoring case folds single-byte letters only (a trail byte that looks like
// a letter is part of its double-byte character).
#pragma once

#include <string>
#include <string_view>

namespace vx::script {

std::string stringReplace(std::string_view text, std::string_view oldPattern,
                          std::string_view newPattern, bool replaceAll, bool ignoreCase);

}  // namespace vx::script
