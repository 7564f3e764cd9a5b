// How text looks: a font name, a size in points, a colour and a style, as a
// script's TFont holds them.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

#include "controls/color/color_names.h"

namespace vx::script {

// Bits of TFontStyles, in the order of TFontStyle.
enum FontStyleBit : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct FontSpec {
  QString name = QStringLiteral("Arial");
  int size = 8;
  TColor color = clBlack;
  uint8_t style = 0;

  bool operator==(const FontSpec&) const = default;
  QFont toQFont() const;  // family, point size and style; the colour is the caller's
  // TFont.Height: the character height in pixels at the screen's 96 dots
  // per inch, negative as the platform gives it for a size in points.
  int height() const;
  void setHeight(int pixels);
};

}  // namespace vx::script
