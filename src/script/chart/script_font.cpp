// A TFont's Qt font.
#include "script/chart/script_font.h"

namespace vx::script {

QFont FontSpec::toQFont() const {
  QFont f(name);
  if (size > 0) f.setPointSize(size);
  f.setBold(style & fsBold);
  f.setItalic(style & fsItalic);
  f.setUnderline(style & fsUnderline);
  f.setStrikeOut(style & fsStrikeOut);
  return f;
}

}  // namespace vx::script
