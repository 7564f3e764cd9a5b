#include "script/window/frm_script.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "model/field_network.h"
#include "rtl/strings.h"
#include "script/chart/chart_helper.h"
#include "script/grid/grid_unit.h"
#include "script/window/control_proxies.h"
#include "script/window/output_pane.h"
#include "script/window/plugins.h"
#include "script/window/script_code_editor.h"
#include "script/window/window_ext_host.h"

namespace vx::script {

TfrmScript::TfrmScript(ScriptWindowContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), run_(engine_, *this, context_.programFolder) {
  buildWindow();
  buildProxies();
  for (const Plugin& p : plugins()) run_.units.push_back(p.registerUnit);
  run_.declare = [this](pascal::Engine& e) { declareEnvironment(e); };
  run_.bind = [this](pascal::Engine& e) { bindEnvironment(e); };
  refreshTitle();
}

TfrmScript::~TfrmScript() = default;

// --- texts -------------------------------------------------------------------

QString TfrmScript::source() const { return ScriptCode_->text(); }

void TfrmScript::setSource(const QString& text) {
  ScriptCode_->setText(text);
  ScriptCode_->convertEols(QsciScintilla::EolWindows);
}

QString TfrmScript::editText(int tag) const { return edits_.at(tag)->text(); }

void TfrmScript::setEditText(int tag, const QString& text) { edits_.at(tag)->setText(text); }

TfrmScript::EditorPlace TfrmScript::editorPlace() const {
  const BufferCoord c = ScriptCode_->caret();
  return {c.ch, c.line, ScriptCode_->firstVisibleLine() + 1};
}

void TfrmScript::setEditorPlace(const EditorPlace& p) {
  ScriptCode_->setFirstVisibleLine(std::max(p.topLine - 1, 0));
  ScriptCode_->setCursorPosition(std::max(p.caretY - 1, 0), std::max(p.caretX - 1, 0));
}

void TfrmScript::setEditorFontSize(int points) { ScriptCode_->setFontSize(points); }

int TfrmScript::editorFontSize() const { return ScriptCode_->fontSize(); }

int TfrmScript::editorAreaHeight() const { return pnlScript_->height(); }

void TfrmScript::setEditorAreaHeight(int h) {
  // The splitter has its final height only once the window is shown.
  if (!isVisible()) {
    pendingEditorHeight_ = h;
    return;
  }
  // A height that leaves the output area less than its minimum is not taken.
  const int total = Splitter1_->height() - Splitter1_->handleWidth();
  if (total - h < kMinOutputHeight) return;
  Splitter1_->setSizes({h, total - h});
}

// --- title and modified mark -----------------------------------------------------

void TfrmScript::refreshTitle() {
  const QString name = context_.dataName ? context_.dataName() : QString();
  lblTitle_->setText(QStringLiteral("    << Vantrix Script >>") + QStringLiteral(" - ") + name +
                     (modified_ ? QStringLiteral(" - [更新] -") : QStringLiteral(" -")));
}

void TfrmScript::markModified() {
  if (loading_) return;
  modified_ = true;
  refreshTitle();
}

void TfrmScript::showCaretInTitle() {
  if (!ScriptCode_->hasFocus()) return;
  const BufferCoord c = ScriptCode_->caret();
  pnlScriptTitle_->setText(QStringLiteral("- Delphi Script Code - ") +
                           QString::asprintf("[%4d : %4d]   ", c.line, c.ch));
}

// --- commands ----------------------------------------------------------------

void TfrmScript::showPage(int page) {
  if (page < 0 || page >= kPageCount) return;
  const bool userInvolved = page == kUserPage || pgctrlClient_->currentIndex() == kUserPage;
  pgctrlClient_->setCurrentIndex(page);
  statusPanel_->setVisible(page == kScriptPage);
  if (userInvolved) StatusBar1_->clearMessage();
}

void TfrmScript::pasteFieldTexts() {
  for (int tag = 0; tag < 7; ++tag)
    if (CalcField* f = context_.field ? context_.field(tag) : nullptr)
      edits_[tag]->setText(QString::fromStdString(f->ValueString()));
}

void TfrmScript::saveThroughOwner() {
  if (context_.save) context_.save();
  if (context_.ownerModified && !context_.ownerModified()) modified_ = false;
  refreshTitle();
}

RunOutcome TfrmScript::runScript() {
  layOutPages();
  const RunOutcome outcome = run_.run();
  // A script stopped between BeginUpdate and EndUpdate must not leave the
  // editor held.
  if (pascal::LiveStrings* lines = codeProxy_->lines()) {
    rtl::Strings& s = lines->strings();
    while (s.updateCount() > 0) s.endUpdate();
  }
  Output_->flush();
  if (closeAfterRun_) QTimer::singleShot(0, this, [this, r = *closeAfterRun_] { done(r); });
  return outcome;
}

void TfrmScript::abortScript() { run_.abort(); }

// A page that was never shown keeps a widget's default size, yet scripts
// draw on every page and save the chart from whichever page is shown (or
// from the hidden window of a headless run): each page takes the page
// control's size first.
void TfrmScript::layOutPages() {
  if (QLayout* l = layout()) l->activate();
  for (int i = 0; i < pgctrlClient_->count(); ++i) {
    QWidget* page = pgctrlClient_->widget(i);
    if (page->size() == pgctrlClient_->size()) continue;
    page->setGeometry(pgctrlClient_->rect());
    if (QLayout* l = page->layout()) l->activate();
  }
}

// --- RunView -----------------------------------------------------------------

std::vector<std::string> TfrmScript::sourceLines() const { return ScriptCode_->cp932Lines(); }

void TfrmScript::showRunning(bool running) {
  spBtnRun_->setVisible(!running);
  spBtnAbort_->setVisible(running);
}

void TfrmScript::clearOutput() { Output_->clearLines(); }

void TfrmScript::addOutputLine(const std::string& line) { Output_->addLine(line); }

void TfrmScript::moveCaret(int line, int column) { ScriptCode_->moveCaretToByte(line, column); }

void TfrmScript::processEvents() {
  Output_->flush();
  QApplication::processEvents();
}

// Qt tells the Alt keys apart on no platform; any Alt counts.
bool TfrmScript::identifierChordHeld() const {
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  return (m & Qt::ControlModifier) && (m & Qt::ShiftModifier) && (m & Qt::AltModifier);
}

// --- closing -----------------------------------------------------------------

void TfrmScript::done(int result) {
  if (run_.running()) {
    closeAfterRun_ = result;
    return;
  }
  closeAfterRun_.reset();
  if (modified_ && result != QDialog::Accepted && context_.confirm &&
      !context_.confirm(
          this,
          QStringLiteral("Script、Main、A ～ F の変更分は破棄されますがよろしいですか？") +
              QString(10, QLatin1Char(' ')) + QStringLiteral("\r\n\r\n"),
          QStringLiteral("確認")))
    return;
  QDialog::done(result);
}

// The close box goes through done(), so it asks the same question.
void TfrmScript::closeEvent(QCloseEvent* e) {
  e->ignore();
  done(QDialog::Rejected);
}

// --- events ------------------------------------------------------------------

// The first showing starts the window clean on its Script page. (Its
// first activation, where windows are activated as they are shown; Qt does
// not promise that order on every platform.)
void TfrmScript::showEvent(QShowEvent* e) {
  if (!activated_) {
    activated_ = true;
    modified_ = false;
    refreshTitle();
    showPage(kScriptPage);
    ScriptCode_->setFocus();
  }
  QDialog::showEvent(e);
  // Applied once the shown window's layout has settled.
  if (pendingEditorHeight_)
    QTimer::singleShot(0, this, [this, h = *std::exchange(pendingEditorHeight_, std::nullopt)] {
      setEditorAreaHeight(h);
    });
}

void TfrmScript::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (context_.minimizeProgram) context_.minimizeProgram();
  }
  QDialog::changeEvent(e);
}

