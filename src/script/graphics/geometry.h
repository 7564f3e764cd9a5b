// TPoint, TRect and TSize (the engine's own types) crossing between scripts
// and Qt. A TRect's Right
// and Bottom lie just outside it, as the platform counts them; a QRect's
// right() and bottom() are its last pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "pascal/pascal.h"

namespace vx::script {

QPoint pointOf(const pascal::ScriptValue& v);
pascal::ScriptValue pointValue(const QPoint& p);
QRect rectOf(const pascal::ScriptValue& v);
pascal::ScriptValue rectValue(const QRect& r);
pascal::ScriptValue sizeValue(const QSize& s);

}  // namespace vx::script
