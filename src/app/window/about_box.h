// The about box: the program's name and version on a banded gradient.
#pragma once

#include <QDialog>

namespace vx {

inline constexpr char kVersionText[] = "Vantrix Ver.4.0.0";

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace vx
