// Doubling and undoubling quote characters.
#include "rtl/quoting.h"

#include "rtl/mbcs.h"

namespace vx::rtl {

std::string quotedStr(std::string_view s) { return ansiQuotedStr(s, '\''); }

std::string ansiQuotedStr(std::string_view s, char quote) {
  std::string out(1, quote);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = charLength(s, i);
    if (n == 1 && s[i] == quote) out += quote;
    out.append(s.substr(i, n));
    i += n;
  }
  return out + quote;
}

std::string ansiExtractQuotedStr(std::string_view s, std::size_t& pos, char quote) {
  if (pos >= s.size() || s[pos] != quote) return {};
  std::string out;
  std::size_t i = pos + 1;
  while (i < s.size()) {
    const std::size_t n = charLength(s, i);
    if (n == 1 && s[i] == quote) {
      if (i + 1 < s.size() && s[i + 1] == quote) {
        out += quote;
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    out.append(s.substr(i, n));
    i += n;
  }
  pos = i;
  return out;
}

// Delphi gives back the original when nothing was extracted, or when the
// text ran out without a closing quote.
std::string ansiDequotedStr(std::string_view s, char quote) {
  std::size_t pos = 0;
  std::string out = ansiExtractQuotedStr(s, pos, quote);
  const bool quotedBothEnds = !s.empty() && s.front() == quote && s.back() == quote;
  if ((out.empty() || pos >= s.size()) && !s.empty() && !quotedBothEnds) return std::string(s);
  return out;
}

}  // namespace vx::rtl
