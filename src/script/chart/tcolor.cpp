// TColor to QColor.
#include "script/chart/tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace vx::script {

namespace {

// The system colours scripts name most (clWindow, clWindowText, clBtnFace,
// clHighlight, ...), by their palette index; the rest draw as window text.
QPalette::ColorRole systemRole(int index) {
  switch (index) {
    case 1:
    case 5: return QPalette::Base;              // clBackground, clWindow
    case 13: return QPalette::Highlight;        // clHighlight
    case 14: return QPalette::HighlightedText;  // clHighlightText
    case 15: return QPalette::Button;           // clBtnFace
    case 16: return QPalette::Mid;              // clBtnShadow
    case 18: return QPalette::ButtonText;       // clBtnText
    case 20: return QPalette::Light;            // clBtnHighlight
    default: return QPalette::WindowText;       // clWindowText and the rest
  }
}

}  // namespace

QColor toQColor(TColor c) {
  if (c == clTeeColor) return {};
  if (c == clNone) return Qt::transparent;
  if (c & kSystemColorBit) return QGuiApplication::palette().color(systemRole(c & 0xFF));
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace vx::script
