/*
 * Paints the cells of a grid::GridModel and turns the widget's keys, mouse and input-method events
 * into model calls. The constructor gives the model two callbacks: one measures text with the
 * widget's font and one suspends viewport updates. DrawCell picks a painter from the cell's fixed
 * state and its column's type letter: row header, fixed cell, check box, merged cell or typed
 * cell. The merged and typed painters both draw text through drawTypedLine. applyLook copies the
 * model's font and scroll-bar settings onto the widget and refreshLook copies the widget's state
 * back; the load and save calls use them to keep the two in step. The in-place editor made by
 * createEditor gets the alignment and active colour stored in the model.
 */
#include "controls/grid/vrsl_grid_ex.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include "controls/gradient_fill.h"
#include "controls/grid/cell_format.h"
#include "controls/grid/cp932_words.h"
#include "controls/grid/grid_text_file.h"
#include "controls/grid/inplace_edit.h"
#include "controls/grid/qt_text.h"
#include "rtl/substrings.h"

namespace vx {

using namespace grid;

namespace {

// Any value other than Center or Right, including unknown ones, maps to left alignment.
Qt::Alignment toQt(CellAlign a) {
  switch (a) {
    case CellAlign::Center: return Qt::AlignHCenter;
    case CellAlign::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

// Only these six type letters get typed painting; a non-fixed cell of any other column goes to
// defaultDrawCell.
bool isTypedColumn(char t) {
  return t == 'C' || t == 'N' || t == 'D' || t == 'T' || t == 'K' || t == 'k';
}

// Splits a multi-line cell at ';' into exactly n lines.
std::vector<std::string> cellLines(const std::string& text, int n) {
  // Pieces split at ';' are only ever padded, never dropped: "a;b" with n = 3 gives "a", "b", "",
  // and text without ';' gives one piece. Extra pieces beyond n stay in the vector, and
  // drawTypedCell reads only the first n.
  std::vector<std::string> lines;
  std::size_t p = 0;
  for (;;) {
    const std::size_t e = text.find(';', p);
    lines.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
    if (e == std::string::npos) break;
    p = e + 1;
  }
  lines.resize(std::max<std::size_t>(lines.size(), n));
  return lines;
}

}  // namespace

// The base class owns the GridModel built here, and model_ is a non-owning typed view of it. The
// static_cast holds because the object passed up is a GridModel. measureText reads fontMetrics()
// on each call, so widths follow the font that applyLook sets.
TVrslGridEx::TVrslGridEx(QWidget* parent) : TStringGridBase(std::make_unique<GridModel>(), parent) {
  model_ = static_cast<GridModel*>(&core());
  model_->measureText = [this](std::string_view t) {
    return fontMetrics().horizontalAdvance(toQString(t));
  };
  model_->onUpdateSuspended = [this](bool suspended) { viewport()->setUpdatesEnabled(!suspended); };
  applyLook();
}

// --- look -------------------------------------------------------------------

QColor TVrslGridEx::Color() const {
  // A stored colour goes through systemColor, with the palette's Base as fallback; FixedColor
  // falls back to Button.
  return systemColor(model_->look.color, palette().color(QPalette::Base));
}
QColor TVrslGridEx::FixedColor() const {
  return systemColor(model_->look.fixedColor, palette().color(QPalette::Button));
}
QColor TVrslGridEx::displayColor(int no) const { return systemColor(model_->displayColor(no)); }

// Only the viewport is repainted; fonts and scroll bars are untouched.
void TVrslGridEx::setColor(TColor c) {
  model_->look.color = c;
  viewport()->update();
}

void TVrslGridEx::setFixedColor(TColor c) {
  model_->look.fixedColor = c;
  viewport()->update();
}

// The size is clamped to at least 1 so that a zero or negative stored size still yields a usable
// point size.
void TVrslGridEx::applyLook() {
  const GridLook& k = model_->look;
  QFont f(toQString(k.fontName));
  f.setPointSize(std::max(1, k.fontSize));
  f.setBold(k.fontStyle.test(fsBold));
  f.setItalic(k.fontStyle.test(fsItalic));
  f.setUnderline(k.fontStyle.test(fsUnderline));
  f.setStrikeOut(k.fontStyle.test(fsStrikeOut));
  setFont(f);
  static const Qt::ScrollBarPolicy on = Qt::ScrollBarAsNeeded, off = Qt::ScrollBarAlwaysOff;
  // Both turns on both bars, Horizontal or Vertical turns on one, and any other value turns both
  // off.
  setHorizontalScrollBarPolicy(
      k.scrollBars == ScrollBars::Both || k.scrollBars == ScrollBars::Horizontal ? on : off);
  setVerticalScrollBarPolicy(
      k.scrollBars == ScrollBars::Both || k.scrollBars == ScrollBars::Vertical ? on : off);
}

// Captures geometry, font, tooltip and object name into the model's look so a saved file describes
// the widget as it is now. The name is kept unless the object has one.
void TVrslGridEx::refreshLook() {
  GridLook& k = model_->look;
  k.left = x();
  k.top = y();
  k.width = width();
  k.height = height();
  k.fontName = fromQString(font().family());
  k.fontSize = font().pointSize();
  // Stored as a negative pixel size, the same sign convention as fontHeight().
  k.fontHeight = -QFontInfo(font()).pixelSize();
  k.fontStyle = FontStyles();
  k.fontStyle.set(fsBold, font().bold()).set(fsItalic, font().italic());
  k.fontStyle.set(fsUnderline, font().underline()).set(fsStrikeOut, font().strikeOut());
  k.hint = fromQString(toolTip());
  if (!objectName().isEmpty()) k.name = fromQString(objectName());
}

// Negative on purpose: drawFixedCell computes top + (fontHeight + height) / 2. For a 20 px row and
// a 12 px font that is top + 4, which centres the text.
int TVrslGridEx::fontHeight() const { return -QFontInfo(font()).pixelSize(); }

void TVrslGridEx::resizeEvent(QResizeEvent* e) {
  TStringGridBase::resizeEvent(e);
  // After a resize, the last column is recomputed only when the model's column adjust is on.
  if (model_->displayColumnAdjust()) model_->lastColWidth();
}

// --- painting -----------------------------------------------------------------

void TVrslGridEx::DrawCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) {
  // Cells of untyped columns, or all cells while DefaultDrawing is off, keep the base drawing.
  const char type = model_->colDataType(c);
  if (!DefaultDrawing || (!st.fixed && !isTypedColumn(type))) {
    defaultDrawCell(p, c, r, rect, st);
    return;
  }
  // Hidden rows (height 0 or less) paint nothing at all.
  if (model_->rowHeight(r) <= 0) return;
  if (st.fixed) {
    // Column 0 below the fixed rows is the row header; every other fixed cell is a fixed cell.
    if (c == 0 && r >= model_->fixedRows())
      drawRowHeader(p, r, rect);
    else
      drawFixedCell(p, c, r, rect, st);
    return;
  }
  if (type == 'K' || type == 'k') {
    drawCheckBox(p, c, r, rect, st);
    // Of the painters, only the check-box branch calls OnDrawCell.
    if (OnDrawCell) OnDrawCell(c, r, rect, st);
  } else if (model_->isMergedColumn(c) && !model_->isGrandTotal(r)) {
    drawMergedCell(p, c, r, rect, st);
  } else {
    drawTypedCell(p, c, r, rect, st);
  }
  // In row-select mode the frame spans the selected columns from max(selection left, LeftCol)
  // rightward. If that union is empty, it falls back to the full viewport width. Its top and
  // bottom are pinned to this row's rect.
  if (st.selected && hasFocus()) {
    QRect frame = rect;
    if (model_->hasOption(goRowSelect)) {
      const GridRect s = model_->selection();
      frame = CellRect(std::max(s.left, LeftCol()), r).united(CellRect(s.right, r));
      if (frame.isEmpty())
        frame = QRect(rect.left(), rect.top(), viewport()->width(), rect.height());
      frame.setTop(rect.top());
      frame.setBottom(rect.bottom());
    }
    drawActiveFrame(p, frame);
  }
}

void TVrslGridEx::fillFixed(QPainter& p, const QRect& rect) {
  if (model_->gradientFillFixedCell)
    GradientFillCanvas(p, systemColor(model_->fixedGradStartColor),
                       systemColor(model_->fixedGradEndColor), rect,
                       TGradientDirection::gdVertical);
  else
    p.fillRect(rect, FixedColor());
}

// A cursor marker draws a filled triangle pointing right: 6 px wide and 12 px tall, centred, and
// lifted 1 px by the height − 2.
void TVrslGridEx::drawRowHeader(QPainter& p, int r, const QRect& rect) {
  fillFixed(p, rect);
  const std::string& text = model_->cell(0, r);
  if (hasCursorMarker(text)) {
    const int cx = (rect.left() + rect.left() + rect.width()) / 2;
    const int cy = (rect.top() + rect.top() + rect.height() - 2) / 2;
    const QPoint tri[3] = {{cx + 3, cy}, {cx - 3, cy - 6}, {cx - 3, cy + 6}};
    p.setPen(palette().color(QPalette::Text));
    p.setBrush(palette().color(QPalette::Text));
    p.drawPolygon(tri, 3);
    p.setBrush(Qt::NoBrush);
  } else if (!model_->hideColZero) {
    std::string shown = rtl::trim(text);
    QFont f = font();
    // A leading '-' blanks the header. Text containing kGoukei is replaced by kKei one point
    // smaller. Text containing kKei keeps only the byte at index 2, three points smaller.
    if (!shown.empty() && shown[0] == '-') {
      shown.clear();
    } else if (contains(shown, kGoukei)) {
      shown = kKei;
      f.setPointSize(std::max(1, f.pointSize() - 1));
    } else if (contains(shown, kKei)) {
      shown = shown.size() > 2 ? shown.substr(2, 1) : "";
      f.setPointSize(std::max(1, f.pointSize() - 3));
    }
    p.setFont(f);
    p.setPen(palette().color(QPalette::Text));
    // Vertically centred from the pixel size: a 20 px row with 12 px text starts at top + 4.
    const int top = rect.top() + (rect.height() - std::abs(QFontInfo(f).pixelSize())) / 2;
    p.drawText(QRect(rect.left() + 1, top, rect.width() - 2, rect.bottom() - top + 1),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, toQString(shown));
  }
  // Without goFixedVertLine, two 1 px lines are drawn at the right edge to stand in for the grid
  // line.
  if (!model_->hasOption(goFixedVertLine)) {
    p.fillRect(QRect(rect.right() - 1, rect.top(), 1, rect.height()), Qt::gray);
    p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), QColor(64, 64, 64));
  }
  qDrawShadeRect(&p, rect, palette(), false, 1);
}

