// Script strings are CP932 bytes; Qt speaks QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text/sjis.h"

namespace vx::script {

inline QString fromScript(std::string_view cp932) {
  return QString::fromStdString(sjis::toUtf8(cp932));
}
inline std::string toScript(const QString& text) { return sjis::fromUtf8(text.toStdString()); }

}  // namespace vx::script
