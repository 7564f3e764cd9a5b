/*
 * Exposes the grid control to scripts as TStringGrid and its subclass TVrslGridEx, along with the
 * in-place editor class, a few records and enumerations, and GradientFillCanvas. Each script grid
 * is a GridObject holding the grid pointer and a canvas whose surface borrows the grid's painter
 * through a guarded pointer. Almost every routine first resolves the grid through gridOf, which
 * raises EAccessViolation once the grid pointer is null, and then calls either the widget or its
 * model. Registration order matters: types come before the signatures that name them, and
 * TStringGrid comes before TVrslGridEx inherits from it.
 */
#include "script/grid/grid_unit.h"

#include <QPainter>

#include "controls/gradient_fill.h"
#include "controls/grid/comma_text.h"
#include "controls/grid/inplace_edit.h"
#include "script/graphics/geometry.h"
#include "script/objects/checked_cast.h"
#include "script/objects/host_errors.h"

namespace vx::script {

namespace {

// A grid's canvas draws with the painter of the grid's paint, and only then.
class GridSurface : public CanvasSurface {
 public:
  explicit GridSurface(TVrslGridEx* grid) : grid_(grid) {}
  // QPointer becomes null when the widget is destroyed. A canvas kept past its grid then finds no
  // painter, and its draw raises EInvalidOperation.
  QPainter* activePainter() override { return grid_ ? grid_->Canvas() : nullptr; }
  // Once the grid is gone, system colours fall back to the application palette.
  QPalette palette() const override { return grid_ ? grid_->palette() : CanvasSurface::palette(); }

