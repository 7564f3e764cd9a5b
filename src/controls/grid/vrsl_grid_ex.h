// TVrslGridEx: the spreadsheet-like grid of the script window's Grid page
// and of the function-list popups. Typed columns are painted from the
// model's display language (numbers, dates, times, check boxes), rows are
// coloured by the number in column 0, subtotal and grand-total rows stand
// out, repeated values in the first columns merge, and fixed cells may be
// painted with a gradient. Data and rules live in grid::GridModel; this
// class paints them and turns keys, mouse and input-method events into
// model calls.
#pragma once

#include <QBrush>
#include <functional>
#include <string>

#include "controls/grid/grid_model.h"
#include "controls/grid/string_grid_base.h"

namespace vx {

class TVrslGridEx : public TStringGridBase {
  Q_OBJECT
 public:
  explicit TVrslGridEx(QWidget* parent = nullptr);

  grid::GridModel& model() { return *model_; }
  const grid::GridModel& model() const { return *model_; }

  QColor Color() const override;
  QColor FixedColor() const override;
  void setColor(TColor c);
  void setFixedColor(TColor c);
  QColor displayColor(int no) const;

  // --- operations that also touch the window --------------------------------
  void ClearFld();
  void SortGrid(int c, bool desc, int seq);
  void SaveToFile(const std::string& fileName);
  void LoadFromFile(const std::string& fileName, bool size);
  void SetIEAlignment(int align);
  void LastColWidth() {
    ensureLaidOut();
    model_->lastColWidth();
  }
  void setColorEditorActive(TColor c);
  void setDisplayCursor(bool on) { model_->setDisplayCursor(on); }
  void ColSizing(const std::string& columns, int plus) { model_->colSizing(columns, plus); }
  // Ctrl+C: the current cell's text, or a selected block as tab-separated
  // lines.
  QString selectionText() const;

  // --- events -----------------------------------------------------------------
  std::function<void(int c, int r, const QRect& rect, TGridDrawState st, QPainter& canvas,
                     std::string& text)>
      OnDrawCellColor;
  std::function<void(int c, int r, const QRect& rect, QPainter& canvas, QBrush& brush)>
      OnBeforeFillCellRect;
  std::function<void(int c, int r, const QRect& rect, TGridDrawState st, QPainter& canvas,
                     std::string& text, bool& defaultDraw)>
      OnDrawFixedCell;
  std::function<void()> OnEditorModeChanged;
  std::function<void(TMyInplaceEdit* edit, int oldCol, int oldRow, int newCol, int newRow,
                     int& slStart, int& slLength)>
      OnIEditMoveEvent;
  std::function<void(const QString& furigana, const QString& kanji, const QString& text)>
      OnGetFurigana;

  // Enter, from the grid or its editor.
  void enterPressed(bool shift);
  void gridKeyDown(QKeyEvent* e) override;
  // What the editor's keys may do to the cell (goEditing).
  bool canEditModify() const override;

 protected:
  void DrawCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) override;
  bool canDragRow(int origin) const override { return model_->canDragRow(origin); }
  bool canDropRow(int origin, int target) const override {
    return TStringGridBase::canDropRow(origin, target) && model_->canDropRow(origin, target);
  }
  bool canDropColumn(int origin, int target) const override {
    return TStringGridBase::canDropColumn(origin, target) && model_->canDropColumn(origin, target);
  }
  void topRowScrolled(int oldTop) override { model_->snapTopRow(TopRow() > oldTop); }
  TMyInplaceEdit* createEditor() override;
  void editorModeChanged() override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void drawRowHeader(QPainter& p, int r, const QRect& rect);
  void drawFixedCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st);
  void drawCheckBox(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st);
  void drawTypedCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st);
  void drawTypedLine(QPainter& p, int c, int r, const QRect& band, const std::string& text,
                     int line, TGridDrawState st, bool fill);
  void drawMergedCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st);
  void drawActiveFrame(QPainter& p, const QRect& rect);
  void fillFixed(QPainter& p, const QRect& rect);
  QColor rowColor(int c, int r) const;
  int fontHeight() const;
  void applyLook();
  void refreshLook();

  grid::GridModel* model_;
};

}  // namespace vx
