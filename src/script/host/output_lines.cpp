/*
 * Splits text at each LF, dropping a CR right before it; the remainder is always appended, so
 * "a\r\nb" gives a and b, and "" gives one empty line.
 */
#include "script/host/output_lines.h"

namespace vx::script {

std::vector<std::string> splitOutputLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1) {
    const size_t end = lf > start && text[lf - 1] == '\r' ? lf - 1 : lf;
    lines.emplace_back(text.substr(start, end - start));
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace vx::script
