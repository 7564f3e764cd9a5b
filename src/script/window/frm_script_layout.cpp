// The script window's widgets: title panel with the page buttons, the
// pages, the status bar.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/grid/vrsl_grid_ex.h"
#include "controls/varos_grad_ex.h"
#include "model/field_network.h"
#include "script/chart/tchart.h"
#include "script/window/frm_script.h"
#include "script/window/grid_page_editing.h"
#include "script/window/grid_page_menu.h"
#include "script/host/output_pane.h"
#include "script/window/script_code_editor.h"

namespace vx::script {

namespace {

// Caption of each edit box's label, indexed by tag. The order must match the tags used by edits_
// and by the session's edit(tag).
constexpr const char* kFieldNames[7] = {"Main", "A", "B", "C", "D", "E", "F"};
// Height of the command row under the output pane, and of the button row under the Image, Grid,
// Chart and Memo pages.
constexpr int kCommandRowHeight = 46;
// Designed size of each of the ten page command buttons; styleFlat can only widen it.
const QSize kCommandButtonSize(74, 28);

// Makes a child widget with a black background. Setting the Window colour alone paints nothing;
// autoFillBackground makes the widget fill itself with it. The parent owns the widget. An empty
// name is allowed, and the caller then sets the name itself.
QWidget* blackPanel(const char* name, QWidget* parent) {
  auto* w = new QWidget(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::black);
  w->setPalette(p);
  return w;
}

// The size is in pixels rather than points. The face name is full-width text, so it is read as
// UTF-8.
QFont faceFont(const char* face, int pixelSize) {
  QFont f(QString::fromUtf8(face));
  f.setPixelSize(pixelSize);
  return f;
}

// Flat buttons on the black panels: white text on the panel's black; the
// mouse over one raises a light edge around it, and a pressed button or the
// page button of the page shown sinks into a dark blue. The style's own
// raised look would put the white text on a near-white box.
const QString kFlatButtonStyle = QStringLiteral(
    "QToolButton { color: white; background: transparent; border: 1px solid transparent; }"
    "QToolButton:hover { border-color: rgb(149, 149, 255); }"
    "QToolButton:pressed, QToolButton:checked {"
    " background: rgb(40, 40, 96); border-color: rgb(24, 24, 48) rgb(149, 149, 255)"
    " rgb(149, 149, 255) rgb(24, 24, 48); }");

// Room around a flat button's caption: its edge and a little air.
constexpr int kFlatButtonPadding = 8;
// The page buttons stand apart by this much, so their captions read as words.
constexpr int kPageButtonGap = 3;

// A thin band coloured from light blue to black. The title panel puts one of these as its top edge
// and one as its bottom edge.
TVarosGradEx* gradientStrip(QWidget* parent, int height) {
  auto* g = new TVarosGradEx(parent);
  g->setFixedHeight(height);
  g->setGradStartColor(QColor(149, 149, 255));
  g->setGradEndColor(Qt::black);
  return g;
}

}  // namespace

// The window owns the new button. Styling is left to styleFlat, which also handles buttons made by
// the session's surfaces.
QToolButton* TfrmScript::flatButton(const QString& name, const QString& caption, QSize size) {
  auto* b = new QToolButton(this);
  b->setObjectName(name);
  b->setText(caption);
  return styleFlat(b, size);
}

// Gives every flat button the same look and size. The height is always the designed one; the width
// grows only when the caption needs more room.
QToolButton* TfrmScript::styleFlat(QToolButton* b, QSize size) {
  b->setAutoRaise(true);
  b->setStyleSheet(kFlatButtonStyle);
  // The designed sizes fit the captions in the designed face; in a wider
  // one a button grows rather than run its caption into its neighbour's.
  const QString shown = b->text().remove(QLatin1Char('&'));
  // Example: "Run Script! (&R)" is measured as "Run Script! (R)". If that text is 100 pixels wide,
  // 100 + 8 = 108 is less than 128, so the button stays 128 wide.
  const int textWidth = b->fontMetrics().horizontalAdvance(shown);
  b->setFixedSize(std::max(size.width(), textWidth + kFlatButtonPadding), size.height());
  return b;
}

// The order in which pages are added to pgctrlClient_ sets their indices: Script, Image, Grid,
// Chart, Memo, User. showPage and the page buttons use these indices, so the order must match the
// button order.
void TfrmScript::buildWindow() {
  setObjectName(QStringLiteral("frmScript"));
  setWindowTitle(QStringLiteral("Vantrix! - Script Window -"));
  // Qt::Window makes a top-level window with minimize and maximize boxes. changeEvent undoes any
  // minimizing and hands it to the main program.
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setMinimumSize(800, 600);
  resize(800, 600);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildTitlePanel());
  pgctrlClient_ = new QStackedWidget(this);
  pgctrlClient_->setObjectName(QStringLiteral("pgctrlClient"));
  pgctrlClient_->addWidget(buildScriptPage());
  pgctrlClient_->addWidget(buildCommandRow(QStringLiteral("btnImage"), buildImagePage()));
  // The grid, chart, memo, image, output pane, edit boxes and buttons come from the session's
  // surfaces. Adding each of them to a layout here makes it a child of the window.
  grdGrid_ = session_.surfaces().grid();
  auto* gridEditing = new GridPageEditing(*grdGrid_);  // owned by the grid
  // The menu is made after the editing object because it takes that object.
  pmGrid_ = new GridPageMenu(*grdGrid_, *gridEditing);
  pgctrlClient_->addWidget(buildCommandRow(QStringLiteral("btnGrid"), grdGrid_));
  Chart1_ = session_.surfaces().chart();
  pgctrlClient_->addWidget(buildCommandRow(QStringLiteral("btnChart"), Chart1_));
  mmMemo_ = session_.surfaces().memo();
  pgctrlClient_->addWidget(buildCommandRow(QStringLiteral("btnMemo"), mmMemo_));
  pgctrlClient_->addWidget(placeholderPage(QStringLiteral("tbshtUser"), QStringLiteral("User")));
  // Stretch 1 lets the page stack take all the height left by the title panel and the status bar.
  column->addWidget(pgctrlClient_, 1);