// A leading '^', '>' or '<' chooses centre, right or left alignment and is removed from the shown
// text. A leading '-' leaves the whole cell to defaultDrawCell.
void TVrslGridEx::drawFixedCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) {
  std::string text = model_->cell(c, r);
  Qt::Alignment align = Qt::AlignLeft;
  if (!text.empty()) {
    switch (text[0]) {
      case '^':
        align = Qt::AlignHCenter;
        text = rtl::trim(text.substr(1));
        break;
      case '>':
        align = Qt::AlignRight;
        text.erase(0, 1);
        break;
      case '<': text.erase(0, 1); break;
      case '-': defaultDrawCell(p, c, r, rect, st); return;
      default: break;
    }
  }
  // DefaultDrawing is switched off only for the base paint, so the base does its plain drawing.
  // The handler then gets a prepared brush and pen, and can clear defaultDraw to skip the fill and
  // text below.
  if (OnDrawFixedCell) {
    DefaultDrawing = false;
    defaultDrawCell(p, c, r, rect, st);
    DefaultDrawing = true;
    p.setBrush(FixedColor());
    p.setPen(palette().color(QPalette::Text));
    bool defaultDraw = true;
    OnDrawFixedCell(c, r, rect, st, p, text, defaultDraw);
    if (!defaultDraw) return;
  }
  fillFixed(p, rect);
  const int bw = model_->displayBorderW();
  const int top = rect.top() + (fontHeight() + rect.height()) / 2;
  p.setPen(palette().color(QPalette::Text));
  p.drawText(QRect(rect.left() + bw + 1, top, rect.width() - 2 * bw - 2, rect.bottom() - top + 1),
             align | Qt::AlignTop | Qt::TextSingleLine, toQString(text));
  // On the last fixed row, columns with a fixed border get a 2 px bar along the bottom.
  if (r == model_->fixedRows() - 1 && model_->hasFixedBorder(c)) {
    const QColor bar = displayColor(kColorFixedBorder);
    p.fillRect(QRect(rect.left() + 1, rect.bottom() - 2, rect.width() - 3, 2), bar);
  }
}

