// Line break normalising and word wrapping after Delphi's algorithms.
#include "rtl/line_breaks.h"

#include "rtl/case_mapping.h"
#include "rtl/mbcs.h"

namespace vx::rtl {

// A CR or LF, together with a directly following partner of the opposite kind, becomes one break.
// So "a\n\rb" gives "a\r\nb", while "\r\r" gives two breaks.
std::string adjustLineBreaks(std::string_view s, TextLineBreakStyle style) {
  const std::string_view lineBreak = style == TextLineBreakStyle::CRLF ? "\r\n" : "\n";
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\r' || c == '\n') {
      const char pair = c == '\r' ? '\n' : '\r';
      if (i + 1 < s.size() && s[i + 1] == pair) ++i;
      out += lineBreak;
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

bool isQuote(char c) { return c == '\'' || c == '"'; }

}  // namespace

// Positions are 1-based as in Delphi's WrapText, whose loop this follows.
std::string wrapText(std::string_view line, std::string_view breakStr, std::string_view breakChars,
                     int maxCol) {
  // Converts the 1-based position to a string index.
  const auto at = [&](std::size_t pos) { return line[pos - 1]; };
  const std::size_t lineLen = line.size();
  const auto isBreakChar = [&](char c) { return breakChars.find(c) != std::string_view::npos; };
  std::string result;
  // `col` is the current column and `linePos` is where the pending line starts. `breakPos` is the
  // last break candidate, with 0 meaning none yet.
  std::size_t col = 1, pos = 1, linePos = 1, breakPos = 0;
  char quoteChar = ' ';
  bool existingBreak = false;
  while (pos <= lineLen) {
    const char cur = at(pos);
    // A double-byte character is skipped whole, counting two columns, so it is never split or
    // taken for a break or quote character.
    if (charLength(line, pos - 1) == 2) {
      ++pos;
      ++col;
    } else if (!breakStr.empty() && cur == breakStr[0]) {
      if (quoteChar == ' ') {
        // The existing break is matched case-insensitively. On a match, pos moves to its last
        // byte, and the line then ends there without another breakStr being added.
        existingBreak = sameText(breakStr, line.substr(pos - 1, breakStr.size()));
        if (existingBreak) {
          pos += breakStr.size() - 1;
          breakPos = pos;
        }
      }
    } else if (isBreakChar(cur)) {
      if (quoteChar == ' ') breakPos = pos;
    } else if (isQuote(cur)) {
      if (cur == quoteChar) {
        quoteChar = ' ';
      } else if (quoteChar == ' ') {
        quoteChar = cur;
      }
    }
    ++pos;
    ++col;
    const bool wrap =
        existingBreak || (col > static_cast<std::size_t>(maxCol) && breakPos > linePos);
    if (quoteChar == ' ' && wrap) {
      col = pos - breakPos;
      result.append(line.substr(linePos - 1, breakPos - linePos + 1));
      if (!isQuote(cur)) {
        // Break characters and CR/LF after the break are skipped as candidates. They still belong
        // to the next line, since linePos follows breakPos.
        while (pos <= lineLen && (isBreakChar(at(pos)) || at(pos) == '\r' || at(pos) == '\n'))
          ++pos;
      }
      // breakStr is added only when the line did not already end with one and more text follows.
      if (!existingBreak && pos < lineLen) result.append(breakStr);
      linePos = breakPos + 1;
      existingBreak = false;
    }
  }
  result.append(line.substr(linePos - 1));
  return result;
}

}  // namespace vx::rtl