  StatusBar1_ = new QStatusBar(this);
  StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1_->setSizeGripEnabled(false);
  // showPage shows this hint only while the Script page is current.
  statusPanel_ = new QLabel(
      QStringLiteral(
          " ※[CTRL]+[SPACE] で関数・手続一覧表示。 [CTRL]+[SHIFT]+[I] で選択行をインデント。（逆は "
          "[CTRL]+[SHIFT]+[U] ）"),
      StatusBar1_);
  statusPanel_->setMinimumWidth(300);
  StatusBar1_->addWidget(statusPanel_, 1);
  // Gives the status bar its own grey background with black text, instead of the window's black
  // palette.
  StatusBar1_->setStyleSheet(QStringLiteral("QStatusBar { background: #d4d0c8; color: black; }"));
  column->addWidget(StatusBar1_);
}

QWidget* TfrmScript::buildTitlePanel() {
  QWidget* panel = blackPanel("pnlTitle", this);
  // The height is 49 pixels: two 3-pixel gradient strips, with margins and spacing at zero, leave
  // 43 for the row of title and page buttons.
  panel->setFixedHeight(49);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(gradientStrip(panel, 3));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 4, 0);
  row->setSpacing(kPageButtonGap);
  lblTitle_ = new QLabel(panel);
  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  lblTitle_->setFont(faceFont("ＭＳ Ｐ明朝", 12));
  lblTitle_->setStyleSheet(QStringLiteral("color: grey;"));
  lblTitle_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  row->addWidget(lblTitle_, 1);
  for (int page = 0; page < kPageCount; ++page) {
    // The page buttons belong to the session's surfaces. Here they only get the flat style, with a
    // designed size of 37 by 22.
    pageButtons_[page] = styleFlat(session_.surfaces().pageButton(page), QSize(37, 22));
    // The button of the page shown stays down.
    pageButtons_[page]->setCheckable(true);
    // Auto-exclusive buttons sharing a parent act as a radio group. The title label is not a
    // button, so only the page buttons are in the group.
    pageButtons_[page]->setAutoExclusive(true);
    connect(pageButtons_[page], &QToolButton::clicked, this, [this, page] { showPage(page); });
    row->addWidget(pageButtons_[page]);
  }
  column->addLayout(row, 1);
  column->addWidget(gradientStrip(panel, 3));
  return panel;
}

