// Output: the script window's output pane. Lines are collected and shown in
// batches (when the run lets window messages through, when it ends, and on
// the next turn of the event loop), since a script may write a hundred
// thousand of them and appending each to the document on its own is slow.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <functional>
#include <string>

namespace vx::script {

class OutputPane : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit OutputPane(QWidget* parent = nullptr);

  // The add-line operation: a CP932 text, broken at its line breaks.
  void addLine(const std::string& cp932);
  void clearLines();
  // Shows the lines collected so far, once the pane is visible.
  void flush();
  // Every line the pane holds, collected ones included.
  QStringList lines();
  // Told of each line as the pane takes it, before it shows (a headless
  // run streams them to standard output).
  void setLineListener(std::function<void(const QString& line)> listener) {
    listener_ = std::move(listener);
  }

 protected:
  void showEvent(QShowEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void setTextColour(const QColor& c);

  std::function<void(const QString& line)> listener_;
  QStringList pending_;
  bool flushQueued_ = false;
  bool holdsLines_ = false;
};

}  // namespace vx::script
