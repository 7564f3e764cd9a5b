// The type faces the windows are designed in, by their original names. They
// are mapped once, at start-up, to the installed IPA fonts of the same design.
#pragma once

#include <QFont>
#include <QString>

namespace vx {

inline const QString kFacePMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kFaceMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kFaceGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kFacePGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Registers the substitutions; call before the first window is built.
void installFaceSubstitutions();

// A font of the face at a height in pixels.
QFont face(const QString& family, int pixelSize);

}  // namespace vx
