#include "controls/grid/comma_text.h"

#include "text/sjis.h"

namespace vx::grid {

namespace {

bool isBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

bool isTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Bytes of the character at i: 2 for a CP932 lead byte with its trail. A
// lead byte before a quote, comma or blank (none of which can be a trail
// byte) stands alone, so a text ending in a stray lead byte still gets its
// closing quote back when read.
std::size_t charLength(std::string_view s, std::size_t i) {
  return sjis::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
                 isTrailByte(static_cast<unsigned char>(s[i + 1]))
             ? 2
             : 1;
}

bool needsQuotes(std::string_view item) {
  for (std::size_t k = 0; k < item.size(); k += charLength(item, k)) {
    const char c = item[k];
    if (charLength(item, k) == 1 && (c == '"' || c == ',' || static_cast<unsigned char>(c) <= ' '))
      return true;
  }
  return false;
}

// The quoted item starting at p (on its opening quote); p ends past the
// closing quote or at the end.
void readQuoted(std::string_view text, std::size_t& p, std::string& item) {
  ++p;
  while (p < text.size()) {
    const std::size_t len = charLength(text, p);
    if (len == 1 && text[p] == '"') {
      if (p + 1 < text.size() && text[p + 1] == '"') {
        item += '"';
        p += 2;
        continue;
      }
      ++p;
      return;
    }
    item.append(text.substr(p, len));
    p += len;
  }
}

}  // namespace

void splitCommaText(std::string_view text, std::vector<std::string>& items) {
  text = text.substr(0, text.find('\0'));
  std::size_t used = 0;
  auto next = [&]() -> std::string& {
    if (used == items.size()) items.emplace_back();
    std::string& s = items[used++];
    s.clear();
    return s;
  };
  std::size_t p = 0;
  auto skipBlanks = [&] {
    while (p < text.size() && isBlank(text[p])) ++p;
  };
  skipBlanks();
  while (p < text.size()) {
    std::string& item = next();
    if (text[p] == '"') {
      readQuoted(text, p, item);
    } else {
      const std::size_t start = p;
      while (p < text.size() && text[p] != ',' && !isBlank(text[p])) p += charLength(text, p);
      item.assign(text.substr(start, p - start));
    }
    skipBlanks();
    if (p < text.size() && text[p] == ',') {
      if (p + 1 == text.size()) next();
      ++p;
      skipBlanks();
    }
  }
  items.resize(used);
}

std::vector<std::string> splitCommaText(std::string_view text) {
  std::vector<std::string> items;
  splitCommaText(text, items);
  return items;
}

void appendCommaItem(std::string& out, std::string_view item, bool first) {
  if (!first) out += ',';
  if (!needsQuotes(item)) {
    out.append(item);
    return;
  }
  out += '"';
  for (std::size_t k = 0; k < item.size(); k += charLength(item, k)) {
    if (item[k] == '"' && charLength(item, k) == 1) out += '"';
    out.append(item.substr(k, charLength(item, k)));
  }
  out += '"';
}

std::string joinCommaText(const std::vector<std::string>& items) {
  if (items.size() == 1 && items[0].empty()) return "\"\"";
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) appendCommaItem(out, items[i], i == 0);
  return out;
}

}  // namespace vx::grid