 private:
  QPointer<TVrslGridEx> grid_;
};

}  // namespace

// The surface keeps its own guarded pointer to the same grid, independent of the grid field
// checked by gridOf.
GridObject::GridObject(TVrslGridEx* g)
    : grid(g), canvas(std::make_unique<ScriptCanvas>(std::make_unique<GridSurface>(g))) {}

namespace {

using pascal::Call;
using pascal::ClassBuilder;
using pascal::ScriptException;
using pascal::ScriptValue;

TVrslGridEx& gridOf(Call& k) {
  TVrslGridEx* grid = hostSelf<GridObject>(k).grid;
  // Every grid routine below passes through here, so a script holding a grid whose pointer is null
  // gets a script error rather than a host call on null.
  if (!grid) throw ScriptException(kObjectGoneMessage, "EAccessViolation");
  return *grid;
}

grid::GridModel& modelOf(Call& k) { return gridOf(k).model(); }

// The editor is nil until it was first shown, as Grid.IEditor says.
TMyInplaceEdit& editorOf(Call& k) {
  TMyInplaceEdit* editor = gridOf(k).InplaceEditor();
  // Raised as a nil-object access, which matches IEditor returning nil in the same state.
  if (!editor) throw ScriptException(kNilObjectMessage, "EAccessViolation");
  return *editor;
}

// Every index, count and size argument is narrowed from the script's 64-bit ordinal to int here.
int arg(Call& k, int i) { return static_cast<int>(k.ordinal(i)); }

// An integer property of the grid's model.
void intProperty(ClassBuilder& b, const char* name, int (grid::GridModel::*get)() const,
                 void (grid::GridModel::*set)(int)) {
  // A null setter makes the property read-only; in that case the write side is an empty
  // NativeRoutine.
  b.property(
      name, "Integer", set == nullptr,
      hostRoutine([get](Call& k) { k.returnOrdinal((modelOf(k).*get)()); }),
      set ? hostRoutine([set](Call& k) { (modelOf(k).*set)(arg(k, 0)); }) : pascal::NativeRoutine{});
}

void registerTypes(pascal::Engine& e) {
  e.addType("TGridCoord", "record X, Y: Integer; end");
  e.addType("TGradientDirection", "(gdHorizontal, gdVertical)");
  e.addType("TGridState",
            "(gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving)");
  e.addType("TAllowKeys", "set of Char");
  e.addType("TColorsRec",
            "record FColorEvenRow, FColorOddRow, FColorSelected, FColorSelectedText, FColorActive, "
            "FColorTotalRow, FColorTotalRowFont, FColorGrandRow, FColorFixedBorder: Integer; end");
  e.addFunction(
      "procedure GradientFillCanvas(ACanvas: TCanvas; AStartColor, AEndColor: Integer; ARect: "
      "TRect; "
      "Direction: TGradientDirection);",
      [](Call& k) {
        ScriptCanvas& canvas = checkedHost<ScriptCanvas>(k.object(0));
        // Colours go through the canvas, so system colours follow the grid's palette. A direction
        // ordinal of 0 is horizontal, and any other ordinal is vertical.
        const QColor start = canvas.color(arg(k, 1)), end = canvas.color(arg(k, 2));
        const QRect rect = rectOf(k.value(3));
        const auto direction =
            k.ordinal(4) ? TGradientDirection::gdVertical : TGradientDirection::gdHorizontal;
        // The fill runs inside draw. On a grid canvas outside painting it raises
        // EInvalidOperation; on a bitmap canvas with a zero side it draws nothing.
        canvas.draw([&](QPainter& p) { GradientFillCanvas(p, start, end, rect, direction); });
      });
}

void registerEditor(pascal::Engine& e) {
  // The editor is reached through the grid (Grid.IEditor, nil until the
  // editor was first shown), so its script object is the grid's own handle.
  auto& b = e.addClass("TMyInplaceEdit", "TPersistent");
  // Each editor routine fetches the editor anew through the grid, so a script that kept IEditor
  // always reaches the grid's current editor, or fails if there is none.
  b.method("procedure Deselect;", hostRoutine([](Call& k) { editorOf(k).Deselect(); }));
  b.method("procedure Hide;", hostRoutine([](Call& k) { editorOf(k).Hide(); }));
  b.method("procedure Invalidate;", hostRoutine([](Call& k) { editorOf(k).Invalidate(); }));
  b.method("procedure Move(const Loc: TRect);",
           hostRoutine([](Call& k) { editorOf(k).Move(rectOf(k.value(0))); }));
  b.method("function PosEqual(const Rect: TRect): Boolean;",
           hostRoutine([](Call& k) { k.returnOrdinal(editorOf(k).PosEqual(rectOf(k.value(0)))); }));
  b.method("procedure SetFocus;", hostRoutine([](Call& k) { editorOf(k).SetFocus(); }));
  b.method("procedure UpdateLoc(const Loc: TRect);",
           hostRoutine([](Call& k) { editorOf(k).UpdateLoc(rectOf(k.value(0))); }));
  b.property("Visible", "Boolean", true,
             hostRoutine([](Call& k) { k.returnOrdinal(editorOf(k).Visible()); }));
  b.property("CurrCol", "Integer", true,
             hostRoutine([](Call& k) { k.returnOrdinal(editorOf(k).CurrCol()); }));
  b.property("CurrRow", "Integer", true,
             hostRoutine([](Call& k) { k.returnOrdinal(editorOf(k).CurrRow()); }));
  b.property("AllowKeys", "TAllowKeys", false, hostRoutine([](Call& k) {
               ScriptValue v;
               // Each character's Latin-1 code becomes one set member. Example: AllowKeys "09"
               // gives members 48 and 57.
               for (const QChar ch : editorOf(k).AllowKeys.toLatin1())
                 v.set.set(static_cast<unsigned char>(ch.unicode()));
               k.returnValue(v);
             }),
             hostRoutine([](Call& k) {
               const ScriptValue v = k.value(0);
               QString keys;
               // All 256 possible members are tested and the string is rebuilt in ascending code
               // order, so the original order of AllowKeys is not kept.
               for (int c = 0; c < 256; ++c)
                 if (v.set.test(c)) keys += QChar::fromLatin1(static_cast<char>(c));
               editorOf(k).AllowKeys = keys;
             }));
}

void registerStringGrid(pascal::Engine& e) {
  auto& b = e.addClass("TStringGrid", "TPersistent");
  b.property("Cells[ACol, ARow: Integer]", "String", false,
             hostRoutine([](Call& k) { k.returnString(modelOf(k).cell(arg(k, 0), arg(k, 1))); }),
             hostRoutine([](Call& k) { modelOf(k).setCell(arg(k, 0), arg(k, 1), k.string(2)); }));
  // Attached objects are plain numbers to scripts (subtotal rows use them
  // so); a number never passes for an object pointer.
  b.property("Objects[ACol, ARow: Integer]", "Integer", false,
             hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).object(arg(k, 0), arg(k, 1))); }),
             hostRoutine([](Call& k) { modelOf(k).setObject(arg(k, 0), arg(k, 1), k.ordinal(2)); }));
  // Rows and Cols move a whole row or column as one comma-text string. Reads join the model's
  // texts, and writes split the script's string before handing the pieces to the model.
  b.property(
      "Rows[Index: Integer]", "String", false,
      hostRoutine([](Call& k) { k.returnString(grid::joinCommaText(modelOf(k).rowTexts(arg(k, 0)))); }),
      hostRoutine(
          [](Call& k) { modelOf(k).setRowTexts(arg(k, 0), grid::splitCommaText(k.string(1))); }));
  b.property(
      "Cols[Index: Integer]", "String", false,
      hostRoutine([](Call& k) { k.returnString(grid::joinCommaText(modelOf(k).colTexts(arg(k, 0)))); }),
      hostRoutine(
          [](Call& k) { modelOf(k).setColTexts(arg(k, 0), grid::splitCommaText(k.string(1))); }));
  intProperty(b, "ColCount", &grid::GridModel::colCount, &grid::GridModel::setColCount);
  intProperty(b, "RowCount", &grid::GridModel::rowCount, &grid::GridModel::setRowCount);
  intProperty(b, "FixedCols", &grid::GridModel::fixedCols, &grid::GridModel::setFixedCols);
  intProperty(b, "FixedRows", &grid::GridModel::fixedRows, &grid::GridModel::setFixedRows);
  intProperty(b, "Col", &grid::GridModel::col, &grid::GridModel::setCol);
  intProperty(b, "Row", &grid::GridModel::row, &grid::GridModel::setRow);
  intProperty(b, "LeftCol", &grid::GridModel::leftCol, &grid::GridModel::setLeftCol);
  intProperty(b, "TopRow", &grid::GridModel::topRow, &grid::GridModel::setTopRow);
  intProperty(b, "DefaultRowHeight", &grid::GridModel::defaultRowHeight,
              &grid::GridModel::setDefaultRowHeight);
  intProperty(b, "DefaultColWidth", &grid::GridModel::defaultColWidth,
              &grid::GridModel::setDefaultColWidth);
  // Widths and heights go straight to the model by index; both the index and the value are
  // narrowed by arg.
  b.property("ColWidths[Index: Integer]", "Integer", false,
             hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).colWidth(arg(k, 0))); }),
             hostRoutine([](Call& k) { modelOf(k).setColWidth(arg(k, 0), arg(k, 1)); }));
  b.property("RowHeights[Index: Integer]", "Integer", false,
             hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).rowHeight(arg(k, 0))); }),
             hostRoutine([](Call& k) { modelOf(k).setRowHeight(arg(k, 0), arg(k, 1)); }));
  b.property("EditorMode", "Boolean", false,
             hostRoutine([](Call& k) { k.returnOrdinal(gridOf(k).EditorMode()); }),
             hostRoutine([](Call& k) { gridOf(k).setEditorMode(k.boolean(0)); }));
  b.method("function CellRect(ACol, ARow: Integer): TRect;", hostRoutine([](Call& k) {
             k.returnValue(rectValue(gridOf(k).CellRect(arg(k, 0), arg(k, 1))));
           }));
  // The TGridCoord result is built as an ordered item list, X then Y, matching the field order of
  // the record declared in registerTypes.
  b.method("function MouseToCell(X, Y: Integer): TGridCoord;", hostRoutine([](Call& k) {
             const grid::GridCoord at = gridOf(k).MouseToCell(arg(k, 0), arg(k, 1));
             k.returnValue(ScriptValue::ofItems(
                 {ScriptValue::ofOrdinal(at.col), ScriptValue::ofOrdinal(at.row)}));
           }));
  // Canvas skips gridOf, so it still returns the GridObject-owned canvas after the grid is gone;
  // drawing on it then raises through the surface.
  b.property("Canvas", "TCanvas", true, [](Call& k) {
    k.returnObject(hostSelf<GridObject>(k).canvas.get());
  });
}

