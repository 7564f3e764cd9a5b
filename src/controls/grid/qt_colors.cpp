/*
 * Converts the grid's TColor values into QColor for painting. Plain colours are unpacked from a
 * packed integer with red in the low byte. System colours map to a palette role where one fits,
 * and otherwise come from a fixed table. The file also converts between CP932 cell text and
 * QString.
 */
#include "controls/grid/qt_colors.h"

#include <algorithm>

#include "text/sjis.h"

namespace vx::grid {

namespace {

// The Windows defaults of the system colours the palette has no role for.
QRgb classicSystemColor(int index) {
  // These indices have no palette role, so fixed values are used for them.
  switch (index) {
    case 0: return qRgb(200, 200, 200);  // scroll bar
    case 1: return qRgb(0, 0, 0);        // desktop
    case 2: return qRgb(153, 180, 209);  // active caption
    case 3: return qRgb(191, 205, 219);  // inactive caption
    case 6: return qRgb(100, 100, 100);  // window frame
    case 9:
    case 19: return qRgb(0, 0, 0);
    case 10: return qRgb(180, 180, 180);
    case 11: return qRgb(244, 247, 252);
    case 12: return qRgb(171, 171, 171);
    case 26: return qRgb(0, 102, 204);
    case 27: return qRgb(185, 209, 234);  // gradient active caption
    case 28: return qRgb(215, 228, 242);  // gradient inactive caption
    // Any index not listed, including values past the table, gets the same light grey.
    default: return qRgb(240, 240, 240);
  }
}

}  // namespace

QColor toQColor(TColor c, const QPalette& p, const QColor& fallback) {
  // clNone and clDefault are tested first, so they never reach the system-colour path.
  if (c == clNone || c == clDefault) return fallback;
  if (!isSystemColor(c)) {
    const auto v = static_cast<std::uint32_t>(c);
    // Red is in the lowest byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  }
  switch (systemColorIndex(c)) {
    case 4:
    case 30: return p.color(QPalette::Window);  // menu
    case 5: return p.color(QPalette::Base);     // window
    case 7:
    case 8: return p.color(QPalette::Text);  // menu text, window text
    case 13:
    case 29: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);                    // button face
    case 16: return p.color(QPalette::Dark);                      // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light);  // button highlight
    case 21: return p.color(QPalette::Shadow);
    case 22: return p.color(QPalette::Midlight);
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return QColor(classicSystemColor(systemColorIndex(c)));
  }
}

TColor fromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  // This is the inverse of the unpacking in toQColor. toRgb converts colours given in other specs,
  // and alpha is dropped.
  return static_cast<TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QString toQString(std::string_view cp932) {
  // Below 0x80, Latin-1 and CP932 agree, so pure ASCII skips the codec. An empty view also takes
  // this path.
  if (std::all_of(cp932.begin(), cp932.end(),
                  [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
    return QString::fromLatin1(cp932.data(), static_cast<qsizetype>(cp932.size()));
  const std::string utf8 = sjis::toUtf8(cp932);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// toStdString yields UTF-8, which the sjis codec turns into CP932 bytes.
std::string fromQString(const QString& s) { return sjis::fromUtf8(s.toStdString()); }

}  // namespace vx::grid
