// Grid colours and texts as Qt paints them: system colours resolved through
// the widget's palette, CP932 cell texts turned into QString.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <string>
#include <string_view>

#include "controls/grid/color_names.h"

namespace vx::grid {

// clNone and clDefault have no colour of their own; they give `fallback`.
QColor toQColor(TColor c, const QPalette& palette, const QColor& fallback = Qt::transparent);
TColor fromQColor(const QColor& c);

// ASCII passes straight through; anything else goes through the CP932 codec.
QString toQString(std::string_view cp932);
std::string fromQString(const QString& s);

}  // namespace vx::grid
