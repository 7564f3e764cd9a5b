// The about box: the program's name and version on a banded gradient.
#pragma once

#include <QDialog>

#include "app/version.h"

namespace vx {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace vx
