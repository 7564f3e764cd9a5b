/*
 * Shows a CalcField's value as a box and edits its formula in place. The box paints the field's
 * ValueString itself when idle; in editor mode it lays a frameless child TExpressionEdit over its
 * interior. The field is either owned (default constructor) or borrowed, and setView links it to
 * this widget until the destructor unlinks it. Keys go to keyPressEvent while idle and to
 * editorKey while editing, and both offer them first to OnKeyDown through keyDownHandled. Focus is
 * watched application-wide through focusChanged, so entering and leaving the box with its editor
 * is seen once each, and the shared CalcField::EscapeText() is captured on entry.
 */
#include "controls/nvaleditex.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>

#include "controls/formula_text.h"

namespace vx {

namespace {

// Width of the sunken border, and of the plain frame without the 3-D look.
constexpr int kBorder3D = 2;
constexpr int kBorderFlat = 1;

bool isCtrl(Qt::KeyboardModifiers m) { return m & Qt::ControlModifier; }

}  // namespace

// ---------------------------------------------------------------------------
// TExpressionEdit

TExpressionEdit::TExpressionEdit(TNValEditEx& field) : QLineEdit(&field), field_(field) {
  setFrame(false);
  setFocusPolicy(Qt::ClickFocus);  // reached through its field, never by Tab
  // Copies the field's read-only state when created; setReadOnly keeps it in step afterwards.
  setReadOnly(field.ReadOnly());
  setFont(field.font());
  // Stays hidden until updateEditorVisibility shows it in editor mode.
  hide();
}

// Inserts the clipboard text at the caret, replacing any selection, after withoutControlChars has
// filtered it. Used by the context menu and by the Paste shortcut in editorKey.
void TExpressionEdit::pasteFiltered() {
  if (isReadOnly()) return;
  insert(withoutControlChars(QApplication::clipboard()->text()));
}

void TExpressionEdit::UpdateTextRect() {
  // Re-applying the caret position after the margins change lays the text out again around the
  // caret in the new width.
  setTextMargins(2, 2, 2, 0);
  setCursorPosition(cursorPosition());
}

void TExpressionEdit::ReloadFromField() {
  clear();
  setText(field_.Expression());
  // A MaxLength of 0 or less sets no limit of the field's own, so the line edit gets 32767,
  // QLineEdit's default.
  setMaxLength(field_.MaxLength() > 0 ? field_.MaxLength() : 32767);
}

void TExpressionEdit::keyPressEvent(QKeyEvent* e) {
  // editorKey sees each key first; only keys it returns false for get the ordinary line-edit
  // handling.
  if (!field_.editorKey(e)) QLineEdit::keyPressEvent(e);
}

void TExpressionEdit::mousePressEvent(QMouseEvent* e) {
  // A click soon after one on the field completes that double click here.
  if (e->button() == Qt::LeftButton && field_.lastFieldClick_.isValid() &&
      field_.lastFieldClick_.elapsed() < QApplication::styleHints()->mouseDoubleClickInterval()) {
    // Invalidated so that a third quick click does not count as another double click.
    field_.lastFieldClick_.invalidate();
    QLineEdit::mouseDoubleClickEvent(e);
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void TExpressionEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  // A double click inside the editor also reaches the field's dblClicked listeners.
  emit field_.dblClicked();
}

void TExpressionEdit::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  // The standard menu's Paste action, found by its object name, is rewired to pasteFiltered so
  // that menu pastes are filtered like the shortcut.
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, &TExpressionEdit::pasteFiltered);
  }
  menu->exec(e->globalPos());
  // The menu is built on each call and deleted once exec returns.
  delete menu;
}

void TExpressionEdit::focusInEvent(QFocusEvent* e) {
  // While the field is not in editor mode the editor must not hold focus, so focus is passed on to
  // the field.
  if (!field_.EditorMode()) {
    field_.setFocus(Qt::OtherFocusReason);
    return;
  }
  QLineEdit::focusInEvent(e);
}

// Alt opening a menu of the window takes the focus for a moment; the
// selection stays for the menu's Copy and Cut, as for a popup menu.
void TExpressionEdit::focusOutEvent(QFocusEvent* e) {
  if (e->reason() != Qt::MenuBarFocusReason) return QLineEdit::focusOutEvent(e);
  QFocusEvent asPopup(QEvent::FocusOut, Qt::PopupFocusReason);
  QLineEdit::focusOutEvent(&asPopup);
}

// ---------------------------------------------------------------------------
// TNValEditEx

TNValEditEx::TNValEditEx(QWidget* parent)
    : QWidget(parent), ownField_(std::make_unique<CalcField>()), field_(ownField_.get()) {
  init();
}

