// A one-line text box in which a double click selects the whole text rather
// than one word, as the dialogs' text boxes do.
#pragma once

#include <QLineEdit>

namespace vx::dialogs {

class WholeTextLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace vx::dialogs
