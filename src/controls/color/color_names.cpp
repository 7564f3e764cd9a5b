/*
 * Converts between colours and names through one table generated from VX_COLOR_TABLE. An unnamed
 * colour is written as "$" and eight hex digits, e.g. 0x1234 gives "$00001234". Parsing tries
 * names first, then an integer.
 */
#include "controls/color/color_names.h"

#include <cstdio>

#include "rtl/case_mapping.h"
#include "rtl/number_parse.h"

namespace vx {

const std::array<NamedColor, kColorNameCount>& colorNames() {
#define VX_COLOR_ENTRY(name, value) {#name, name},
  // Built once; #name makes each entry's text the spelling of its identifier.
  static constexpr std::array<NamedColor, kColorNameCount> table{{VX_COLOR_TABLE(VX_COLOR_ENTRY)}};
#undef VX_COLOR_ENTRY
  return table;
}

std::string colorToString(TColor c) {
  for (const NamedColor& n : colorNames())
    if (n.value == c) return n.name;
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
  return buf;
}

std::optional<TColor> stringToColor(std::string_view text) {
  for (const NamedColor& n : colorNames())
    if (rtl::sameText(text, n.name)) return n.value;
  if (auto v = rtl::tryStrToInt(text)) return static_cast<TColor>(*v);
  // Text that is neither a table name nor an integer yields no colour.
  return std::nullopt;
}

}  // namespace vx
