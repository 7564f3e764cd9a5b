// The comment of one calculator field: a one-line text limited to 60
// Shift-JIS bytes for Main and 30 for A to F.
#pragma once

#include <QDialog>

class QLabel;

namespace vx::dialogs {

class WholeTextLineEdit;

class TfrmComment : public QDialog {
  Q_OBJECT

 public:
  // fieldTag is the comment label's Tag: 0 for Main, 1 to 6 for A to F.
  TfrmComment(int fieldTag, const QString& comment, QWidget* parent = nullptr);

  QString comment() const;

  // Edits the comment shown in a field's comment label: on OK the label takes
  // the new text, and `modified` becomes true when it changed. True on OK;
  // the caller then refreshes its caption mark.
  static bool edit(QLabel* label, int fieldTag, bool& modified, QWidget* parent);

  static int byteLimit(int fieldTag);

  QLabel* lblMsg;
  WholeTextLineEdit* edtComment;

 private:
  void fitCaptionAndComment(int wideChars);
};

// "Main" for tag 0, "A" to "F" for 1 to 6.
QString fieldName(int fieldTag);

}  // namespace vx::dialogs
