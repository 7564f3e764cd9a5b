// StringReplace.
#include "script/ext/string_replace.h"

#include "text/sjis.h"

namespace vx::script {

namespace {

std::string folded(std::string_view s, bool ignoreCase) {
  std::string out(s);
  if (!ignoreCase) return out;
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char b = uint8_t(out[i]);
    if (sjis::isLeadByte(b))
      ++i;
    else if (b >= 'a' && b <= 'z')
      out[i] = char(b - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string stringReplace(std::string_view text, std::string_view oldPattern,
                          std::string_view newPattern, bool replaceAll, bool ignoreCase) {
  if (oldPattern.empty()) return std::string(text);
  const std::string hay = folded(text, ignoreCase), needle = folded(oldPattern, ignoreCase);
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (hay.compare(i, needle.size(), needle) == 0) {
      out += newPattern;
      i += needle.size();
      if (!replaceAll) break;
      continue;
    }
    size_t step = sjis::isLeadByte(uint8_t(text[i])) && i + 1 < text.size() ? 2 : 1;
    out.append(text.substr(i, step));
    i += step;
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

}  // namespace vx::script