// Borrowed field: ownField_ stays empty, so the caller must keep the field alive longer than this
// widget, because the destructor still calls setView on it.
TNValEditEx::TNValEditEx(CalcField& field, QWidget* parent) : QWidget(parent), field_(&field) {
  init();
}

TNValEditEx::~TNValEditEx() {
  // The base destructor may still move the focus; this part must not hear it.
  disconnect(qApp, nullptr, this, nullptr);
  // Undoes the setView(this) done in init.
  field_->setView(nullptr);
}

void TNValEditEx::init() {
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers the whole rect: it fills the background outside editor mode, and in editor
  // mode the editor covers the interior. Qt therefore need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Keys arrive only through keyPressEvent, where printable text opens the editor.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  color_ = palette().color(QPalette::Base);
  expEditColor_ = color_;
  // Default size, matching the width sizeHint reports.
  resize(121, 20);
  field_->setView(this);
  connect(qApp, &QApplication::focusChanged, this, &TNValEditEx::onFocusChanged);
  applyAutoSize();
}

QString TNValEditEx::Expression() const { return formulaToQString(field_->Expression()); }

void TNValEditEx::setExpression(const QString& text) { field_->setExpression(formulaBytes(text)); }

QString TNValEditEx::ValueString() const { return QString::fromStdString(field_->ValueString()); }

void TNValEditEx::setReadOnly(bool on) {
  readOnly_ = on;
  if (editor_) editor_->setReadOnly(on);
  // CanShowEditor refuses while read-only, so the editor is hidden, but the field stays in editor
  // mode.
  if (on && EditorMode()) updateEditorVisibility();
}

void TNValEditEx::setColor(const QColor& c) {
  color_ = c;
  update();
}

void TNValEditEx::setExpEditColor(const QColor& c) {
  expEditColor_ = c;
  // Applied only as a style sheet on the editor; before the editor exists the colour is kept, and
  // enterEditorMode applies it on creation.
  if (editor_) editor_->setStyleSheet(QStringLiteral("background: %1;").arg(c.name()));
}

void TNValEditEx::setMinusColor(const QColor& c) {
  minusColor_ = c;
  update();
}

void TNValEditEx::setAlignment(Qt::Alignment a) {
  // Keeps only the horizontal bits; setLayout supplies the vertical ones, and paintEvent combines
  // both.
  alignment_ = a & Qt::AlignHorizontal_Mask;
  update();
}

void TNValEditEx::setLayout(Qt::Alignment a) {
  layout_ = a & Qt::AlignVertical_Mask;
  update();
}

void TNValEditEx::setCtl3D(bool on) {
  ctl3D_ = on;
  applyAutoSize();
  placeEditor();
  update();
}

void TNValEditEx::setAutoSize(bool on) {
  autoSize_ = on;
  applyAutoSize();
}

void TNValEditEx::applyAutoSize() {
  if (!autoSize_) {
    // Removes any fixed height set earlier.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    return;
  }
  // The height follows the font: a font 16 pixels high gives 24 with the 3-D border and 22 without
  // it.
  setFixedHeight(fontMetrics().height() + (ctl3D_ ? 8 : 6));
}

QSize TNValEditEx::sizeHint() const { return {121, height()}; }

// ----- editor mode ---------------------------------------------------------

bool TNValEditEx::CanShowEditor() const {
  // The editor is shown only in editor mode, when not read-only, and when the window's focus
  // widget is one that owns() accepts.
  if (readOnly_ || !EditorMode() || !editor_) return false;
  const QWidget* focus = window()->focusWidget();
  return owns(focus);
}

void TNValEditEx::showEditor() { enterEditorMode(false); }

void TNValEditEx::enterEditorMode(bool selectAll) {
  if (readOnly_) return;
  // The editor is created on first use, and its colour and textChanged connection are set once
  // here.
  if (!editor_) {
    editor_ = new TExpressionEdit(*this);
    setExpEditColor(expEditColor_);
    connect(editor_, &QLineEdit::textChanged, this, &TNValEditEx::editorTextChanged);
  }
  // The text is refreshed from the field each time; setEditorText keeps this from firing
  // editorTextChanged.
  setEditorText(field_->Expression());
  if (!EditorMode()) field_->setEditorMode(true);
  placeEditor();
  updateEditorVisibility();
  // True when a typed key opens the editor, so that key replaces the whole formula. False from F2,
  // F3 and a double click, which leave the caret at the end.
  if (selectAll)
    editor_->selectAll();
  else
    editor_->end(false);
  update();
}

