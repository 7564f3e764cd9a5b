// frmScript: the script window. The Script page holds the code editor, the
// seven free-text edit boxes, the Run/Abort commands and the output pane;
// the Image, Grid, Chart, Memo and User pages are surfaces scripts draw on
// or fill. Created for one opening (modal) and destroyed when it closes;
// the engine lives exactly as long.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "pascal/pascal.h"
#include "script/host/script_session.h"
#include "script/window/script_window_context.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QToolButton;

namespace vx {
class TVrslGridEx;
}

namespace vx::script {

class GridPageMenu;
class OutputPane;
class ScriptCodeEditor;
class TChart;
// The Script page keeps at least this much for the output area.
inline constexpr int kMinOutputHeight = 120;
inline constexpr int kMinEditorAreaHeight = 300;

class TfrmScript : public QDialog, private SessionView {
  Q_OBJECT
 public:
  explicit TfrmScript(ScriptWindowContext context, QWidget* parent = nullptr);
  ~TfrmScript() override;

  // --- the texts the main window keeps -----------------------------------
  QString source() const;
  void setSource(const QString& text);
  QString editText(int tag) const;  // tag: Main, A .. F as FieldTag
  void setEditText(int tag, const QString& text);
  QString userFormText() const { return userFormText_; }
  void setUserFormText(const QString& text) { userFormText_ = text; }
  // Set while the main window fills the window: no modified mark.
  void setLoading(bool on) { loading_ = on; }

  // Caret (1-based column and line) and first visible line (1-based).
  struct EditorPlace {
    int caretX = 1, caretY = 1, topLine = 1;
  };
  EditorPlace editorPlace() const;
  void setEditorPlace(const EditorPlace& p);
  void setEditorFontSize(int points);
  int editorFontSize() const;
  int editorAreaHeight() const;
  // Taken when the output area keeps its 120 pixels beside it; before the
  // window shows, once it shows.
  void setEditorAreaHeight(int h);

  bool isModified() const { return modified_; }
  void refreshTitle();

  // --- commands ------------------------------------------------------------
  RunOutcome runScript();
  void abortScript();
  void showPage(int page);
  void pasteFieldTexts();
  void saveThroughOwner();

  // --- parts tests and the main window reach -------------------------------
  ScriptCodeEditor& ScriptCode() { return *ScriptCode_; }
  OutputPane& Output() { return *Output_; }
  QLabel& lblTitle() { return *lblTitle_; }
  QLabel& pnlScriptTitle() { return *pnlScriptTitle_; }
  QStackedWidget& pgctrlClient() { return *pgctrlClient_; }
  TChart& Chart1() { return *Chart1_; }
  TVrslGridEx& grdGrid() { return *grdGrid_; }
  GridPageMenu& pmGrid() { return *pmGrid_; }
  QToolButton& spBtnRun() { return *spBtnRun_; }
  QToolButton& spBtnAbort() { return *spBtnAbort_; }
  QToolButton& pageButton(int page) { return *pageButtons_.at(page); }
  QLineEdit& edit(int tag) { return *edits_.at(tag); }
  QSplitter& Splitter1() { return *Splitter1_; }
  QStatusBar& StatusBar1() { return *StatusBar1_; }
  pascal::Engine& engine() { return session_.engine(); }
  ScriptSession& session() { return session_; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Layout, in frm_script_layout.cpp.
  void buildWindow();
  QWidget* buildTitlePanel();
  QWidget* buildScriptPage();
  QWidget* buildLeftPanel();
  QWidget* buildCodePanel();
  QWidget* buildResultPanel();
  QWidget* buildCommandRow(const QString& prefix, QWidget* content);
  QWidget* buildImagePage();
  QWidget* placeholderPage(const QString& name, const QString& note);
  QToolButton* flatButton(const QString& name, const QString& caption, QSize size);
  QToolButton* styleFlat(QToolButton* b, QSize size);

  void layOutPages();
  void markModified();
  void keepOutputArea();
  void showCaretInTitle();
  bool handleEditorKey(QKeyEvent* k);
  bool handleEditBoxKey(QKeyEvent* k);

  // SessionView
  std::vector<std::string> sourceLines() const override;
  void showRunning(bool running) override;
  void moveCaret(int line, int column) override;
  bool identifierChordHeld() const override;

  ScriptWindowContext context_;
  // Made before the window's widgets, whose surfaces it holds, and gone
  // before them: what the session points at never dangles.
  ScriptSession session_;

  QLabel* lblTitle_ = nullptr;
  std::array<QToolButton*, kPageCount> pageButtons_{};
  QStackedWidget* pgctrlClient_ = nullptr;
  std::array<QLineEdit*, 7> edits_{};
  QLabel* pnlScriptTitle_ = nullptr;
  QLabel* lblMacro_ = nullptr;
  ScriptCodeEditor* ScriptCode_ = nullptr;
  QSplitter* Splitter1_ = nullptr;
  QWidget* pnlScript_ = nullptr;
  QWidget* pnlResult_ = nullptr;
  QToolButton *spBtnPaste_ = nullptr, *spBtnRun_ = nullptr, *spBtnAbort_ = nullptr;
  QToolButton *spBtnSave_ = nullptr, *spBtnOK_ = nullptr, *spBtnCancel_ = nullptr;
  OutputPane* Output_ = nullptr;
  QLabel* imgImage_ = nullptr;
  QPlainTextEdit* mmMemo_ = nullptr;
  TChart* Chart1_ = nullptr;
  TVrslGridEx* grdGrid_ = nullptr;
  GridPageMenu* pmGrid_ = nullptr;
  QStatusBar* StatusBar1_ = nullptr;
  QLabel* statusPanel_ = nullptr;

  QString userFormText_;
  bool modified_ = false;
  bool loading_ = false;
  bool activated_ = false;
  // A close asked for while a script runs waits for the run's end.
  std::optional<int> closeAfterRun_;
  std::optional<int> pendingEditorHeight_;
};

}  // namespace vx::script
