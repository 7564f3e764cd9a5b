// Colours as the program stores, writes and hands to scripts: a TColor is a
// 32-bit value laid out as $00BBGGRR for a plain colour and $FF0000nn for a
// system colour (nn its index, the look coming from the palette of whatever
// draws it), plus the two specials clNone and clDefault. As text a colour is
// one of the 52 names of the colour table or "$" and eight hexadecimal
// digits. Widget-free: the grid's model writes colours into its text file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

using TColor = std::int32_t;

constexpr TColor systemColor(int index) {
  return static_cast<TColor>(0xFF000000u | unsigned(index));
}

// The colour table, declared once: every name below is both a constant and
// an entry of the table, in table order (the basic colours, four extra
// ones, then the system colours with clDefault and clNone where the table
// has them).
#define VX_COLOR_TABLE(X)                            \
  X(clBlack, 0x000000)                               \
  X(clMaroon, 0x000080)                              \
  X(clGreen, 0x008000)                               \
  X(clOlive, 0x008080)                               \
  X(clNavy, 0x800000)                                \
  X(clPurple, 0x800080)                              \
  X(clTeal, 0x808000)                                \
  X(clGray, 0x808080)                                \
  X(clSilver, 0xC0C0C0)                              \
  X(clRed, 0x0000FF)                                 \
  X(clLime, 0x00FF00)                                \
  X(clYellow, 0x00FFFF)                              \
  X(clBlue, 0xFF0000)                                \
  X(clFuchsia, 0xFF00FF)                             \
  X(clAqua, 0xFFFF00)                                \
  X(clWhite, 0xFFFFFF)                               \
  X(clMoneyGreen, 0xC0DCC0)                          \
  X(clSkyBlue, 0xF0CAA6)                             \
  X(clCream, 0xF0FBFF)                               \
  X(clMedGray, 0xA4A0A0)                             \
  X(clActiveBorder, systemColor(10))                 \
  X(clActiveCaption, systemColor(2))                 \
  X(clAppWorkSpace, systemColor(12))                 \
  X(clBackground, systemColor(1))                    \
  X(clBtnFace, systemColor(15))                      \
  X(clBtnHighlight, systemColor(20))                 \
  X(clBtnShadow, systemColor(16))                    \
  X(clBtnText, systemColor(18))                      \
  X(clCaptionText, systemColor(9))                   \
  X(clDefault, 0x20000000)                           \
  X(clGradientActiveCaption, systemColor(27))        \
  X(clGradientInactiveCaption, systemColor(28))      \
  X(clGrayText, systemColor(17))                     \
  X(clHighlight, systemColor(13))                    \
  X(clHighlightText, systemColor(14))                \
  X(clHotLight, systemColor(26))                     \
  X(clInactiveBorder, systemColor(11))               \
  X(clInactiveCaption, systemColor(3))               \
  X(clInactiveCaptionText, systemColor(19))          \
  X(clInfoBk, systemColor(24))                       \
  X(clInfoText, systemColor(23))                     \
  X(clMenu, systemColor(4))                          \
  X(clMenuBar, systemColor(30))                      \
  X(clMenuHighlight, systemColor(29))                \
  X(clMenuText, systemColor(7))                      \
  X(clNone, 0x1FFFFFFF)                              \
  X(clScrollBar, systemColor(0))                     \
  X(cl3DDkShadow, systemColor(21))                   \
  X(cl3DLight, systemColor(22))                      \
  X(clWindow, systemColor(5))                        \
  X(clWindowFrame, systemColor(6))                   \
  X(clWindowText, systemColor(8))

#define VX_COLOR_CONSTANT(name, value) inline constexpr TColor name = value;
VX_COLOR_TABLE(VX_COLOR_CONSTANT)
#undef VX_COLOR_CONSTANT

#define VX_COLOR_COUNT(name, value) +1
static_assert(0 VX_COLOR_TABLE(VX_COLOR_COUNT) == 52, "the colour table has 52 names");
#undef VX_COLOR_COUNT

struct NamedColor {
  const char* name;
  TColor value;
};

inline constexpr std::size_t kColorNameCount = 52;
// The table, in table order.
const std::array<NamedColor, kColorNameCount>& colorNames();

// Negative values are system colours, as the platform reads them: only the
// low byte (the index) counts.
constexpr bool isSystemColor(TColor c) { return c < 0; }
constexpr int systemColorIndex(TColor c) {
  return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu);
}

// The table name, else "$" and eight upper-case hexadecimal digits.
std::string colorToString(TColor c);
// A table name (any case) or a number ("$" hexadecimal or decimal); empty
// for anything else.
std::optional<TColor> stringToColor(std::string_view text);

}  // namespace vx