// Parity comes from the number in column 0, so row 0 and rows without a number count as even.
// Cells the model will not select use the non-selectable colours.
QColor TVrslGridEx::rowColor(int c, int r) const {
  const bool odd = rowNumber(model_->cell(0, r)) % 2 != 0;
  if (!model_->canSelectCell(c, r))
    return systemColor(odd ? model_->nonSelColorOdd : model_->nonSelColorEven);
  return displayColor(odd ? kColorOddRow : kColorEvenRow);
}

// The selected colour applies only when one is set (not clNone). Rows numbered 0 get the plain
// Base colour.
void TVrslGridEx::drawCheckBox(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) {
  QColor bg;
  if (st.selected && model_->displayColor(kColorSelected) != clNone)
    bg = displayColor(kColorSelected);
  else if (rowNumber(model_->cell(0, r)) == 0)
    bg = palette().color(QPalette::Base);
  else
    bg = displayColor(rowNumber(model_->cell(0, r)) % 2 ? kColorOddRow : kColorEvenRow);
  p.fillRect(rect, bg);
  const int bw = model_->displayBorderW();
  // For a 20×20 cell with a 1 px border, the box is 20 − 6 = 14 px. The centred case uses the
  // column width, not the rect width.
  const int size = std::min(rect.width(), rect.height()) - (2 * bw + 4);
  const char align = model_->colAlignment(c);
  const int x = align == '<'   ? rect.left() + bw
                : align == '>' ? rect.left() + rect.width() - size - bw
                               : rect.left() + (model_->colWidth(c) - size) / 2;
  const int y = rect.top() + 3;
  QStyleOptionButton box;
  box.rect = QRect(x + bw, y + bw, size - bw, size - bw);
  // Any non-empty cell text shows as checked.
  box.state =
      QStyle::State_Enabled | (model_->cell(c, r).empty() ? QStyle::State_Off : QStyle::State_On);
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
}

