// The list setting dialog: edits the lines of one of a field's three lists
// (lookup table, data list, constants). What the lines mean is the engine's
// business; the dialog only edits lines.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

namespace vx::dialogs {

class WholeTextLineEdit;

enum class ListKind { LookupTable, DataList, Constants };

// The refusal shown when a list command comes while a formula is being
// edited (information kind, OK only).
inline constexpr QStringView kEditingRefusalText = u"数式編集中は設定できません。　　　　　\n\n";
inline constexpr QStringView kEditingRefusalCaption = u"設定できません";

class TfrmProperty : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmProperty(QWidget* parent = nullptr);

  // "<< A : DataList >>" and the like, for field "Main" or "A" to "F".
  static QString captionFor(const QString& fieldName, ListKind kind);
  // The lines a field's list shows: for constants, the definition lines after
  // the cross-reference lines (five, six for Main); otherwise all of them.
  static QStringList shownLines(ListKind kind, const QStringList& fieldLines, bool isMain);
  // The field's new list: the edited lines, after the cross-reference lines
  // for constants.
  static QStringList storedLines(ListKind kind, const QStringList& fieldLines, bool isMain,
                                 const QStringList& edited);

  // Runs the dialog on one list of a field. On OK returns the field's new
  // list and sets `modified` when the lines changed (it is never cleared);
  // the caller stores the list and recalculates all fields. Nothing on
  // Cancel. The caller refuses beforehand while a formula is being edited.
  static std::optional<QStringList> editList(QWidget* parent, const QString& fieldName,
                                             ListKind kind, const QStringList& fieldLines,
                                             bool& modified);

  void setLines(const QStringList& lines);
  QStringList lines() const;

  // Asks a yes/no question (text, caption); true to go ahead. The default is
  // a question box with OK and Cancel.
  using Confirm = std::function<bool(const QString& text, const QString& caption)>;
  void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

  QLabel* lblCaption;
  QListWidget* lstbxList;
  WholeTextLineEdit* edtEdit;
  QPushButton* btnAllClear;
  QPushButton* btnDelete;
  QPushButton* btnAdd;
  QPushButton* btnReplace;
  QToolButton* spbtnUp;
  QToolButton* spbtnDown;
  QPushButton* btnHelp;
  QMenu* pupmProp;
  QAction* pmCopyAll;
  QAction* pmPasteOver;
  QAction* pmPasteAtEnd;
  QAction* pmInsertAtSelection;
  QAction* pmDelete;
  QAction* pmClearAll;

  // The help topic for the list named in the caption label.
  QString helpTopic() const;

 signals:
  // Help is shown in the help browser at this topic.
  void topicHelpRequested(const QString& topic);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildPopup();
  void selectRow(int row);
  void lstbxListRowChanged(int row);
  void btnAddClick();
  void btnReplaceClick();
  void btnDeleteClick();
  void btnAllClearClick();
  void moveSelected(int step);
  void pmCopyAllClick();
  void pmPasteOverClick();
  void pmPasteAtEndClick();
  void pmInsertAtSelectionClick();
  void pupmPropPopup();

  Confirm confirm_;
  bool selecting_ = false;
};

}  // namespace vx::dialogs
