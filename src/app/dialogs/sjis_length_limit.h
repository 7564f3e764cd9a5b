// Limits a text box by the length of its text in Shift-JIS bytes (a
// full-width character counts two), the measure the stored texts use.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace vx::dialogs {

// The length of a text once converted to Shift-JIS.
int sjisByteLength(const QString& text);

// Typing or pasting past the limit keeps only what fits, as a box with a
// maximum length does. A longer text set by the program stays as it is
// and can still be shortened.
class SjisLengthLimit : public QObject {
  Q_OBJECT

 public:
  SjisLengthLimit(QLineEdit* edit, int maxBytes);
  int maxBytes() const { return maxBytes_; }

 private:
  void textEdited(const QString& text);

  QLineEdit* edit_;
  int maxBytes_;
  QString current_;
};

}  // namespace vx::dialogs
