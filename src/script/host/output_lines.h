// The Output pane's add-line operation takes a text that may hold line
// breaks; each break starts a new line of the pane.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::script {

// The lines `text` makes: broken at CR LF and at a lone LF, so that a text
// ending in a break adds an empty last line, as the pane shows it.
std::vector<std::string> splitOutputLines(std::string_view text);

}  // namespace vx::script
