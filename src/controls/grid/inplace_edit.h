// TMyInplaceEdit: the grid's in-place cell editor. Besides editing the cell
// under it, it restores the cell on Esc, keeps a text alignment and a
// background colour, filters keys (AllowKeys), reports moving to another
// cell, and hands navigation keys back to the grid.
#pragma once

#include <QLineEdit>
#include <QRect>
#include <QString>

namespace vx {

class TVrslGridEx;

class TMyInplaceEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TMyInplaceEdit(TVrslGridEx* grid);

  // The script-visible members.
  void Deselect();
  void Hide();
  void Invalidate() { update(); }
  void Move(const QRect& loc);
  bool PosEqual(const QRect& rect) const { return geometry() == rect; }
  void SetFocus() { setFocus(Qt::OtherFocusReason); }
  void UpdateLoc(const QRect& loc) { Move(loc); }
  bool Visible() const { return isVisible(); }
  int CurrCol() const { return currCol_; }
  int CurrRow() const { return currRow_; }
  // Characters above space that may be typed; empty lets every one through.
  QString AllowKeys;

  // Loads the current cell when the grid shows the editor: remembers the
  // text for Esc and reports a move to another cell.
  void startOn(int col, int row, const QString& text);
  const QString& savedText() const { return saved_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool caretAtStart() const;
  bool caretAtEnd() const;
  bool passesFilter(const QString& typed) const;

  TVrslGridEx* grid_;
  int currCol_ = 0, currRow_ = 0;
  QString saved_;
  // The last composition text before a commit: the reading the input
  // method showed before it converted (Qt reports no separate reading).
  QString reading_;
};

}  // namespace vx