// With two or more lines, each band is defaultRowHeight tall, except the first, which covers the
// whole rect so its fill reaches the full row before later bands paint over it. For example, with
// n = 2, h = 18 and a 36 px row, band 0 spans 36 px and band 1 starts at top + 18.
void TVrslGridEx::drawTypedCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) {
  const int n = model_->displayLinesPerRow();
  if (n < 2) {
    drawTypedLine(p, c, r, rect, model_->cell(c, r), 0, st, true);
    return;
  }
  const int h = model_->defaultRowHeight();
  const auto lines = cellLines(model_->cell(c, r), n);
  for (int i = 0; i < n; ++i) {
    const QRect band(rect.left(), rect.top() + i * h, rect.width(), i == 0 ? rect.height() : h);
    drawTypedLine(p, c, r, band, lines[i], i, st, true);
  }
}

void TVrslGridEx::drawTypedLine(QPainter& p, int c, int r, const QRect& band,
                                const std::string& text, int line, TGridDrawState st, bool fill) {
  // Text starts from the widget font stripped of all styles; only total rows get the model's total
  // style.
  QFont f = font();
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  const int labels = model_->subtotalLabelCount(r);
  const bool grand = model_->isGrandTotal(r);
  QColor bg, fg = palette().color(QPalette::Text);
  auto totalStyle = [&] {
    f.setBold(model_->totalFontStyle.test(fsBold));
    f.setItalic(model_->totalFontStyle.test(fsItalic));
    f.setUnderline(model_->totalFontStyle.test(fsUnderline));
    f.setStrikeOut(model_->totalFontStyle.test(fsStrikeOut));
  };
  // Colour precedence: selection (when a selected colour is set), subtotal rows, grand total,
  // ordinary rows. Merged columns get no fill.
  if (st.selected && model_->displayColor(kColorSelected) != clNone) {
    bg = displayColor(kColorSelected);
    fg = displayColor(kColorSelectedText);
  } else if (labels != 0) {
    totalStyle();
    // Label columns of a subtotal row are left unfilled. With fixedCols 1 and 2 labels, columns
    // 1–2 keep what is under them, and columns from 3 on get total colours.
    if (c >= model_->fixedCols() + labels) {
      fg = displayColor(kColorTotalRowFont);
      bg = displayColor(kColorTotalRow);
    } else {
      fill = false;
    }
  } else if (grand) {
    totalStyle();
    bg = displayColor(kColorGrandRow);
  } else if (!model_->isMergedColumn(c)) {
    bg = rowColor(c, r);
  } else {
    fill = false;
  }
  // Second and later lines of a multi-line cell always use the plain Base and Text colours.
  if (line > 0) {
    bg = palette().color(QPalette::Base);
    fg = palette().color(QPalette::Text);
    fill = true;
  }
  p.setFont(f);
  QBrush brush(bg);
  if (OnBeforeFillCellRect) OnBeforeFillCellRect(c, r, band, p, brush);
  // The first OnDrawCellColor call gets a throwaway copy of the raw text, so only its painter
  // changes last. The second call below may rewrite the formatted text that is drawn.
  if (OnDrawCellColor) {
    std::string scratch = text;
    OnDrawCellColor(c, r, band, st, p, scratch);
  }
  if (fill) p.fillRect(band, brush);
  // Rows 3 px or shorter get their fill but no text.
  if (model_->rowHeight(r) <= 3) return;
  CellText shown = typedCellText(model_->colDataType(c), model_->colAlignment(c),
                                 model_->colDataFormat(c), text, labels != 0);
  if (OnDrawCellColor) OnDrawCellColor(c, r, band, st, p, shown.text);
  const int inset = (f.bold() ? 1 : 2) + model_->displayBorderW();
  // Centred on defaultRowHeight rather than the band's height, so a tall first band still puts its
  // text in the first line's slot.
  const int top = band.top() + (model_->defaultRowHeight() + fontHeight()) / 2;
  p.setPen(fg);
  p.drawText(QRect(band.left() + inset, top, band.width() - 2 * inset, band.bottom() - top + 1),
             toQt(shown.align) | Qt::AlignTop | Qt::TextSingleLine, toQString(shown.text));
  // Grand-total rows get a dotted line at the band's right edge, alternating black and Base by
  // pixel row.
  if (grand) {
    const int x = band.left() + band.width();
    for (int y = band.top() + 1; y <= band.bottom(); ++y) {
      p.setPen(y % 2 ? Qt::black : palette().color(QPalette::Base));
      p.drawPoint(x, y);
    }
  }
}

