// The function list: the built-in functions by category, a description of
// the chosen one, and a sample call the main window inserts on OK.
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vx::dialogs {

class TfrmFx : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFx(QWidget* parent = nullptr);

  // The sample as it stands in edtSample (the user may have edited it);
  // empty when no function was chosen.
  QString sample() const;
  // Shows a function's description, as choosing it in the tree does. False
  // when the description table has no entry for the name.
  bool showFunction(const QString& name);
  // The help context of the description shown, or 0 when none is shown.
  int helpContext() const { return helpContext_; }

  QTreeWidget* trvFx;
  QPlainTextEdit* memoHelp;
  QLineEdit* edtSample;
  QPushButton* btbtnHelp;

 signals:
  // Help is shown in the help browser; these tell which page was asked for.
  // Help for the function shown (its context number in the function help).
  void functionHelpRequested(int helpContext);
  // Help on the dialog itself, by topic name.
  void topicHelpRequested(const QString& topic);

 private:
  void buildTree();
  void trvFxCurrentItemChanged(QTreeWidgetItem* current);
  void btbtnHelpClick();

  int helpContext_ = 0;
};

}  // namespace vx::dialogs
