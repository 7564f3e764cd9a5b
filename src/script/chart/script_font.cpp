// Fonts: the Qt font of a TFont's look, and assigning one.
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

const FontSpec& assignedFont(vx::pascal::Object* source) {
  auto* font = dynamic_cast<ScriptFont*>(source);
  if (!font) throw vx::pascal::ScriptException("Cannot assign a nil to a TFont", "EConvertError");
  return font->spec;
}

}  // namespace vx::script