void registerRowOperations(ClassBuilder& b) {
  // Most row operations act on the model; ClearFld, SortGrid and the file methods go through the
  // widget instead.
  b.method("procedure ClearFld;", hostRoutine([](Call& k) { gridOf(k).ClearFld(); }));
  b.method("procedure DoRenum(Renum, Digits: Integer);",
           hostRoutine([](Call& k) { modelOf(k).doRenum(arg(k, 0), arg(k, 1)); }));
  // The model's Boolean results reach the script as ordinals.
  b.method("function InsertRow(ARow, Renum: Integer): Boolean;",
           hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).insertRow(arg(k, 0), arg(k, 1))); }));
  b.method(
      "function DeleteRow(ARow, Renum: Integer; Count, StopReDraw: Boolean): Boolean;",
      hostRoutine([](Call& k) {
        // Count and StopReDraw are read as Booleans and passed to the model in declared order,
        // after the row and renumber arguments.
        k.returnOrdinal(modelOf(k).deleteRow(arg(k, 0), arg(k, 1), k.boolean(2), k.boolean(3)));
      }));
  b.method("function MoveRow(ARow1, ARow2, Renum: Integer): Boolean;", hostRoutine([](Call& k) {
             k.returnOrdinal(modelOf(k).moveRowTo(arg(k, 0), arg(k, 1), arg(k, 2)));
           }));
  b.method("function SwapRow(ARow1, ARow2: Integer): Boolean;",
           hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).swapRow(arg(k, 0), arg(k, 1))); }));
  b.method("procedure SortGrid(ACol: Integer; desc: Boolean; Seq: Integer);",
           hostRoutine([](Call& k) { gridOf(k).SortGrid(arg(k, 0), k.boolean(1), arg(k, 2)); }));
  b.method("function IsEmptyRow(ARow: Integer): Boolean;",
           hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).isEmptyRow(arg(k, 0))); }));
  b.method("function IsEmptyCol(ACol: Integer): Boolean;",
           hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).isEmptyCol(arg(k, 0))); }));
  // Each call goes straight to the model; this binding keeps no count of its own for nested
  // BeginUpdate and EndUpdate.
  b.method("procedure BeginUpdate;", hostRoutine([](Call& k) { modelOf(k).beginUpdate(); }));
  b.method("procedure EndUpdate;", hostRoutine([](Call& k) { modelOf(k).endUpdate(); }));
  b.method("procedure ColAndRow(ACol, ARow: Integer);",
           hostRoutine([](Call& k) { modelOf(k).colAndRow(arg(k, 0), arg(k, 1)); }));
  b.method("procedure FocusCell(ACol, ARow: Integer; MoveAnchor: Boolean);",
           hostRoutine([](Call& k) { gridOf(k).FocusCell(arg(k, 0), arg(k, 1), k.boolean(2)); }));
  b.method("procedure SaveToFile(FileName: String);",
           hostRoutine([](Call& k) { gridOf(k).SaveToFile(k.string(0)); }));
  b.method("procedure LoadFromFile(FileName: String; size: Boolean);",
           hostRoutine([](Call& k) { gridOf(k).LoadFromFile(k.string(0), k.boolean(1)); }));
}

