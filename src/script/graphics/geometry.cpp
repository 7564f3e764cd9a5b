/*
 * Moves TPoint, TRect and TSize values between scripts, where they are ordered ordinal items, and
 * Qt. A field that a value lacks reads as 0.
 */
#include "script/graphics/geometry.h"

namespace vx::script {

namespace {

using pascal::ScriptValue;

int field(const ScriptValue& v, std::size_t i) {
  return i < v.items.size() ? static_cast<int>(v.items[i].ordinal) : 0;
}

ScriptValue ordinals(std::initializer_list<int> values) {
  std::vector<ScriptValue> items;
  for (int v : values) items.push_back(ScriptValue::ofOrdinal(v));
  return ScriptValue::ofItems(std::move(items));
}

}  // namespace

QPoint pointOf(const ScriptValue& v) { return {field(v, 0), field(v, 1)}; }
ScriptValue pointValue(const QPoint& p) { return ordinals({p.x(), p.y()}); }

// TRect(0, 0, 10, 10) becomes a QRect running from 0 to 9 with width 10, and rectValue turns that
// QRect back into 0, 0, 10, 10.
QRect rectOf(const ScriptValue& v) {
  return QRect(QPoint(field(v, 0), field(v, 1)), QPoint(field(v, 2) - 1, field(v, 3) - 1));
}
ScriptValue rectValue(const QRect& r) {
  return ordinals({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

ScriptValue sizeValue(const QSize& s) { return ordinals({s.width(), s.height()}); }

}  // namespace vx::script
