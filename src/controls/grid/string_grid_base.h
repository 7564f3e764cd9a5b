// TStringGridBase: the string grid as a widget, custom painted over the
// widget-free StringGridCore. It scrolls by whole rows and columns, paints
// each visible cell through DrawCell (with a Canvas for owner drawing),
// selects with mouse and keys, moves rows and columns by dragging their
// fixed headers, sizes them on the header borders, and shows an in-place
// editor over the current cell.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QRect>
#include <functional>
#include <memory>

#include "controls/color/color_names.h"
#include "controls/grid/string_grid_core.h"

namespace vx {

class TMyInplaceEdit;

enum class TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

struct TGridDrawState {
  bool selected = false;
  bool focused = false;
  bool fixed = false;
};

class TStringGridBase : public QAbstractScrollArea {
  Q_OBJECT
 public:
  TStringGridBase(std::unique_ptr<grid::StringGridCore> core, QWidget* parent);
  ~TStringGridBase() override;

  grid::StringGridCore& core() { return *core_; }
  const grid::StringGridCore& core() const { return *core_; }

  int Col() const { return core_->col(); }
  int Row() const { return core_->row(); }
  void setCol(int c) { core_->setCol(c); }
  void setRow(int r) { core_->setRow(r); }
  int LeftCol() const { return core_->leftCol(); }
  int TopRow() const { return core_->topRow(); }
  void setLeftCol(int c) { core_->setLeftCol(c); }
  void setTopRow(int r) { core_->setTopRow(r); }
  QRect CellRect(int c, int r) const;
  grid::GridCoord MouseToCell(int x, int y) const { return core_->mouseToCell(x, y); }
  bool EditorMode() const;
  void setEditorMode(bool on);
  // The painter of the cell being drawn (OnDrawCell, owner drawing); null
  // outside painting.
  QPainter* Canvas() const { return canvas_; }
  TGridState GridState() const { return state_; }
  TMyInplaceEdit* InplaceEditor() const { return editor_; }
  void FocusCell(int c, int r, bool moveAnchor) { core_->focusCell(c, r, moveAnchor); }
  bool DefaultDrawing = true;
  virtual QColor Color() const;
  virtual QColor FixedColor() const;

  // OnDrawCell: raised after the standard painting of a cell.
  std::function<void(int c, int r, const QRect& rect, TGridDrawState state)> OnDrawCell;
  // OnKeyDown / OnKeyPress: may change or clear (0) the key.
  std::function<void(int& key, Qt::KeyboardModifiers mods)> OnKeyDown;
  std::function<void(QChar& key)> OnKeyPress;

  // Keys the editor hands back to the grid.
  virtual void gridKeyDown(QKeyEvent* e);
  void raiseKeyDown(int& key, Qt::KeyboardModifiers mods) {
    if (OnKeyDown) OnKeyDown(key, mods);
  }
  void showEditor();
  void hideEditor();
  // The editor's text went into the cell under it.
  void editorTextChanged(const QString& text);
  virtual bool canEditModify() const;

 protected:
  // Paints one cell; the default is the base grid's standard cell.
  virtual void DrawCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState state);
  void defaultDrawCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState state);
  virtual bool canDragRow(int origin) const;
  virtual bool canDropRow(int origin, int target) const;
  virtual bool canDropColumn(int origin, int target) const;
  virtual void topRowScrolled(int /*oldTop*/) {}
  virtual void leftColScrolled(int /*oldLeft*/) {}
  virtual TMyInplaceEdit* createEditor() = 0;
  virtual void editorModeChanged() {}
  // Starts the editor with the text typed (the typed text replaces the cell).
  void startEditorWith(const QString& typed);
  // Fits the editor over the current cell, or hides it when not visible.
  void placeEditor();
  void syncScrollBars();
  // A hidden grid gets its resize event only when shown; scripts measure
  // and scroll hidden grids too, so the size is brought in on demand.
  void ensureLaidOut() const;
  QColor systemColor(TColor c, const QColor& fallback = Qt::transparent) const;

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

  TMyInplaceEdit* editor_ = nullptr;

 private:
  void coreChanged(bool layout);
  void moveCurrent(int dc, int dr, bool extend);
  void paintLines(QPainter& p, int c, int r, const QRect& rect);
  int sizingEdge(const QPoint& pos, bool columns) const;
  // Starts sizing the column (row) whose header border is under pos.
  bool startSizing(const QPoint& pos, bool columns);

  std::unique_ptr<grid::StringGridCore> core_;
  QPainter* canvas_ = nullptr;
  TGridState state_ = TGridState::gsNormal;
  int dragOrigin_ = -1;
  int sizingStart_ = 0, sizingSize_ = 0;
  bool syncing_ = false;
};

}  // namespace vx