void registerDisplay(ClassBuilder& b) {
  // DisplayRefresh is accepted and does nothing; it does not even check that the grid still
  // exists.
  b.method("procedure DisplayRefresh;", [](Call&) {});
  b.method("procedure SetRowColor(no: Integer; color: Integer);", hostRoutine([](Call& k) {
             // The colour is stored as given and is not resolved against any palette here.
             modelOf(k).setRowColor(arg(k, 0), static_cast<TColor>(k.ordinal(1)));
           }));
  b.method("procedure SetWESpace(pixel: Integer);",
           hostRoutine([](Call& k) { modelOf(k).setDisplayBorderW(arg(k, 0)); }));
  // The style set as bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
  b.method("procedure SetTotalFontStyle(fnt: Integer);", hostRoutine([](Call& k) {
             // Example: SetTotalFontStyle(5) gives bold and underline; bits from 16 upward are
             // dropped, so 17 is bold only.
             modelOf(k).totalFontStyle = grid::FontStyles(k.ordinal(0) & 0xF);
           }));
  b.method("procedure LastColWidth;", hostRoutine([](Call& k) { gridOf(k).LastColWidth(); }));
  b.method("function GetCellMerge: Integer;",
           hostRoutine([](Call& k) { k.returnOrdinal(modelOf(k).mergedCols()); }));
  b.method("procedure SetCellMerge(ACol: Integer);",
           hostRoutine([](Call& k) { modelOf(k).setCellMerge(arg(k, 0)); }));
  // MergedCols is the property form of GetCellMerge and SetCellMerge and uses the same two model
  // calls.
  intProperty(b, "MergedCols", &grid::GridModel::mergedCols, &grid::GridModel::setCellMerge);
  b.method("procedure SetIEAlignment(Align: Integer);",
           hostRoutine([](Call& k) { gridOf(k).SetIEAlignment(arg(k, 0)); }));
  b.method("procedure ColSizing(Columns: String; plus: Integer);",
           hostRoutine([](Call& k) { gridOf(k).ColSizing(k.string(0), arg(k, 1)); }));
  b.method("procedure SetColsAttr;", hostRoutine([](Call& k) { modelOf(k).setColsAttr(); }));
  b.method("function GetColTypeChar(ACol: Integer): String;",
           hostRoutine([](Call& k) { k.returnString(modelOf(k).getColTypeChar(arg(k, 0))); }));
  b.property("ColDataType[Index: Integer]", "Char", false, hostRoutine([](Call& k) {
               // Char properties cross as byte codes. The char is read as unsigned, so codes above
               // 127 stay positive, and a written ordinal is narrowed back to char.
               k.returnOrdinal(static_cast<unsigned char>(modelOf(k).colDataType(arg(k, 0))));
             }),
             hostRoutine([](Call& k) {
               modelOf(k).setColDataType(arg(k, 0), static_cast<char>(k.ordinal(1)));
             }));
  b.property("ColAlignment[Index: Integer]", "Char", false, hostRoutine([](Call& k) {
               k.returnOrdinal(static_cast<unsigned char>(modelOf(k).colAlignment(arg(k, 0))));
             }),
             hostRoutine([](Call& k) {
               modelOf(k).setColAlignment(arg(k, 0), static_cast<char>(k.ordinal(1)));
             }));
  b.property("ColDataFormat[Index: Integer]", "String", false,
             hostRoutine([](Call& k) { k.returnString(modelOf(k).colDataFormat(arg(k, 0))); }),
             hostRoutine([](Call& k) { modelOf(k).setColDataFormat(arg(k, 0), k.string(1)); }));
}

