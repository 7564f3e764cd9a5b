// TVarosGradEx: a smooth two-colour gradient strip used as decoration behind
// rows, title bars and button bars.
#pragma once

#include <QColor>

#include "controls/clickable_panel.h"

namespace vx {

enum class TGradDirection { gdHorizontal, gdVertical };

class TVarosGradEx : public ClickablePanel {
  Q_OBJECT
 public:
  explicit TVarosGradEx(QWidget* parent = nullptr);

  TGradDirection GradDirection() const { return direction_; }
  void setGradDirection(TGradDirection d);
  QColor GradStartColor() const { return start_; }
  void setGradStartColor(const QColor& c);
  QColor GradEndColor() const { return end_; }
  void setGradEndColor(const QColor& c);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TGradDirection direction_ = TGradDirection::gdHorizontal;
  QColor start_{Qt::blue};
  QColor end_{Qt::black};
};

}  // namespace vx
