// List setting dialog.
#include "app/dialogs/frm_property.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/whole_text_line_edit.h"
#include "app/help/help_browser.h"

namespace vx::dialogs {
namespace {

// Each field's definition list starts with one reference line per other
// field; those are the program's, not the user's constants.
constexpr int kMainReferenceLines = 6;
constexpr int kFieldReferenceLines = 5;

// Main carries six reference lines and every other field five. For a Main list of 8 lines, 2 are
// the user's; for field A with 8 lines, 3 are.
int referenceLines(bool isMain) { return isMain ? kMainReferenceLines : kFieldReferenceLines; }

const QString kPasteOverQuestion = QStringLiteral(
    "現在のデータと置き換えてもよろしいですか？          "
    "\n\n（置き換えた場合、元に戻すことはできません）");

// Clipboard text as lines: CR LF, LF or CR end a line, and a final line
// break does not start another line.
QStringList splitLines(const QString& text) {
  // "\r\n" is tried first, so a CR LF pair makes one break rather than two. For example,
  // "a\r\nb\r\n" splits to ["a","b",""], and empty text splits to [""].
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  // Only one trailing empty line goes: "a\n\n" gives ["a",""], and empty clipboard text gives an
  // empty list.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// The clipboard is read anew on each call, so callers that test it and then use it read it twice.
QString clipboardText() { return QApplication::clipboard()->text(); }

bool askQuestion(QWidget* parent, const QString& text, const QString& caption) {
  // Any answer other than OK, including closing the box, counts as a refusal.
  return QMessageBox::question(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

}  // namespace

TfrmProperty::TfrmProperty(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("データの設定"));
  // This default asks with a real message box; setConfirm can replace it before a paste-over so
  // that no modal box is needed.
  confirm_ = [this](const QString& text, const QString& caption) {
    return askQuestion(this, text, caption);
  };

  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lstbxList = new QListWidget(this);
  lstbxList->setObjectName(QStringLiteral("lstbxList"));
  edtEdit = new WholeTextLineEdit(this);
  edtEdit->setObjectName(QStringLiteral("edtEdit"));
  btnAllClear = new QPushButton(QStringLiteral("全消去(&C)"), this);
  btnDelete = new QPushButton(QStringLiteral("削除(&D)"), this);
  btnAdd = new QPushButton(QStringLiteral("追加(&A)"), this);
  btnReplace = new QPushButton(QStringLiteral("置換(&R)"), this);
  spbtnUp = new QToolButton(this);
  spbtnUp->setText(QStringLiteral("↑"));
  spbtnDown = new QToolButton(this);
  spbtnDown->setText(QStringLiteral("↓"));
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  btnHelp = buttons->button(QDialogButtonBox::Help);
  // With auto-default off, these buttons never become the default button when they take focus, so
  // Enter still goes to the button box's default.
  for (auto* b : {btnAllClear, btnDelete, btnAdd, btnReplace}) b->setAutoDefault(false);
  // buildPopup sets the list's context-menu policy, so it must run after lstbxList exists.
  buildPopup();

  auto* arrows = new QVBoxLayout;
  arrows->addStretch();
  arrows->addWidget(spbtnUp);
  arrows->addWidget(spbtnDown);
  arrows->addStretch();
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(lstbxList, 1);
  listRow->addLayout(arrows);
  auto* editButtons = new QHBoxLayout;
  for (auto* b : {btnAllClear, btnDelete, btnAdd, btnReplace}) editButtons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCaption);
  layout->addLayout(listRow, 1);
  layout->addWidget(edtEdit);
  layout->addLayout(editButtons);
  layout->addWidget(buttons);
  resize(480, 420);

  connect(lstbxList, &QListWidget::currentRowChanged, this,
          [this](int row) { lstbxListRowChanged(row); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
  connect(btnReplace, &QPushButton::clicked, this, [this] { btnReplaceClick(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  connect(btnAllClear, &QPushButton::clicked, this, [this] { btnAllClearClick(); });
  // Up is step -1, toward row 0; moveSelected refuses a move past either end.
  connect(spbtnUp, &QToolButton::clicked, this, [this] { moveSelected(-1); });
  connect(spbtnDown, &QToolButton::clicked, this, [this] { moveSelected(+1); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The topic is taken from the caption when the button is clicked, so it follows whatever caption
  // editList set.
  connect(btnHelp, &QPushButton::clicked, this, [this] { emit topicHelpRequested(helpTopic()); });
  connect(this, &TfrmProperty::topicHelpRequested, this,
          [](const QString& topic) { help::HelpBrowser::open()->showTopic(topic); });
}

void TfrmProperty::buildPopup() {
  pupmProp = new QMenu(this);
  pmCopyAll =
      pupmProp->addAction(QStringLiteral("全データコピー(&C)"), this, [this] { pmCopyAllClick(); });
  pmPasteOver = pupmProp->addAction(QStringLiteral("上書き貼り付け(&P)"), this,
                                    [this] { pmPasteOverClick(); });
  pmPasteAtEnd = pupmProp->addAction(QStringLiteral("末尾に追加貼り付け(&A)"), this,
                                     [this] { pmPasteAtEndClick(); });
  pmInsertAtSelection = pupmProp->addAction(QStringLiteral("選択位置に挿入(&I)"), this,
                                            [this] { pmInsertAtSelectionClick(); });
  pupmProp->addSeparator();
  pmDelete = pupmProp->addAction(QStringLiteral("選択されたデータを消去(&D)"), this,
                                 [this] { btnDeleteClick(); });
  pmClearAll =
      pupmProp->addAction(QStringLiteral("全データ消去(&E)"), this, [this] { btnAllClearClick(); });
  // The enabled state is worked out each time just before the menu shows, so it matches the
  // clipboard and selection at that moment.
  connect(pupmProp, &QMenu::aboutToShow, this, [this] { pupmPropPopup(); });
  lstbxList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lstbxList, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pupmProp->popup(lstbxList->viewport()->mapToGlobal(at)); });
}

QString TfrmProperty::captionFor(const QString& fieldName, ListKind kind) {
  switch (kind) {
    case ListKind::LookupTable:
      return QStringLiteral("<< ") + fieldName + QStringLiteral(" : VLookup Table Data >>");
    case ListKind::DataList:
      return QStringLiteral("<< ") + fieldName + QStringLiteral(" : DataList >>");
    case ListKind::Constants:
      return QStringLiteral("<< ") + fieldName + QStringLiteral(" : ユーザー定義識別子 >>");
  }
  // This is reached only by a value outside the three kinds, and gives an empty caption.
  return {};
}

QStringList TfrmProperty::shownLines(ListKind kind, const QStringList& fieldLines, bool isMain) {
  // For Main with lines r1..r6, c1, c2, the result is [c1,c2]. A list no longer than its reference
  // lines shows nothing.
  return kind == ListKind::Constants ? fieldLines.mid(referenceLines(isMain)) : fieldLines;
}

QStringList TfrmProperty::storedLines(ListKind kind, const QStringList& fieldLines, bool isMain,
                                      const QStringList& edited) {
  // The reference lines are put back in front of the edited ones: for A with five reference lines
  // and edited ["x"], the result has 6 lines. If fieldLines was shorter, only the lines it has are
  // kept.
  return kind == ListKind::Constants ? fieldLines.mid(0, referenceLines(isMain)) + edited : edited;
}

std::optional<QStringList> TfrmProperty::editList(QWidget* parent, const QString& fieldName,
                                                  ListKind kind, const QStringList& fieldLines,
                                                  bool& modified) {
  // Only the exact name "Main" takes six reference lines; any other name takes five.
  const bool isMain = fieldName == QStringLiteral("Main");
  const QStringList shown = shownLines(kind, fieldLines, isMain);
  TfrmProperty dialog(parent);
  dialog.lblCaption->setText(captionFor(fieldName, kind));
  dialog.setLines(shown);
  // Cancel returns nothing and leaves `modified` untouched.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList edited = dialog.lines();
  // The flag only ever goes from false to true. The comparison is against the shown lines, so
  // reordering or replacing a line with the same text after other edits is judged by the final
  // list alone.
  if (!modified) modified = edited != shown;
  return storedLines(kind, fieldLines, isMain, edited);
}

void TfrmProperty::setLines(const QStringList& lines) {
  lstbxList->clear();
  lstbxList->addItems(lines);
}

QStringList TfrmProperty::lines() const {
  QStringList out;
  for (int i = 0; i < lstbxList->count(); ++i) out << lstbxList->item(i)->text();
  return out;
}

QString TfrmProperty::helpTopic() const {
  const QString caption = lblCaption->text();
  // The order matters: the lookup-table caption "VLookup Table Data" also contains "Data", so
  // VLookup is tested first. The constants caption contains neither word and falls through to the
  // default.
  if (caption.contains(QStringLiteral("VLookup"))) return QStringLiteral("Vantrix_frmVLookupTable");
  if (caption.contains(QStringLiteral("Data"))) return QStringLiteral("Vantrix_frmDataList");
  return QStringLiteral("Vantrix_frmDef");
}

void TfrmProperty::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Row 0 is selected through selectRow, which leaves the text box alone, so the text is copied
  // here explicitly.
  if (lstbxList->count() > 0) {
    selectRow(0);
    edtEdit->setText(lstbxList->item(0)->text());
  }
}

// Selection changes made by the dialog itself leave the text box alone;
// only the user's choice of a line copies it there.
void TfrmProperty::selectRow(int row) {
  // setCurrentRow emits currentRowChanged before it returns, so the flag is set only for the
  // length of that call.
  selecting_ = true;
  lstbxList->setCurrentRow(row);
  selecting_ = false;
}

void TfrmProperty::lstbxListRowChanged(int row) {
  // Row -1 comes when the list is emptied or the selection is cleared, and it leaves the text box
  // as it is.
  if (!selecting_ && row >= 0) edtEdit->setText(lstbxList->item(row)->text());
}

void TfrmProperty::btnAddClick() {
  // The text is added as it stands, even when empty or already in the list.
  lstbxList->addItem(edtEdit->text());
  selectRow(lstbxList->count() - 1);
}

void TfrmProperty::btnReplaceClick() {
  // With no current item the click does nothing.
  if (QListWidgetItem* item = lstbxList->currentItem()) item->setText(edtEdit->text());
}

void TfrmProperty::btnDeleteClick() {
  const int row = lstbxList->currentRow();
  if (row < 0) return;
  // takeItem hands the item over without freeing it, hence the delete.
  delete lstbxList->takeItem(row);
  // Deleting row 2 of 3 selects the new last row, 1. Deleting the only row gives min(0,-1) = -1,
  // which clears the selection.
  selectRow(std::min(row, lstbxList->count() - 1));
}

void TfrmProperty::btnAllClearClick() {
  lstbxList->clear();
  edtEdit->clear();
}

void TfrmProperty::moveSelected(int step) {
  const int row = lstbxList->currentRow();
  const int target = row + step;
  // Row 0 moving up gives target -1, and the last row moving down gives target == count; both are
  // refused, as is a move with no current row.
  if (row < 0 || target < 0 || target >= lstbxList->count()) return;
  QListWidgetItem* item = lstbxList->takeItem(row);
  // The same item is reinserted, so its text and any item state move with it.
  lstbxList->insertItem(target, item);
  selectRow(target);
}

void TfrmProperty::pmCopyAllClick() {
  if (lstbxList->count() == 0) return;
  QString text;
  // Every line, the last included, ends in CR LF. splitLines drops the final empty piece that this
  // makes, so a copy followed by a paste-over gives back the same lines.
  for (const QString& line : lines()) text += line + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(text);
}

void TfrmProperty::pmPasteOverClick() {
  if (clipboardText().isEmpty()) return;
  // The question is asked only when the list has lines to lose.
  if (lstbxList->count() > 0 && !confirm_(kPasteOverQuestion, QStringLiteral("確認"))) return;
  setLines(splitLines(clipboardText()));
  // selectRow keeps edtEdit's text; the first pasted line is not copied into it.
  if (lstbxList->count() > 0) selectRow(0);
}

void TfrmProperty::pmPasteAtEndClick() {
  // Appending needs a non-empty list, the same rule the menu enforces when it is built up for
  // showing.
  if (clipboardText().isEmpty() || lstbxList->count() == 0) return;
  const int row = lstbxList->currentRow();
  lstbxList->addItems(splitLines(clipboardText()));
  // The row that was current before the paste is selected again; appended lines come after it, so
  // its index does not change.
  selectRow(row);
}

void TfrmProperty::pmInsertAtSelectionClick() {
  const QStringList pasted = splitLines(clipboardText());
  if (pasted.isEmpty()) return;
  const int row = lstbxList->currentRow();
  // Into an empty list the pasted lines become the whole list, and no row is selected.
  if (lstbxList->count() == 0) {
    setLines(pasted);
    return;
  }
  if (row < 0) return;
  // The lines go in before the current row, in order. With row 2 current and [p,q] pasted, p lands
  // at 2, q at 3 and the old row 2 at 4; selectRow(row) then selects p.
  for (int i = 0; i < pasted.size(); ++i) lstbxList->insertItem(row + i, pasted[i]);
  selectRow(row);
}

void TfrmProperty::pupmPropPopup() {
  const bool hasText = !clipboardText().isEmpty();
  pmPasteOver->setEnabled(hasText);
  pmPasteAtEnd->setEnabled(hasText && lstbxList->count() > 0);
  // Inserting needs a current row, so on an empty list this entry stays disabled.
  pmInsertAtSelection->setEnabled(hasText && lstbxList->currentRow() >= 0);
}

}  // namespace vx::dialogs
