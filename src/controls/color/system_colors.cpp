#include "controls/color/system_colors.h"

#include <array>
#include <optional>

namespace vx {

namespace {

// One system colour: the palette role that stands for it, or, where the
// palette has none (captions, borders, the desktop), the classic Windows
// colour.
// The classic face colour, also the look of an index the table lacks.
constexpr QRgb kClassicFace = qRgb(240, 240, 240);

struct SystemLook {
  std::optional<QPalette::ColorRole> role;
  QRgb classic = kClassicFace;
  QPalette::ColorGroup group = QPalette::Current;
};

constexpr SystemLook paletteRole(QPalette::ColorRole role,
                                 QPalette::ColorGroup group = QPalette::Current) {
  return {role, 0, group};
}
constexpr SystemLook classic(int r, int g, int b) { return {std::nullopt, qRgb(r, g, b)}; }

// By system colour index (the low byte of the TColor).
const std::array<SystemLook, 31> kSystemLooks{{
    classic(200, 200, 200),                         // 0 clScrollBar
    classic(0, 0, 0),                               // 1 clBackground (the desktop)
    classic(153, 180, 209),                         // 2 clActiveCaption
    classic(191, 205, 219),                         // 3 clInactiveCaption
    paletteRole(QPalette::Window),                  // 4 clMenu
    paletteRole(QPalette::Base),                    // 5 clWindow
    classic(100, 100, 100),                         // 6 clWindowFrame
    paletteRole(QPalette::Text),                    // 7 clMenuText
    paletteRole(QPalette::Text),                    // 8 clWindowText
    classic(0, 0, 0),                               // 9 clCaptionText
    classic(180, 180, 180),                         // 10 clActiveBorder
    classic(244, 247, 252),                         // 11 clInactiveBorder
    classic(171, 171, 171),                         // 12 clAppWorkSpace
    paletteRole(QPalette::Highlight),               // 13 clHighlight
    paletteRole(QPalette::HighlightedText),         // 14 clHighlightText
    paletteRole(QPalette::Button),                  // 15 clBtnFace
    paletteRole(QPalette::Dark),                    // 16 clBtnShadow
    paletteRole(QPalette::Text, QPalette::Disabled),  // 17 clGrayText
    paletteRole(QPalette::ButtonText),              // 18 clBtnText
    classic(0, 0, 0),                               // 19 clInactiveCaptionText
    paletteRole(QPalette::Light),                   // 20 clBtnHighlight
    paletteRole(QPalette::Shadow),                  // 21 cl3DDkShadow
    paletteRole(QPalette::Midlight),                // 22 cl3DLight
    paletteRole(QPalette::ToolTipText),             // 23 clInfoText
    paletteRole(QPalette::ToolTipBase),             // 24 clInfoBk
    classic(240, 240, 240),                         // 25 (no name)
    classic(0, 102, 204),                           // 26 clHotLight
    classic(185, 209, 234),                         // 27 clGradientActiveCaption
    classic(215, 228, 242),                         // 28 clGradientInactiveCaption
    paletteRole(QPalette::Highlight),               // 29 clMenuHighlight
    paletteRole(QPalette::Window),                  // 30 clMenuBar
}};

}  // namespace

QColor toQColor(TColor c, const QPalette& palette, const QColor& fallback) {
  if (c == clNone || c == clDefault) return fallback;
  if (!isSystemColor(c)) {
    const auto v = static_cast<std::uint32_t>(c);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  }
  const auto index = static_cast<std::size_t>(systemColorIndex(c));
  if (index >= kSystemLooks.size()) return QColor(kClassicFace);
  const SystemLook& look = kSystemLooks[index];
  return look.role ? palette.color(look.group, *look.role) : QColor(look.classic);
}

TColor fromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return static_cast<TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

}  // namespace vx
