/*
 * Converts between a list of lines and a file's text: listLines cuts at each CR or LF, and
 * listText appends CR LF to every line, the last one included.
 */
#include "files/list_text.h"

namespace vx::files {

std::vector<std::string> listLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR followed by LF counts as one break, so "a\r\r\nb" gives "a", "" and "b".
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string listText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text.append(l).append("\r\n");
  return text;
}

}  // namespace vx::files
