// Formula text between the widgets (QString) and the engine (CP932 bytes),
// and between editor character offsets and formula byte offsets.
#pragma once

#include <QString>
#include <string>

namespace vx {

std::string formulaBytes(const QString& text);
QString formulaToQString(const std::string& bytes);

// The CP932 byte offset of character offset `chars` of `text`, and back
// (a byte offset inside a double-byte character counts as after it).
int byteOffset(const QString& text, int chars);
int charOffset(const QString& text, int bytes);

// The text without characters of codes 1 to 31 (so pasted lines join).
QString withoutControlChars(const QString& text);

}  // namespace vx
