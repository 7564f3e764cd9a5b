// frmWait: the small black window shown while something slow is built (the
// script environment on the first opening of the script window). Calls
// nest: the window goes when the last Release matches the first Show.
// While it shows, every other top-level window of the program is disabled,
// without a modal event loop, so the building code runs on undisturbed.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace vx::script {

class TfrmWait : public QWidget {
  Q_OBJECT
 public:
  // Shows the window over `owner` (or raises the nesting count of the one
  // that shows); a non-empty `message` replaces the label's text. Pending
  // window messages are handled once, so the window paints.
  static void Show(QWidget* owner, const QString& message);
  // Ends one Show; the last one closes the window.
  static void Release();
  // The live window, or nullptr.
  static TfrmWait* current();
  // Builds the data module, if it does not exist yet, behind the window
  // over `owner`; the window goes whether or not the module could be built.
  static void BuildDataModule(QWidget* owner);

  QLabel& lblMsg() { return *lblMsg_; }
  int nestingCount() const { return count_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  explicit TfrmWait(QWidget* owner);
  void showModalLike();
  void endModalLike();

  QLabel* lblMsg_ = nullptr;
  QProgressBar* Anmt1_ = nullptr;
  int count_ = 1;
  bool modalLike_ = false;
  QPointer<QWidget> activeBefore_;
  QPointer<QWidget> focusBefore_;
  QList<QPointer<QWidget>> disabled_;
};

}  // namespace vx::script
