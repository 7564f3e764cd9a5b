// pmGrid: the Grid page's popup menu (undo, cut, copy, paste, fit column)
// with the Ctrl+Z, X, C and V keys that act as its items. Its items serve
// only while the grid has the focus, the current cell is a data cell and no
// cell is being edited. "Undo" puts back the page's grid undo text.
#pragma once

#include <QObject>
#include <string>

class QAction;
class QMenu;

namespace vx {
class TVrslGridEx;
}

namespace vx::script {

class GridPageEditing;

class GridPageMenu : public QObject {
  Q_OBJECT
 public:
  GridPageMenu(TVrslGridEx& grid, const GridPageEditing& editing);

  QMenu& pmGrid() { return *menu_; }
  // Sets each item's enabled state from the grid as it is now.
  void updateItems();

 private:
  QAction* addItem(const char* name, const QString& caption, const QString& shortcut,
                   void (GridPageMenu::*act)());
  bool servesCell() const;
  std::string currentText() const;
  void setCurrentText(const std::string& text);
  void undo();
  void cut();
  void copy();
  void paste();
  void fitColumn();
  void popUp(const QPoint& at);
  void onKey(int& key, Qt::KeyboardModifiers mods);

  TVrslGridEx& grid_;
  const GridPageEditing& editing_;
  QMenu* menu_;
  QAction *undo_, *cut_, *copy_, *paste_;
};

}  // namespace vx::script
