// Fonts: the Qt font of a TFont's look, and its height in pixels.
#include "script/graphics/font_spec.h"

#include <cmath>
#include <cstdlib>

namespace vx::script {

namespace {
// The dots per inch TFont.Height assumes, as the platform's screen did.
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
}  // namespace

QFont FontSpec::toQFont() const {
  QFont f(name);
  if (size > 0) f.setPointSize(size);
  f.setBold(style & fsBold);
  f.setItalic(style & fsItalic);
  f.setUnderline(style & fsUnderline);
  f.setStrikeOut(style & fsStrikeOut);
  return f;
}

int FontSpec::height() const {
  return -int(std::lround(double(size) * kScreenDpi / kPointsPerInch));
}

void FontSpec::setHeight(int pixels) {
  size = int(std::lround(double(std::abs(pixels)) * kPointsPerInch / kScreenDpi));
}

}  // namespace vx::script