void TfrmScript::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  QTimer::singleShot(0, this, &TfrmScript::keepOutputArea);
}

// After a resize the output area gets back at least its 120 pixels.
void TfrmScript::keepOutputArea() {
  if (pnlResult_->height() >= kMinOutputHeight) return;
  const int page = pgctrlClient_->widget(kScriptPage)->height();
  Splitter1_->setSizes({page - kMinOutputHeight, kMinOutputHeight});
}

// Escape does not close the window, as the dialog default would.
void TfrmScript::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return e->accept();
  QDialog::keyPressEvent(e);
}

bool TfrmScript::eventFilter(QObject* watched, QEvent* e) {
  // The caret position joins the code title as soon as the editor has the
  // focus (hasFocus is true only after this event).
  if (watched == ScriptCode_ && e->type() == QEvent::FocusIn)
    QTimer::singleShot(0, this, &TfrmScript::showCaretInTitle);
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched == ScriptCode_) return handleEditorKey(k);
    if (qobject_cast<QLineEdit*>(watched)) return handleEditBoxKey(k);
  }
  return QDialog::eventFilter(watched, e);
}

bool TfrmScript::handleEditorKey(QKeyEvent* k) {
  const bool ctrl = k->modifiers() & Qt::ControlModifier;
  const bool shift = k->modifiers() & Qt::ShiftModifier;
  // Ctrl+Space opens the completion list of the editor aids; until they
  // exist the key is only taken away from the editor.
  if (k->key() == Qt::Key_Space && ctrl && !shift) return true;
  // After the editor's own handling: End and Home repaint it, every other
  // key scrolls the caret into view.
  const bool repaint = k->key() == Qt::Key_End || k->key() == Qt::Key_Home;
  QTimer::singleShot(0, ScriptCode_, [editor = ScriptCode_, repaint] {
    if (repaint)
      editor->viewport()->update();
    else
      editor->ensureCursorVisible();
  });
  return false;
}

// Up and Down walk the edit boxes like Shift+Tab and Tab.
bool TfrmScript::handleEditBoxKey(QKeyEvent* k) {
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (k->key() == Qt::Key_Up) return focusNextPrevChild(false), true;
  if (k->key() == Qt::Key_Down) return focusNextPrevChild(true), true;
  return false;
}

}  // namespace vx::script
