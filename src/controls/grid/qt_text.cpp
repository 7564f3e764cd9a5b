/*
 * Converts cell texts between CP932 bytes and QString. All-ASCII text is read directly as Latin-1,
 * which agrees with ASCII there, and any other text goes through UTF-8 by way of the sjis codec.
 */
#include "controls/grid/qt_text.h"

#include <algorithm>

#include "text/sjis.h"

namespace vx::grid {

QString toQString(std::string_view cp932) {
  if (std::all_of(cp932.begin(), cp932.end(),
                  [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
    return QString::fromLatin1(cp932.data(), static_cast<qsizetype>(cp932.size()));
  const std::string utf8 = sjis::toUtf8(cp932);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& s) { return sjis::fromUtf8(s.toStdString()); }

}  // namespace vx::grid
