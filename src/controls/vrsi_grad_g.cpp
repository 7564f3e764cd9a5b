/*
 * Paints a banded gradient. gradientBands turns a BandLayout and the panel size into rectangles
 * and colours in painting order, and paintEvent fills each valid one and then emits painted. The
 * setters store into the layout and request a repaint. With AutoPointSet on, each paint first
 * overwrites the start and end points from AutoPoint and the current height, so the stored points
 * follow resizes.
 */
#include "controls/vrsi_grad_g.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// Rounding of the band arithmetic: to nearest, halves to even.
int roundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// Channel value of band i of n: from at i = 0, to at i = n, linear in between. For example, 255 to
// 0 over n = 201 gives 254 at i = 1, since 255/201 is about 1.27 and rounds to 1.
int step(int from, int to, int n, int i) {
  return from + roundEven(static_cast<double>(to - from) / n * i);
}

}  // namespace

std::vector<GradBand> gradientBands(const BandLayout& l, QSize size) {
  const bool horizontal = l.direction == TDirection::dHorizontal;
  auto span = [&](int from, int to) {
    return horizontal ? QRect(QPoint(0, from), QPoint(size.width() - 1, to - 1))
                      : QRect(QPoint(from, 0), QPoint(to - 1, size.height() - 1));
  };
  std::vector<GradBand> bands;
  bands.push_back({span(0, l.startPoint), l.startColor});
  // A gradationStep of -1 or less still gives one step, which avoids dividing by zero.
  const int n = std::max(l.gradationStep + 1, 1);
  // The band thickness comes from endPoint alone, not from endPoint minus startPoint. With the
  // defaults, 260 / 201 rounds to 1, so 202 one-pixel bands cover rows 5 to 206.
  const int g = std::max(roundEven(static_cast<double>(l.endPoint) / n), 1);
  const QColor a = l.startColor, b = l.endColor;
  for (int i = 0; i <= n; ++i) {
    const QColor c(step(a.red(), b.red(), n, i), step(a.green(), b.green(), n, i),
                   step(a.blue(), b.blue(), n, i));
    // In horizontal mode each band spans the full width. A band whose end does not pass its start
    // gives an invalid rectangle, which paintEvent skips; startPoint 0 does this to the first
    // band.
    bands.push_back({span(l.startPoint + i * g, l.startPoint + (i + 1) * g), c});
  }
  const int p = l.startPoint + (n + 1) * g;
  // The space left before endPoint is filled in the last band colour. With the defaults p is 207,
  // so rows 207 to 259 take the end colour.
  if (p + g < l.endPoint) bands.push_back({span(p, l.endPoint), bands.back().color});
  return bands;
}

TVrsiGradG::TVrsiGradG(QWidget* parent) : ClickablePanel(parent) {
  setAutoFillBackground(false);
  resize(265, 265);
}

void TVrsiGradG::setAutoPointSet(bool on) {
  autoPointSet_ = on;
  update();
}

void TVrsiGradG::setStartColor(const QColor& c) {
  layout_.startColor = c;
  update();
}

void TVrsiGradG::setEndColor(const QColor& c) {
  layout_.endColor = c;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, c);
  setPalette(pal);
  update();
}

void TVrsiGradG::setGradationStep(int n) {
  layout_.gradationStep = n;
  update();
}

// A start equal to the end would leave no room for bands; the panel then
// starts at its edge instead (and, for the end, stops at its full height).
void TVrsiGradG::setStartPoint(int p) {
  layout_.startPoint = p == layout_.endPoint ? 0 : p;
  update();
}

void TVrsiGradG::setEndPoint(int p) {
  layout_.endPoint = p == layout_.startPoint ? height() : p;
  update();
}

void TVrsiGradG::setAutoPoint(int p) {
  autoPoint_ = p;
  update();
}

void TVrsiGradG::setDirection(TDirection d) {
  layout_.direction = d;
  update();
}

void TVrsiGradG::paintEvent(QPaintEvent*) {
  // For example, a panel 265 high with AutoPoint 5 gives start 5 and end 260, the BandLayout
  // defaults.
  if (autoPointSet_) {
    layout_.startPoint = autoPoint_;
    layout_.endPoint = height() - autoPoint_;
  }
  QPainter p(this);
  for (const GradBand& b : gradientBands(layout_, size()))
    if (b.rect.isValid()) p.fillRect(b.rect, b.color);
  p.end();
  emit painted();
}

// Emits the signal before the base handler runs.
void TVrsiGradG::enterEvent(QEnterEvent* e) {
  emit mouseEntered();
  QWidget::enterEvent(e);
}

void TVrsiGradG::leaveEvent(QEvent* e) {
  emit mouseExited();
  QWidget::leaveEvent(e);
}

}  // namespace vx
