/*
 * Moves formula text between Qt strings and the engine's CP932 bytes through the sjis converters,
 * and maps character offsets to byte offsets by re-encoding a prefix or one character at a time.
 */
#include "controls/formula_text.h"

#include "text/sjis.h"

namespace vx {

std::string formulaBytes(const QString& text) { return sjis::fromUtf8(text.toStdString()); }

QString formulaToQString(const std::string& bytes) {
  return QString::fromStdString(sjis::toUtf8(bytes));
}

int byteOffset(const QString& text, int chars) {
  return static_cast<int>(formulaBytes(text.left(chars)).size());
}

int charOffset(const QString& text, int bytes) {
  int used = 0;
  int i = 0;
  // Stops at the first character that reaches or passes `bytes`, so an offset inside a double-byte
  // character lands after it: in "aあ", byte offset 2 gives 2.
  while (i < text.size() && used < bytes) {
    const int units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    used += static_cast<int>(formulaBytes(text.mid(i, units)).size());
    i += units;
  }
  return i;
}

QString withoutControlChars(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (c.unicode() == 0 || c.unicode() >= 32) out += c;
  return out;
}

}  // namespace vx