// A cell equal to the one above, and not on the top row, grows upward by the grid line width + 1
// to cover the line between them. It also grows downward when the next row is visible, not hidden
// and equal too. This makes a run of equal values read as one block.
void TVrslGridEx::drawMergedCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) {
  const bool like = model_->likeRowAbove(c, r) && r != TopRow();
  const int grow = model_->gridLineWidth() + 1;
  QRect area = rect;
  if (like) area.setTop(area.top() - grow);
  if (r + 1 < model_->rowCount() && r + 1 <= model_->lastVisibleRow() &&
      model_->rowHeight(r + 1) > 0 && model_->likeRowAbove(c, r + 1))
    area.setBottom(area.bottom() + grow);
  p.setClipRect(area);
  const int labels = model_->subtotalLabelCount(r);
  // This starts one column further left than drawTypedLine's total fill, so the last label column
  // is coloured too.
  const bool totalFill = labels != 0 && c >= model_->fixedCols() + labels - 1;
  p.fillRect(area, totalFill ? displayColor(kColorTotalRow) : Color());
  // Only the first cell of a run draws text. Its own fill happens only when selected, since the
  // area is already filled.
  if (!like) drawTypedLine(p, c, r, rect, model_->cell(c, r), 0, st, st.selected);
}

void TVrslGridEx::drawActiveFrame(QPainter& p, const QRect& rect) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Qt::gray);
  // Each rect is shrunk by one on the right and bottom because drawRect with a 1 px pen covers one
  // pixel past its size.
  p.drawRect(rect.adjusted(0, 0, -1, -1));
  p.setPen(displayColor(kColorActive));
  p.drawRect(rect.adjusted(2, 2, -3, -3));
  p.drawRect(rect.adjusted(1, 1, -2, -2));
}

