/*
 * Builds the pmGrid context menu over the grid and sends right-click popups and Ctrl+Z, X, C and V
 * presses to the same QActions. Before each popup or key action, updateItems recomputes every
 * item's enabled state, and a key acts only if its item comes out enabled. Undo reads the undo
 * text kept by the GridPageEditing object passed in, which this menu holds by reference. The
 * clipboard items convert between the grid's std::string cells and QString through grid::toQString
 * and grid::fromQString.
 */
#include "script/window/grid_page_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "controls/grid/qt_text.h"
#include "controls/grid/vrsl_grid_ex.h"
#include "script/window/grid_page_editing.h"

namespace vx::script {

namespace {

// Fitting a column leaves this many pixels beside its widest text.
constexpr int kFitMargin = 2;

// True for an empty string or one made only of spaces, tabs, CR and LF. For example "  \t" is
// blank but " a" is not, and a blank cell enables neither Cut nor Copy.
bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

GridPageMenu::GridPageMenu(TVrslGridEx& grid, const GridPageEditing& editing)
    : QObject(&grid), grid_(grid), editing_(editing), menu_(new QMenu(&grid)) {
  menu_->setObjectName(QStringLiteral("pmGrid"));
  undo_ = addItem("CtrlZ", QStringLiteral("元に戻す(&U)"), QStringLiteral("Ctrl+Z"),
                  &GridPageMenu::undo);
  cut_ = addItem("CtrlX", QStringLiteral("切り取り(&T)"), QStringLiteral("Ctrl+X"),
                 &GridPageMenu::cut);
  copy_ =
      addItem("CtrlC", QStringLiteral("コピー(&C)"), QStringLiteral("Ctrl+C"), &GridPageMenu::copy);
  paste_ = addItem("CtrlV", QStringLiteral("貼り付け(&P)"), QStringLiteral("Ctrl+V"),
                   &GridPageMenu::paste);
  menu_->addSeparator();
  addItem("pmgFit", QStringLiteral("列幅自動調整(&F)"), QString(), &GridPageMenu::fitColumn);

  grid_.setContextMenuPolicy(Qt::CustomContextMenu);
  // popUp compares the requested point with the current cell's rect and maps it to the screen
  // through the viewport.
  connect(&grid_, &QWidget::customContextMenuRequested, this, &GridPageMenu::popUp);
  grid_.OnKeyDown = [this](int& key, Qt::KeyboardModifiers mods) { onKey(key, mods); };
}

QAction* GridPageMenu::addItem(const char* name, const QString& caption, const QString& shortcut,
                               void (GridPageMenu::*act)()) {
  QAction* a = menu_->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  // Shown beside the item; the keys themselves arrive through onKey.
  if (!shortcut.isEmpty()) a->setText(caption + QLatin1Char('\t') + shortcut);
  connect(a, &QAction::triggered, this, act);
  return a;
}

bool GridPageMenu::servesCell() const {
  const grid::GridModel& m = grid_.model();
  // Header cells are excluded. With one fixed column and one fixed row, the current cell (0, 3)
  // does not serve, but (1, 3) does.
  return grid_.hasFocus() && !grid_.EditorMode() && grid_.Col() >= m.fixedCols() &&
         grid_.Row() >= m.fixedRows();
}

std::string GridPageMenu::currentText() const {
  return grid_.model().cell(grid_.Col(), grid_.Row());
}

void GridPageMenu::setCurrentText(const std::string& text) {
  grid_.model().setCell(grid_.Col(), grid_.Row(), text);
}

void GridPageMenu::updateItems() {
  const bool serves = servesCell();
  // Every item is enabled or disabled as a group first. Fit column depends on servesCell alone,
  // while the four edit items are narrowed further below.
  for (QAction* a : menu_->actions()) a->setEnabled(serves);
  if (!serves) return;
  // An empty undo text leaves Undo disabled, so Undo never empties a cell.
  undo_->setEnabled(!editing_.undoText().empty());
  cut_->setEnabled(!blank(currentText()));
  copy_->setEnabled(!blank(currentText()));
  paste_->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

void GridPageMenu::undo() { setCurrentText(editing_.undoText()); }

void GridPageMenu::cut() {
  // The text is copied before the cell is emptied; the other order would put an empty string on
  // the clipboard.
  copy();
  setCurrentText({});
}

void GridPageMenu::copy() { QGuiApplication::clipboard()->setText(grid::toQString(currentText())); }

void GridPageMenu::paste() {
  setCurrentText(grid::fromQString(QGuiApplication::clipboard()->text()));
}

// The column goes over as its decimal string, for example column 3 as "3", with a 2-pixel margin.
void GridPageMenu::fitColumn() { grid_.ColSizing(std::to_string(grid_.Col()), kFitMargin); }

// At the mouse when it is over the current cell, else at that cell's centre.
void GridPageMenu::popUp(const QPoint& at) {
  // No menu at all while the grid lacks focus or a cell is being edited.
  if (!grid_.hasFocus() || grid_.EditorMode()) return;
  updateItems();
  const QRect cell = grid_.CellRect(grid_.Col(), grid_.Row());
  // A right-click at (40, 12) inside a current cell spanning (0, 0) to (63, 17) opens there. A
  // right-click elsewhere opens at the cell's centre, (31, 8).
  const QPoint where = cell.contains(at) ? at : cell.center();
  menu_->popup(grid_.viewport()->mapToGlobal(where));
}

void GridPageMenu::onKey(int& key, Qt::KeyboardModifiers mods) {
  // Only Ctrl chords made outside the cell editor are taken; every other key is passed on
  // untouched.
  if (!(mods & Qt::ControlModifier) || grid_.EditorMode()) return;
  QAction* item = key == Qt::Key_Z   ? undo_
                  : key == Qt::Key_X ? cut_
                  : key == Qt::Key_C ? copy_
                  : key == Qt::Key_V ? paste_
                                     : nullptr;
  if (!item) return;
  updateItems();
  if (item->isEnabled()) item->trigger();
  // The caller gets 0 back in place of any of the four keys, even when its item was disabled and
  // nothing happened.
  key = 0;
}

}  // namespace vx::script