void TNValEditEx::hideEditor() {
  if (!EditorMode()) return;
  field_->setEditorMode(false);
  updateEditorVisibility();
  // The expression left behind becomes the shared escape text that Esc returns to next time.
  CalcField::EscapeText() = field_->Expression();
  update();
}

void TNValEditEx::endEditorMode() { hideEditor(); }

void TNValEditEx::placeEditor() {
  if (!editor_) return;
  const int inset = ctl3D_ ? kBorder3D : kBorderFlat;
  // Places the editor just inside the border: 2 pixels in with the 3-D look, 1 pixel without.
  editor_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
  editor_->UpdateTextRect();
}

void TNValEditEx::updateEditorVisibility() {
  if (!editor_) return;
  // The window's focus widget rather than hasFocus(): right after a modal
  // dialog the window is not active yet, and the keys it gets back when it
  // is must reach the editor.
  const QWidget* focus = window()->focusWidget();
  if (CanShowEditor()) {
    const bool fieldHadFocus = focus == this;
    editor_->show();
    // Focus moves to the editor only if the box itself had it, so showing the editor does not pull
    // focus from elsewhere.
    if (fieldHadFocus) editor_->setFocus(Qt::OtherFocusReason);
  } else if (editor_->isVisible()) {
    const bool editorHadFocus = focus == editor_;
    editor_->hide();
    // Hands focus back to the box when the editor hid while focused, so keys go on reaching
    // keyPressEvent.
    if (editorHadFocus) setFocus(Qt::OtherFocusReason);
  }
}

void TNValEditEx::commit() {
  // Pushes the editor text into the field before the field commits; editor_ must already exist.
  field_->takeEditorText(formulaBytes(editor_->text()));
  field_->commit();
}

void TNValEditEx::editorTextChanged(const QString& text) {
  // Skips changes made by setEditorText, and any made outside editor mode.
  if (syncingEditor_ || !EditorMode()) return;
  std::string expression = formulaBytes(text);
  if (field_->OnExpEditChange) {
    const std::string before = expression;
    TSelection sel = editorSelection();
    field_->OnExpEditChange(*field_, expression, sel);
    // OnExpEditChange may rewrite the expression and the byte-offset selection; both are written
    // back only if the text changed.
    if (expression != before) {
      setEditorText(expression);
      setEditorSelection(sel);
    }
  }
  field_->takeEditorText(expression);
}

// ----- FieldEditorView -----------------------------------------------------

TSelection TNValEditEx::editorSelection() const {
  if (!editor_) return {};
  const QString text = editor_->text();
  int from = editor_->cursorPosition(), to = from;
  if (editor_->hasSelectedText()) {
    from = editor_->selectionStart();
    // The selection is taken as its start plus the selected length, so it always runs forward. For
    // "ab" with "b" selected, from is 1 and to is 2; with no selection both are the caret.
    to = from + static_cast<int>(editor_->selectedText().size());
  }
  return {byteOffset(text, from), byteOffset(text, to)};
}

std::string TNValEditEx::editorText() const {
  return editor_ ? formulaBytes(editor_->text()) : field_->Expression();
}

void TNValEditEx::setEditorText(const std::string& expression) {
  if (!editor_) return;
  const QString text = formulaToQString(expression);
  // Unchanged text is left alone, so QLineEdit::setText does not clear the selection and the undo
  // history.
  if (editor_->text() == text) return;
  syncingEditor_ = true;
  editor_->setText(text);
  syncingEditor_ = false;
}

void TNValEditEx::setEditorSelection(TSelection s) {
  if (!editor_) return;
  const QString text = editor_->text();
  // Turns the byte offsets back into character positions; equal ends set only the caret.
  const int from = charOffset(text, s.start), to = charOffset(text, s.end);
  if (from == to)
    editor_->setCursorPosition(from);
  else
    editor_->setSelection(from, to - from);
}

// A repaint is enough, because paintEvent reads ValueString and the sign from the field each time.
void TNValEditEx::displayChanged() { update(); }

// ----- keys ----------------------------------------------------------------

bool TNValEditEx::keyDownHandled(int& key, Qt::KeyboardModifiers mods) {
  // OnKeyDown may change key, and setting it to 0 swallows the key. Callers go on with the changed
  // key.
  if (OnKeyDown) OnKeyDown(*this, key, mods);
  return key == 0;
}

void TNValEditEx::moveFocus(bool next) {
  // Posted, so that the key that asked for it has been dealt with first.
  QMetaObject::invokeMethod(
      this, [this, next] { focusNextPrevChild(next); }, Qt::QueuedConnection);
}