void registerNavigation(ClassBuilder& b) {
  b.method("procedure SelectNextCol;", hostRoutine([](Call& k) { modelOf(k).selectNextCol(); }));
  b.method("procedure SelectPrevCol;", hostRoutine([](Call& k) { modelOf(k).selectPrevCol(); }));
  b.method("function CanSelectCell(ACol, ARow: Integer): Boolean;", hostRoutine([](Call& k) {
             k.returnOrdinal(modelOf(k).canSelectCell(arg(k, 0), arg(k, 1)));
           }));
  b.property("IEditor", "TMyInplaceEdit", true, hostRoutine([](Call& k) {
               // Once the widget has an editor, IEditor returns the grid's own script object typed
               // as TMyInplaceEdit; otherwise it returns nil.
               k.returnObject(gridOf(k).InplaceEditor() ? k.self() : nullptr);
             }));
  b.property("GridState", "TGridState", true,
             hostRoutine([](Call& k) { k.returnOrdinal(static_cast<int>(gridOf(k).GridState())); }));
}

}  // namespace

void registerGridUnit(pascal::Engine& engine) {
  // Types come first so that the signatures below can name TGridCoord, TAllowKeys and
  // TGradientDirection; TStringGrid must exist before TVrslGridEx names it as its parent.
  registerTypes(engine);
  registerEditor(engine);
  registerStringGrid(engine);
  auto& b = engine.addClass("TVrslGridEx", "TStringGrid");
  registerRowOperations(b);
  registerDisplay(b);
  registerNavigation(b);
}

}  // namespace vx::script