QWidget* TfrmScript::buildScriptPage() {
  QWidget* page = blackPanel("tbshtScript", this);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  Splitter1_ = new QSplitter(Qt::Vertical, page);
  Splitter1_->setObjectName(QStringLiteral("Splitter1"));
  // Neither part can be dragged down to nothing. Together with the minimum heights below, this
  // keeps both the editor area and the output area usable.
  Splitter1_->setChildrenCollapsible(false);
  pnlScript_ = blackPanel("pnlScript", page);
  auto* top = new QHBoxLayout(pnlScript_);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  top->addWidget(buildLeftPanel());
  top->addWidget(buildCodePanel(), 1);
  // The editor area keeps its minimum less the splitter's own height; the
  // output area keeps its 120 pixels whatever is dragged.
  pnlScript_->setMinimumHeight(kMinEditorAreaHeight - Splitter1_->handleWidth());
  pnlResult_ = buildResultPanel();
  pnlResult_->setMinimumHeight(kMinOutputHeight);
  Splitter1_->addWidget(pnlScript_);
  Splitter1_->addWidget(pnlResult_);
  // When the window is resized, the editor area gains or loses the height. The output area keeps
  // its size, and keepOutputArea tops it back up to its minimum if needed.
  Splitter1_->setStretchFactor(0, 1);
  Splitter1_->setStretchFactor(1, 0);
  column->addWidget(Splitter1_);
  return page;
}

QWidget* TfrmScript::buildLeftPanel() {
  QWidget* panel = blackPanel("pnlLeft", this);
  // Each edit box is 159 wide, and the panel's side margins are 8 each. That uses 175 of the 202
  // pixels.
  panel->setFixedWidth(202);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(8, 4, 8, 4);
  column->setSpacing(1);
  for (int tag = 0; tag < 7; ++tag) {
    auto* label = new QLabel(QString::fromLatin1(kFieldNames[tag]), panel);
    label->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(label);
    QLineEdit* e = session_.surfaces().edit(tag);
    e->setFixedSize(159, 24);
    e->setFont(faceFont("ＭＳ Ｐ明朝", 16));
    e->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; color: black; }"
                       "QLineEdit:focus { background: rgb(204, 204, 255); }"));
    // With this filter, Up and Down keys reach handleEditBoxKey, which moves the focus between the
    // boxes.
    e->installEventFilter(this);
    // QLineEdit sends textChanged for text set from code too. So setEditText and pasteFieldTexts
    // also mark the window modified, unless loading_ is set.
    connect(e, &QLineEdit::textChanged, this, &TfrmScript::markModified);
    column->addWidget(e);
    edits_[tag] = e;
  }
  column->addStretch(1);
  return panel;
}