void TNValEditEx::keyPressEvent(QKeyEvent* e) {
  // Keys are accepted by default; only the text-less keys below are ignored, so the parent gets
  // them.
  e->accept();
  int key = e->key();
  const Qt::KeyboardModifiers mods = e->modifiers();
  if (keyDownHandled(key, mods)) return;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (arrowNext_) moveFocus(key == Qt::Key_Down);
      return;
    case Qt::Key_Left:
    // Left and Right do nothing outside editor mode.
    case Qt::Key_Right: return;
    case Qt::Key_Delete:
    // Delete and Backspace clear the whole formula, not one character.
    case Qt::Key_Backspace: clearFormula(); return;
    case Qt::Key_F2: showEditor(); return;
    case Qt::Key_F3:
      if (readOnly_) return;
      // Loads the last formula, then opens the editor on it.
      field_->setExpression(CalcField::LastFormula());
      showEditor();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (enterNext_) moveFocus(true);
      return;
  }
  if (isCtrl(mods)) {
    if (key == Qt::Key_C) copyFormula();
    if (key == Qt::Key_V) pasteFormula();
    if (key == Qt::Key_X) cutFormula();
    return;
  }
  const QString text = e->text();
  // Control characters, DEL and keys with no text, such as a bare Shift, are ignored.
  if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) {
    e->ignore();
    return;
  }
  if (readOnly_) return;
  enterEditorMode(true);
  editor_->insert(text);
}

bool TNValEditEx::editorKey(QKeyEvent* e) {
  int key = e->key();
  const Qt::KeyboardModifiers mods = e->modifiers();
  e->accept();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      commit();
      if (enterNext_) moveFocus(true);
      return true;
    case Qt::Key_Escape:
      // Esc goes to OnKeyDown first; if the handler swallowed it or changed it, nothing else
      // happens.
      if (keyDownHandled(key, mods) || key != Qt::Key_Escape) return true;
      // With escUndo_, Esc undoes one edit step. Otherwise the saved escape text is put back and
      // committed.
      if (escUndo_) {
        editor_->undo();
        return true;
      }
      editor_->setText(formulaToQString(CalcField::EscapeText()));
      commit();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Without ArrowNext, Up and Down are swallowed here and never reach QLineEdit.
      if (!arrowNext_) return true;
      commit();
      moveFocus(key == Qt::Key_Down);
      return true;
    case Qt::Key_F3:
      if (!editor_->isReadOnly()) editor_->insert(formulaToQString(CalcField::LastFormula()));
      return true;
    case Qt::Key_F2:
      if (!keyDownHandled(key, mods)) editor_->end(false);
      return true;
    case Qt::Key_PageUp:
    // PageUp and PageDown only go to OnKeyDown and are always swallowed.
    case Qt::Key_PageDown: keyDownHandled(key, mods); return true;
    case Qt::Key_Insert:
      // A plain Insert is swallowed after OnKeyDown. With modifiers it falls through to the checks
      // below and to QLineEdit.
      if (mods == Qt::NoModifier) {
        keyDownHandled(key, mods);
        return true;
      }
      break;
  }
  // The cases above all return before this point, so no key is offered to OnKeyDown twice.
  if (keyDownHandled(key, mods)) return true;
  if (e->matches(QKeySequence::Paste)) {
    editor_->pasteFiltered();
    return true;
  }
  return false;
}

// ----- clipboard -----------------------------------------------------------

void TNValEditEx::copyFormula() { QApplication::clipboard()->setText(Expression()); }

void TNValEditEx::cutFormula() {
  // A read-only box neither copies nor clears on cut.
  if (readOnly_) return;
  copyFormula();
  clearFormula();
}

void TNValEditEx::clearFormula() {
  if (readOnly_) return;
  field_->setExpression(std::string());
}

void TNValEditEx::pasteFormula() {
  if (readOnly_) return;
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data && data->hasText())
    field_->setExpression(pastedFormula(formulaBytes(withoutControlChars(data->text()))));
  else
    field_->showValue(0);
  // The pasted result becomes the escape text, so Esc does not take the paste back.
  CalcField::EscapeText() = field_->Expression();
}

// ----- mouse and focus -----------------------------------------------------

void TNValEditEx::mousePressEvent(QMouseEvent* e) {
  // The editor covers everything but the border, so a click reaching the box itself ends editing.
  if (EditorMode()) endEditorMode();
  setFocus(Qt::MouseFocusReason);
  // If the focus did not arrive, the click goes no further.
  if (window()->focusWidget() != this) return;
  // A press on the editor within the double-click interval after this one is treated as its double
  // click.
  if (e->button() == Qt::LeftButton) lastFieldClick_.start();
  QWidget::mousePressEvent(e);
}

