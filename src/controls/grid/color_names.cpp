/*
 * Converts grid colours to and from text with one 52-entry name table. colorToString gives the
 * name whose value matches, else "$" and eight hexadecimal digits; stringToColor tries every name
 * without regard to case before reading the text as an integer.
 */
#include "controls/grid/color_names.h"

#include <array>
#include <cstdio>

#include "rtl/case_mapping.h"
#include "rtl/number_parse.h"

namespace vx::grid {

namespace {

struct NamedColor {
  const char* name;
  TColor value;
};

// In table order: the basic colours, four extra ones, then the system
// colours with clDefault and clNone where the table has them.
constexpr std::array<NamedColor, 52> kColorNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", systemColor(10)},
    {"clActiveCaption", systemColor(2)},
    {"clAppWorkSpace", systemColor(12)},
    {"clBackground", systemColor(1)},
    {"clBtnFace", systemColor(15)},
    {"clBtnHighlight", systemColor(20)},
    {"clBtnShadow", systemColor(16)},
    {"clBtnText", systemColor(18)},
    {"clCaptionText", systemColor(9)},
    {"clDefault", clDefault},
    {"clGradientActiveCaption", systemColor(27)},
    {"clGradientInactiveCaption", systemColor(28)},
    {"clGrayText", systemColor(17)},
    {"clHighlight", systemColor(13)},
    {"clHighlightText", systemColor(14)},
    {"clHotLight", systemColor(26)},
    {"clInactiveBorder", systemColor(11)},
    {"clInactiveCaption", systemColor(3)},
    {"clInactiveCaptionText", systemColor(19)},
    {"clInfoBk", systemColor(24)},
    {"clInfoText", systemColor(23)},
    {"clMenu", systemColor(4)},
    {"clMenuBar", systemColor(30)},
    {"clMenuHighlight", systemColor(29)},
    {"clMenuText", systemColor(7)},
    {"clNone", clNone},
    {"clScrollBar", systemColor(0)},
    {"cl3DDkShadow", systemColor(21)},
    {"cl3DLight", systemColor(22)},
    {"clWindow", systemColor(5)},
    {"clWindowFrame", systemColor(6)},
    {"clWindowText", systemColor(8)},
}};

}  // namespace

// The table values are all distinct, so each colour has at most one name; an unnamed system index
// such as 25 prints as "$FF000019", and 0x123456 as "$00123456".
std::string colorToString(TColor c) {
  for (const NamedColor& n : kColorNames)
    if (n.value == c) return n.name;
  char buf[16];
  // The unsigned cast prints system colours as "$FF0000nn" rather than with a minus sign; %08X
  // zero-pads to eight digits.
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
  return buf;
}

// A name match comes first, so "CLRED" and "$0000FF" both give 0x0000FF, while "red" matches no
// name, is no number and gives an empty result.
std::optional<TColor> stringToColor(std::string_view text) {
  for (const NamedColor& n : kColorNames)
    if (rtl::sameText(text, n.name)) return n.value;
  if (auto v = rtl::tryStrToInt(text)) return static_cast<TColor>(*v);
  return std::nullopt;
}

}  // namespace vx::grid
