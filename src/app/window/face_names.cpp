/*
 * Maps the design's face names to the installed IPA families through Qt's substitution table, and
 * makes fonts of a face at a pixel height.
 */
#include "app/window/face_names.h"

namespace vx {

void installFaceSubstitutions() {
  QFont::insertSubstitution(kFacePMincho, QStringLiteral("IPAPMincho"));
  QFont::insertSubstitution(kFaceMincho, QStringLiteral("IPAMincho"));
  QFont::insertSubstitution(kFaceGothic, QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(kFacePGothic, QStringLiteral("IPAPGothic"));
}

QFont face(const QString& family, int pixelSize) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  return f;
}

}  // namespace vx
