/*
 * A QLineEdit laid on the grid's viewport edits the grid's current cell, and every user edit is
 * written straight back into that cell through editorTextChanged, so the cell follows the editor
 * as the user types. The grid calls startOn each time it shows the editor. keyPressEvent sends
 * navigation, Tab, Enter and, in always-show mode, edge keys back to the grid. Other keys first
 * pass raiseKeyDown, which may rewrite or swallow them, and then the AllowKeys filter.
 * Input-method commits also update the cell and report their reading through OnGetFurigana.
 */
#include "controls/grid/inplace_edit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "controls/grid/vrsl_grid_ex.h"

namespace vx {

TMyInplaceEdit::TMyInplaceEdit(TVrslGridEx* grid) : QLineEdit(grid->viewport()), grid_(grid) {
  setFrame(false);
  setFocusPolicy(Qt::ClickFocus);
  setTextMargins(2, 2, 0, 0);
  // A limitEdit of zero or less means no limit is set, and 32767 characters is used then.
  setMaxLength(grid->model().limitEdit > 0 ? grid->model().limitEdit : 32767);
  hide();
  // textEdited fires only for user edits and not for setText, so the setText in startOn does not
  // write back into the cell.
  connect(this, &QLineEdit::textEdited, grid_,
          [this](const QString& t) { grid_->editorTextChanged(t); });
}

void TMyInplaceEdit::Deselect() { deselect(); }

void TMyInplaceEdit::Hide() { grid_->hideEditor(); }

void TMyInplaceEdit::Move(const QRect& loc) {
  if (loc.isEmpty()) {
    hide();
    return;
  }
  setGeometry(loc);
}

void TMyInplaceEdit::startOn(int col, int row, const QString& text) {
  setText(text);
  saved_ = text;
  // The move hook runs only when the cell differs from the last one. currCol_ and currRow_ still
  // hold the old cell here, so the handler gets both the old and the new coordinates. With an
  // input mask the selection is cut to one character.
  if (col != currCol_ || row != currRow_) {
    // With no selection, selectionStart is -1, so the caret position serves as the start.
    int start = selectionStart() < 0 ? cursorPosition() : selectionStart();
    int length = selectedText().size();
    if (grid_->OnIEditMoveEvent) {
      grid_->OnIEditMoveEvent(this, currCol_, currRow_, col, row, start, length);
      setSelection(start, inputMask().isEmpty() ? length : 1);
    }
  }
  currCol_ = col;
  currRow_ = row;
}

bool TMyInplaceEdit::caretAtStart() const {
  const int start = selectionStart();
  // This is true when the caret is at 0 with nothing selected, or when the whole text is selected.
  return (start < 0 && cursorPosition() == 0) ||
         (start == 0 && selectedText().size() == text().size());
}

bool TMyInplaceEdit::caretAtEnd() const {
  const int start = selectionStart();
  return (start < 0 && cursorPosition() == text().size()) ||
         (start == 0 && selectedText().size() == text().size());
}

bool TMyInplaceEdit::passesFilter(const QString& typed) const {
  for (const QChar ch : typed) {
    // Space and control characters are never filtered. Any other character is refused on a
    // read-only grid, or when it is missing from a non-empty AllowKeys.
    if (ch.unicode() <= ' ') continue;
    if (!grid_->canEditModify()) return false;
    if (!AllowKeys.isEmpty() && !AllowKeys.contains(ch)) return false;
  }
  return true;
}

void TMyInplaceEdit::keyPressEvent(QKeyEvent* e) {
  const auto mods = e->modifiers();
  // With goAlwaysShowEditor, Left/Home and Right/End leave the editor for the grid once the caret
  // is at that edge or Ctrl is held.
  const bool ctrl = mods & Qt::ControlModifier,
             always = grid_->model().hasOption(grid::goAlwaysShowEditor);
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: grid_->gridKeyDown(e); return;
    case Qt::Key_Escape: {
      // raiseKeyDown takes the key by reference. If a handler replaces or clears Esc, the restore
      // below is skipped.
      int key = Qt::Key_Escape;
      grid_->raiseKeyDown(key, mods);
      // The text saved by startOn is put back and written to the cell explicitly, because setText
      // does not emit textEdited.
      if (key == Qt::Key_Escape) {
        setText(saved_);
        grid_->editorTextChanged(saved_);
      }
      return;
    }
    case Qt::Key_Insert:
      if (mods == Qt::NoModifier) {
        grid_->gridKeyDown(e);
        return;
      }
      // On a read-only grid, Shift+Insert, the paste shortcut, is dropped.
      if (mods == Qt::ShiftModifier && !grid_->canEditModify()) return;
      break;
    case Qt::Key_Left:
    case Qt::Key_Home:
      if (always && (ctrl || caretAtStart())) {
        grid_->gridKeyDown(e);
        return;
      }
      break;
    case Qt::Key_Right:
    case Qt::Key_End:
      if (always && (ctrl || caretAtEnd())) {
        grid_->gridKeyDown(e);
        return;
      }
      break;
    case Qt::Key_F2: {
      int key = Qt::Key_F2;
      grid_->raiseKeyDown(key, mods);
      if (key == Qt::Key_F2) {
        deselect();
        // F2 clears the selection and puts the caret at the end of the text.
        end(false);
      }
      return;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Tab without Alt goes to the grid for cell navigation. Alt+Tab falls through to the normal
      // path.
      if (!(mods & Qt::AltModifier)) {
        grid_->gridKeyDown(e);
        return;
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter: grid_->enterPressed(mods & Qt::ShiftModifier); return;
    default: break;
  }
  const bool editing = grid_->canEditModify();
  // On a read-only grid, Delete, Backspace, paste and cut are dropped before they can reach
  // QLineEdit.
  if (e->key() == Qt::Key_Delete && !editing) return;
  if (!editing && (e->key() == Qt::Key_Backspace || e->matches(QKeySequence::Paste) ||
                   e->matches(QKeySequence::Cut)))
    return;
  int key = e->key();
  grid_->raiseKeyDown(key, mods);
  // A key cleared to 0 by a handler is consumed.
  if (key == 0) return;
  if (!passesFilter(e->text())) {
    // Only a read-only grid beeps. A character that AllowKeys rejects on an editable grid is
    // dropped silently.
    if (!grid_->canEditModify() || AllowKeys.isEmpty()) QApplication::beep();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

// Key releases go to the grid widget, while wheel and double-click go to its viewport, so the
// grid's own scrolling and mouse handling apply over the editor.
void TMyInplaceEdit::keyReleaseEvent(QKeyEvent* e) { QCoreApplication::sendEvent(grid_, e); }

void TMyInplaceEdit::wheelEvent(QWheelEvent* e) {
  QCoreApplication::sendEvent(grid_->viewport(), e);
}

void TMyInplaceEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  QCoreApplication::sendEvent(grid_->viewport(), e);
}

void TMyInplaceEdit::inputMethodEvent(QInputMethodEvent* e) {
  // On a read-only grid, an empty input method event is passed in place of the commit, which
  // clears the composition without inserting the text.
  if (!grid_->canEditModify() && !e->commitString().isEmpty()) {
    QInputMethodEvent cancel;
    QLineEdit::inputMethodEvent(&cancel);
    return;
  }
  // The commit string is taken before the base call, and the last non-empty composition is kept as
  // the reading.
  if (!e->preeditString().isEmpty()) reading_ = e->preeditString();
  const QString committed = e->commitString();
  QLineEdit::inputMethodEvent(e);
  if (!committed.isEmpty()) {
    grid_->editorTextChanged(text());
    // When no composition text was seen, the committed text stands in as its own reading.
    if (grid_->OnGetFurigana)
      grid_->OnGetFurigana(reading_.isEmpty() ? committed : reading_, committed, text());
    reading_.clear();
  }
}

void TMyInplaceEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // This notifies only when focus went back to the grid itself.
  if (QApplication::focusWidget() == grid_ && grid_->OnEditorModeChanged)
    grid_->OnEditorModeChanged();
}

}  // namespace vx
