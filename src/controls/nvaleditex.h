// TNValEditEx: the on-screen calculator field. In display mode it paints its
// value text; in editor mode the borderless TExpressionEdit lies over it and
// edits the formula. Everything that is not drawing, keys, mouse or focus
// lives in the CalcField it shows (its own, or one the owner shares with it).
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "model/calc_field.h"

class QMenu;

namespace vx {

class TNValEditEx;

// The in-place formula editor.
class TExpressionEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TExpressionEdit(TNValEditEx& field);

  // Inserts the clipboard text at the selection with control characters
  // removed, so that several lines become one.
  void pasteFiltered();
  // Sets the editing rectangle inside the editor and keeps the caret visible.
  void UpdateTextRect();
  void ReloadFromField();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TNValEditEx& field_;
};

class TNValEditEx : public QWidget, private FieldEditorView {
  Q_OBJECT
 public:
  // With its own calculator field.
  explicit TNValEditEx(QWidget* parent = nullptr);
  // Showing a field its owner keeps (the field network's).
  explicit TNValEditEx(CalcField& field, QWidget* parent = nullptr);
  ~TNValEditEx() override;

  CalcField& field() { return *field_; }
  const CalcField& field() const { return *field_; }

  // Formula and value, as the user sees them (the field holds CP932 bytes).
  QString Expression() const;
  void setExpression(const QString& text);
  QString ValueString() const;

  bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool on);
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int n) { maxLength_ = n; }
  bool ArrowNext() const { return arrowNext_; }
  void setArrowNext(bool on) { arrowNext_ = on; }
  bool EnterNext() const { return enterNext_; }
  void setEnterNext(bool on) { enterNext_ = on; }
  bool ESCUndo() const { return escUndo_; }
  void setESCUndo(bool on) { escUndo_ = on; }
  QColor Color() const { return color_; }
  void setColor(const QColor& c);
  QColor ExpEditColor() const { return expEditColor_; }
  void setExpEditColor(const QColor& c);
  QColor MinusColor() const { return minusColor_; }
  void setMinusColor(const QColor& c);
  Qt::Alignment Alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment a);
  Qt::Alignment Layout() const { return layout_; }
  void setLayout(Qt::Alignment a);
  bool Ctl3D() const { return ctl3D_; }
  void setCtl3D(bool on);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  QMenu* PopupMenu() const { return popupMenu_; }
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  bool EditorMode() const { return field_->EditorMode(); }
  // Owner's request (and F2): editor mode with the caret at the end.
  void showEditor();
  // Leaves editor mode without evaluating; the edited text is already the
  // formula.
  void endEditorMode();
  TExpressionEdit* editor() const { return editor_; }
  bool CanShowEditor() const;

  // The clipboard operations of display mode.
  void copyFormula();
  void cutFormula();
  void clearFormula();
  void pasteFormula();

  // OnKeyDown: sees every key of the field and of its editor first; setting
  // the key to 0 swallows it.
  std::function<void(TNValEditEx&, int& key, Qt::KeyboardModifiers)> OnKeyDown;

  QSize sizeHint() const override;

 signals:
  void entered();  // the focus came to the field or its editor from elsewhere
  void exited();   // the focus left both for another control of the window
  void dblClicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  friend class TExpressionEdit;

  // FieldEditorView
  TSelection editorSelection() const override;
  std::string editorText() const override;
  void setEditorText(const std::string& expression) override;
  void setEditorSelection(TSelection s) override;
  void hideEditor() override;
  void displayChanged() override;

  void init();
  void enterEditorMode(bool selectAll);
  void placeEditor();
  void updateEditorVisibility();
  void commit();
  void moveFocus(bool next);
  bool keyDownHandled(int& key, Qt::KeyboardModifiers mods);
  // The editor's keys; false for those the editor handles itself.
  bool editorKey(QKeyEvent* e);
  void editorTextChanged(const QString& text);
  void onFocusChanged(QWidget* old, QWidget* now);
  bool owns(const QWidget* w) const { return w && (w == this || w == editor_); }
  QRect textRect() const;
  void applyAutoSize();

  QElapsedTimer lastFieldClick_;  // a click here may begin a double click in the editor
  std::unique_ptr<CalcField> ownField_;
  CalcField* field_;
  TExpressionEdit* editor_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  bool readOnly_ = false;
  int maxLength_ = 0;
  bool arrowNext_ = false;
  bool enterNext_ = false;
  bool escUndo_ = false;
  bool ctl3D_ = true;
  bool autoSize_ = true;
  bool focusInside_ = false;
  bool syncingEditor_ = false;
  QColor color_;
  QColor expEditColor_;
  QColor minusColor_{Qt::red};
  Qt::Alignment alignment_ = Qt::AlignRight;
  Qt::Alignment layout_ = Qt::AlignVCenter;
};

}  // namespace vx