QWidget* TfrmScript::buildCodePanel() {
  QWidget* panel = blackPanel("pnlCode", this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* titleRow = new QHBoxLayout;
  lblMacro_ = new QLabel(QStringLiteral("●マクロ記録中..."), panel);
  lblMacro_->setObjectName(QStringLiteral("lblMacro"));
  lblMacro_->setStyleSheet(QStringLiteral("color: red;"));
  // The label is made hidden.
  lblMacro_->hide();
  titleRow->addWidget(lblMacro_);
  // showCaretInTitle replaces this text with the caret position once the editor has the focus.
  pnlScriptTitle_ = new QLabel(QStringLiteral("  Delphi Script Code"), panel);
  pnlScriptTitle_->setObjectName(QStringLiteral("pnlScriptTitle"));
  pnlScriptTitle_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pnlScriptTitle_->setStyleSheet(QStringLiteral("color: grey;"));
  titleRow->addWidget(pnlScriptTitle_, 1);
  column->addLayout(titleRow);
  ScriptCode_ = new ScriptCodeEditor(panel);
  // This filter lets eventFilter send the editor's key presses to handleEditorKey and notice when
  // it gains the focus.
  ScriptCode_->installEventFilter(this);
  // setSource changes the text too, so it also marks the window modified unless loading_ is set.
  connect(ScriptCode_, &QsciScintilla::textChanged, this, &TfrmScript::markModified);
  connect(ScriptCode_, &QsciScintilla::cursorPositionChanged, this, &TfrmScript::showCaretInTitle);
  column->addWidget(ScriptCode_, 1);
  return panel;
}

QWidget* TfrmScript::buildResultPanel() {
  QWidget* panel = blackPanel("pnlResult", this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QWidget* command = blackPanel("pnlCommand", panel);
  command->setFixedHeight(kCommandRowHeight);
  auto* row = new QHBoxLayout(command);
  const QSize size(128, 28);
  // "&&" shows as one literal ampersand, and "&P" makes Alt+P the button's shortcut.
  spBtnPaste_ =
      flatButton(QStringLiteral("spBtnPaste"), QStringLiteral("Main && A - F (&P)"), size);
  spBtnRun_ = flatButton(QStringLiteral("spBtnRun"), QStringLiteral("Run Script! (&R)"), size);
  spBtnAbort_ = flatButton(QStringLiteral("spBtnAbort"), QStringLiteral("Abort! (&A)"), size);
  // Run and Abort share one place in the row. showRunning shows exactly one of them.
  spBtnAbort_->hide();
  spBtnSave_ = flatButton(QStringLiteral("spBtnSave"), QStringLiteral("Save (&S)"), QSize(96, 28));
  spBtnOK_ = flatButton(QStringLiteral("spBtnOK"), QStringLiteral("OK (&O)"), QSize(96, 28));
  spBtnCancel_ =
      flatButton(QStringLiteral("spBtnCancel"), QStringLiteral("閉じる (&X)"), QSize(96, 28));
  for (QToolButton* b : {spBtnPaste_, spBtnRun_, spBtnAbort_}) row->addWidget(b);
  row->addStretch(1);
  for (QToolButton* b : {spBtnSave_, spBtnOK_, spBtnCancel_}) row->addWidget(b);
  connect(spBtnPaste_, &QToolButton::clicked, this, &TfrmScript::pasteFieldTexts);
  connect(spBtnRun_, &QToolButton::clicked, this, [this] { runScript(); });
  connect(spBtnAbort_, &QToolButton::clicked, this, &TfrmScript::abortScript);
  connect(spBtnSave_, &QToolButton::clicked, this, &TfrmScript::saveThroughOwner);
  // accept and reject both end in the overridden done(). Closing with 閉じる asks for confirmation
  // when the text is modified; OK closes without asking.
  connect(spBtnOK_, &QToolButton::clicked, this, &QDialog::accept);
  connect(spBtnCancel_, &QToolButton::clicked, this, &QDialog::reject);
  column->addWidget(command);
  // The output pane fills whatever height the command row leaves.
  Output_ = session_.surfaces().output();
  column->addWidget(Output_, 1);
  return panel;
}

// A page's content above its black row of ten command buttons.
QWidget* TfrmScript::buildCommandRow(const QString& prefix, QWidget* content) {
  QWidget* page = blackPanel("", this);
  // The page name drops the "btn" from the prefix: "btnGrid" gives "tbshtGrid".
  page->setObjectName(QStringLiteral("tbsht") + prefix.mid(3));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(content, 1);
  QWidget* bar = blackPanel("", page);
  bar->setFixedHeight(kCommandRowHeight);
  auto* row = new QHBoxLayout(bar);
  // The buttons are found in the surfaces by prefix and number, "btnChart1" through "btnChart10",
  // and are placed left to right in that order.
  for (int i = 1; i <= 10; ++i) {
    row->addWidget(styleFlat(session_.surfaces().commandButton(prefix + QString::number(i)),
                             kCommandButtonSize));
  }
  row->addStretch(1);
  column->addWidget(bar);
  return page;
}

QWidget* TfrmScript::buildImagePage() {
  auto* scrlBx = new QScrollArea(this);
  scrlBx->setObjectName(QStringLiteral("scrlBx"));
  // The scroll area takes ownership of the image label and scrolls it when the image is larger
  // than the page.
  imgImage_ = session_.surfaces().image();
  scrlBx->setWidget(imgImage_);
  return scrlBx;
}

// The User page until their components arrive.
QWidget* TfrmScript::placeholderPage(const QString& name, const QString& note) {
  // A centred note on a dark grey background fills the User page.
  auto* label = new QLabel(note, this);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  label->setStyleSheet(QStringLiteral("QLabel { background: rgb(64, 64, 64); color: silver; }"));
  return label;
}

}  // namespace vx::script
