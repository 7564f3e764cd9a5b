// TVrsiGradG: a panel painted in bands that step from a start colour to an
// end colour between a start and an end position; the about box's background.
#pragma once

#include <QColor>
#include <QRect>
#include <vector>

#include "controls/clickable_panel.h"

namespace vx {

enum class TDirection { dHorizontal, dVertical };

// One filled rectangle of the banded gradient.
struct GradBand {
  QRect rect;
  QColor color;
};

// The rectangles the panel fills, in painting order, for a panel of `size`.
// Pure, so the band arithmetic can be checked without painting.
struct BandLayout {
  QColor startColor{Qt::blue};
  QColor endColor{Qt::black};
  int gradationStep = 200;
  int startPoint = 5;
  int endPoint = 260;
  TDirection direction = TDirection::dHorizontal;
};
std::vector<GradBand> gradientBands(const BandLayout& l, QSize size);

class TVrsiGradG : public ClickablePanel {
  Q_OBJECT
 public:
  explicit TVrsiGradG(QWidget* parent = nullptr);

  bool AutoPointSet() const { return autoPointSet_; }
  void setAutoPointSet(bool on);
  QColor StartColor() const { return layout_.startColor; }
  void setStartColor(const QColor& c);
  QColor EndColor() const { return layout_.endColor; }
  // Also becomes the panel's own colour.
  void setEndColor(const QColor& c);
  int GradationStep() const { return layout_.gradationStep; }
  void setGradationStep(int n);
  int StartPoint() const { return layout_.startPoint; }
  void setStartPoint(int p);
  int AutoPoint() const { return autoPoint_; }
  void setAutoPoint(int p);
  int EndPoint() const { return layout_.endPoint; }
  void setEndPoint(int p);
  TDirection Direction() const { return layout_.direction; }
  void setDirection(TDirection d);

 signals:
  void painted();  // OnPaint, after the bands
  void mouseEntered();
  void mouseExited();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  BandLayout layout_;
  bool autoPointSet_ = true;
  int autoPoint_ = 5;
};

}  // namespace vx