// --- operations ------------------------------------------------------------------

void TVrslGridEx::ClearFld() {
  hideEditor();
  model_->clearFld();
}

void TVrslGridEx::SortGrid(int c, bool desc, int seq) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  model_->sortGrid(c, desc, seq);
  QApplication::restoreOverrideCursor();
}

void TVrslGridEx::SaveToFile(const std::string& fileName) {
  // The look is refreshed first so the file records the current geometry and font.
  refreshLook();
  saveGridFile(*model_, fileName);
}

void TVrslGridEx::LoadFromFile(const std::string& fileName, bool size) {
  hideEditor();
  try {
    loadGridFile(*model_, fileName, size);
  } catch (...) {
    applyLook();
    throw;
  }
  applyLook();
  if (size) resize(model_->look.width, model_->look.height);
}

void TVrslGridEx::SetIEAlignment(int align) {
  // Stored even when there is no editor; 1 means centre, 2 means right, anything else left.
  model_->ieAlignment = align;
  if (editor_)
    editor_->setAlignment(align == 1   ? Qt::AlignHCenter
                          : align == 2 ? Qt::AlignRight
                                       : Qt::AlignLeft);
}

void TVrslGridEx::setColorEditorActive(TColor c) {
  model_->colorEditorActive = c;
  if (editor_) {
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Base, systemColor(c));
    editor_->setPalette(pal);
  }
}

QString TVrslGridEx::selectionText() const {
  const GridRect s = model_->selection();
  // A single-cell selection copies the current cell. A block copies rows joined by newlines and
  // cells by tabs; a 2×2 block gives "a\tb\nc\td".
  if (s.left == s.right && s.top == s.bottom) return toQString(model_->cell(Col(), Row()));
  QStringList lines;
  for (int r = s.top; r <= s.bottom; ++r) {
    QStringList cells;
    for (int c = s.left; c <= s.right; ++c) cells << toQString(model_->cell(c, r));
    lines << cells.join('\t');
  }
  return lines.join('\n');
}

bool TVrslGridEx::canEditModify() const {
  return model_->hasOption(goEditing) && model_->canSelectCell(Col(), Row());
}

// --- editor ----------------------------------------------------------------------

TMyInplaceEdit* TVrslGridEx::createEditor() {
  auto* e = new TMyInplaceEdit(this);
  SetIEAlignment(model_->ieAlignment);
  editor_ = e;
  // Called after editor_ points at the new editor so its Base colour gets the active colour.
  setColorEditorActive(model_->colorEditorActive);
  return e;
}

