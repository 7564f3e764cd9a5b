// Colours as the grid stores and writes them: a 32-bit value laid out as
// $00BBGGRR for plain colours, $FF0000nn for a system colour (nn its index),
// plus the two specials clNone and clDefault. As text a colour is one of the
// 52 names of the colour table or "$" and eight hexadecimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::grid {

using TColor = std::int32_t;

constexpr TColor systemColor(int index) {
  return static_cast<TColor>(0xFF000000u | unsigned(index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBtnFace = systemColor(15);
constexpr TColor clGradientInactiveCaption = systemColor(28);
constexpr TColor clHighlight = systemColor(13);
constexpr TColor clHighlightText = systemColor(14);
constexpr TColor clWindow = systemColor(5);
constexpr TColor clWindowText = systemColor(8);

constexpr bool isSystemColor(TColor c) {
  return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}
constexpr int systemColorIndex(TColor c) {
  return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu);
}

// The table name, else "$" and eight upper-case hexadecimal digits.
std::string colorToString(TColor c);
// A table name (any case) or a number ("$" hexadecimal or decimal); empty
// for anything else.
std::optional<TColor> stringToColor(std::string_view text);

}  // namespace vx::grid
