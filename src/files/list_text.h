// A string list as a data file holds it: its lines, each followed by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::files {

// Lines end at CR LF, at a lone LF or at a lone CR; a final line break does
// not start another line, so listLines(listText(l)) == l.
std::vector<std::string> listLines(std::string_view text);

std::string listText(const std::vector<std::string>& lines);

}  // namespace vx::files