void TNValEditEx::mouseDoubleClickEvent(QMouseEvent* e) {
  // Right-button, read-only or already-editing double clicks are only reported. Otherwise the
  // editor opens with its caret at the clicked point, mapped into editor coordinates.
  if (e->button() != Qt::LeftButton || EditorMode() || readOnly_) {
    emit dblClicked();
    return;
  }
  enterEditorMode(false);
  if (editor_)
    editor_->setCursorPosition(
        editor_->cursorPositionAt(editor_->mapFrom(this, e->position().toPoint())));
}

void TNValEditEx::contextMenuEvent(QContextMenuEvent* e) {
  // The popup menu appears only outside editor mode; while editing, the editor shows its own menu.
  if (popupMenu_ && !EditorMode()) popupMenu_->exec(e->globalPos());
}

void TNValEditEx::onFocusChanged(QWidget* old, QWidget* now) {
  // Switching windows (a message box, another application) is not leaving,
  // nor is Alt opening the window's menus: the menu bar holds the focus
  // only while its menu is open, then hands it back.
  if (!now || now->window() != window() || qobject_cast<QMenuBar*>(now)) return;
  // focusInside_ makes entering and leaving fire once each, however focus moves between the box
  // and its editor.
  if (owns(now) && !focusInside_) {
    focusInside_ = true;
    CalcField::EscapeText() = field_->Expression();
    update();
    updateEditorVisibility();
    emit entered();
  } else if (!owns(now) && focusInside_) {
    focusInside_ = false;
    if (EditorMode()) {
      // Leaving from the editor commits its text; leaving from anywhere else inside only ends
      // editor mode.
      if (old == editor_)
        commit();
      else
        endEditorMode();
    }
    update();
    emit exited();
  }
}

// ----- drawing -------------------------------------------------------------

QRect TNValEditEx::textRect() const {
  const int extra = ctl3D_ ? 1 : 0;
  // Insets of 4 by 2 pixels, plus 1 on each side with the 3-D border. A 121x20 box gives a 111x14
  // text area with the border and 113x16 without.
  return rect().adjusted(4 + extra, 2 + extra, -4 - extra, -2 - extra);
}

void TNValEditEx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const QRect r = rect();
  // In editor mode the interior is left to the editor, and only the border is drawn.
  if (!EditorMode()) p.fillRect(r, color_);
  if (ctl3D_) {
    // Sunken: outer edge shadow above and left, highlight below and right;
    // inner edge dark shadow and light.
    auto edge = [&](QRect rc, const QColor& topLeft, const QColor& bottomRight) {
      p.setPen(topLeft);
      p.drawLine(rc.topLeft(), rc.topRight());
      p.drawLine(rc.topLeft(), rc.bottomLeft());
      p.setPen(bottomRight);
      p.drawLine(rc.bottomLeft(), rc.bottomRight());
      p.drawLine(rc.topRight(), rc.bottomRight());
    };
    edge(r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    edge(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
  } else {
    p.setPen(pal.color(QPalette::WindowText));
    // A one-pixel pen drawing the rect reaches one pixel further, so the rect is shrunk by one to
    // stay inside.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  if (EditorMode()) return;

  const QString text = ValueString();
  const QRect tr = textRect();
  const int flags = static_cast<int>(alignment_ | layout_) | Qt::TextSingleLine;
  p.setFont(font());
  // Disabled text is drawn engraved: a light copy one pixel down and right, under the dark one.
  if (!isEnabled()) {
    p.setPen(pal.color(QPalette::Light));
    p.drawText(tr.translated(1, 1), flags, text);
    p.setPen(pal.color(QPalette::Dark));
    p.drawText(tr, flags, text);
    return;
  }
  // The minus colour is used whenever the field reports that it shows a negative value.
  p.setPen(field_->showsNegative() ? minusColor_ : pal.color(QPalette::WindowText));
  p.drawText(tr, flags, text);
}

void TNValEditEx::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Keeps the editor inside the border after a resize.
  placeEditor();
}

void TNValEditEx::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    // A font change resizes the box when AutoSize is on, and the editor takes the same font.
    applyAutoSize();
    if (editor_) editor_->setFont(font());
  }
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(e);
}

bool TNValEditEx::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const std::string& hint = field_->Hint();
    if (hint.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromStdString(hint),
                         this);
    // Returning true even when the hint is empty keeps any default tooltip from showing.
    return true;
  }
  return QWidget::event(e);
}

}  // namespace vx
