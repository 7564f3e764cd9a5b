// Colours as scripts hold them: a TColor integer, $00BBGGRR for a plain
// colour, with a few reserved values above the 24 colour bits. Only the
// drawing side turns them into QColor, so that a colour read back is the
// very number that was written.
#pragma once

#include <QColor>
#include <cstdint>

namespace vx::script {

using TColor = int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
// "Use the default": for a chart series or point, the series' own colour.
inline constexpr TColor clTeeColor = 0x20000000;
// System colours carry this bit and a palette index in the low byte.
inline constexpr TColor kSystemColorBit = TColor(0x80000000u);

// An invalid QColor for clTeeColor (the drawing side picks the colour),
// transparent for clNone, the palette's colour for a system colour.
QColor toQColor(TColor c);

}  // namespace vx::script
