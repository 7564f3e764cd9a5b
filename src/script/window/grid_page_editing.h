// The Grid page's own editing rules on top of the grid's: check-box columns
// are toggled by Space and by clicks instead of being edited, Delete empties
// the current cell, Escape leaves the cell editor and puts back the "grid
// undo text" (the text the cell had when it was selected or when its editor
// was last left), which the popup menu's Undo also restores.
#pragma once

#include <QObject>
#include <string>

namespace vx {
class TVrslGridEx;
}

namespace vx::script {

class GridPageEditing : public QObject {
  Q_OBJECT
 public:
  explicit GridPageEditing(TVrslGridEx& grid);

  const std::string& undoText() const { return undoText_; }

 protected:
  // Sees the keys of the grid and of its cell editor, and the clicks on the
  // cells, before they do.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool isCheckColumn(int c) const;
  void cellSelected(int c, int r);
  void editorModeChanged();
  bool gridKey(int key);
  bool editorKey(int key);
  void clickReleased(const QPoint& at);
  void toggle(int c, int r);

  TVrslGridEx& grid_;
  std::string undoText_;
};

}  // namespace vx::script
