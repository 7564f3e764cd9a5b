// TFont as scripts see it: a name, a size in points, a colour and a style.
// A font a host object hands out stays tied to that object: changing one of
// its properties changes the owner's font at once, as in
// `Chart.TitleFont.Size := 14`.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

#include "pascal/pascal.h"
#include "script/chart/tcolor.h"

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
};

class ScriptFont : public vx::pascal::Object {
 public:
  FontSpec spec;
  // Set by the owner of a handed-out font; empty for a script's own TFont.
  std::function<void(const FontSpec&)> onChange;

  void change(const std::function<void(FontSpec&)>& edit) {
    edit(spec);
    if (onChange) onChange(spec);
  }
};

}  // namespace vx::script