void TVrslGridEx::editorModeChanged() {
  // On leaving edit mode, the editor's maxLength becomes the model's limitEdit; QLineEdit's
  // default of 32767 is recorded as 0.
  if (!EditorMode() && editor_) {
    // An unfinished composition must not land in the next cell.
    QInputMethodEvent cancel;
    QCoreApplication::sendEvent(editor_, &cancel);
    model_->limitEdit = editor_->maxLength() == 32767 ? 0 : editor_->maxLength();
  }
  if (OnEditorModeChanged) OnEditorModeChanged();
}

// --- keys and mouse ----------------------------------------------------------------

void TVrslGridEx::enterPressed(bool shift) {
  model_->scrollIntoView(Col(), Row());
  if (!model_->hasOption(goAlwaysShowEditor) && EditorMode()) hideEditor();
  // With enterNextCell, Shift+Enter moves to the previous column and Enter to the next.
  if (model_->enterNextCell) {
    if (shift)
      model_->selectPrevCol();
    else
      model_->selectNextCol();
  }
}

void TVrslGridEx::gridKeyDown(QKeyEvent* e) {
  const int before = Col();
  TStringGridBase::gridKeyDown(e);
  // The model's moves apply only when the base handling left the column unchanged outside edit
  // mode. Left stops at the first non-fixed column and Right at the last column.
  if (Col() == before && !EditorMode()) {
    switch (e->key()) {
      case Qt::Key_End: model_->selectEndCol(); break;
      case Qt::Key_Home: model_->selectHomeCol(); break;
      case Qt::Key_Left:
        if (Col() > model_->fixedCols()) model_->selectPrevCol();
        break;
      case Qt::Key_Right:
        if (Col() < model_->colCount() - 1) model_->selectNextCol();
        break;
      default: break;
    }
  }
  // In row-select mode the whole viewport repaints so the row frame follows the cursor.
  if (model_->hasOption(goRowSelect)) viewport()->update();
}

void TVrslGridEx::keyPressEvent(QKeyEvent* e) {
  // Enter is handled fully here; the base class never sees it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    enterPressed(e->modifiers() & Qt::ShiftModifier);
    return;
  }
  if (e->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(selectionText());
    return;
  }
  // A printable key scrolls the cell into view before the base class handles it.
  if (!e->text().isEmpty() && e->text()[0].isPrint()) model_->scrollIntoView(Col(), Row());
  TStringGridBase::keyPressEvent(e);
}

void TVrslGridEx::mouseDoubleClickEvent(QMouseEvent* e) {
  // The base double-click handler is not called; an off-grid click gives a negative column and is
  // ignored.
  if (EditorMode()) return;
  const QPoint pos = e->position().toPoint();
  const GridCoord at = MouseToCell(pos.x(), pos.y());
  if (at.col >= 0 && model_->canSelectCell(at.col, at.row) && model_->hasOption(goEditing))
    showEditor();
}

void TVrslGridEx::mousePressEvent(QMouseEvent* e) {
  TStringGridBase::mousePressEvent(e);
  if (model_->hasOption(goRowSelect) && GridState() != TGridState::gsRowMoving &&
      GridState() != TGridState::gsColMoving)
    viewport()->update();
}

void TVrslGridEx::inputMethodEvent(QInputMethodEvent* e) {
  const bool composing = !e->preeditString().isEmpty() || !e->commitString().isEmpty();
  // Composition opens the editor and selects its text, so the composed characters replace the
  // cell's content. If no editor opened, the base class gets the event.
  if (composing && !EditorMode() && model_->hasOption(goEditing)) {
    showEditor();
    if (EditorMode()) editor_->selectAll();
  }
  if (EditorMode()) {
    QCoreApplication::sendEvent(editor_, e);
    return;
  }
  TStringGridBase::inputMethodEvent(e);
}

}  // namespace vx
