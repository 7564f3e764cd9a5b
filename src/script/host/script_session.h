// One script environment: the engine with the registration units in their
// one order, the surfaces and the objects behind the fixed variables, the
// extension library's host and the run sequence. The script window lays the
// session's surfaces out and adds its chrome (editor, buttons, status bar);
// `vantrix --run` makes the same session with nothing around it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "pascal/pascal.h"
#include "script/host/run_view.h"
#include "script/host/script_run.h"
#include "script/host/script_session_context.h"
#include "script/host/script_surfaces.h"

class QWidget;

namespace vx::script {

class CodeEditorAccess;
class SessionExtHost;
class TCalcEdit;
class TChartHelper;
class TPSSynEdit;
class QtProxy;
struct GridObject;

// What a session needs from whoever shows it: the window, or the headless
// runner. Texts are CP932 bytes.
class SessionView {
 public:
  // The code editor's lines.
  virtual std::vector<std::string> sourceLines() const = 0;
  // Swaps the Run and Abort buttons (Abort shows while `running`).
  virtual void showRunning(bool running) = 0;
  // Puts the editor's caret on `line` at byte `column` of it (both 1-based).
  virtual void moveCaret(int line, int column) = 0;
  // Ctrl, Shift and the left Alt key all held at the click on Run.
  virtual bool identifierChordHeld() const = 0;

 protected:
  ~SessionView() = default;
};

class ScriptSession : private RunView {
 public:
  ScriptSession(ScriptSessionContext context, SessionView& view);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  pascal::Engine& engine() { return engine_; }
  ScriptSurfaces& surfaces() { return surfaces_; }
  const ScriptSessionContext& context() const { return context_; }
  // The helper behind Chart, drawing on the chart surface.
  TChartHelper& chartHelper() { return *ChartHelper1_; }

  // The window scripts know as Self (and whose dialogs they show over);
  // until one is set, the surfaces' hidden holder stands for it.
  void setForm(QWidget* form);
  QWidget& form() const;
  // The code editor behind ScriptCode; none in a headless run.
  void attachCodeEditor(CodeEditorAccess* editor);
  // Ctrl+Shift+left Alt on Run writes the identifier file instead.
  void setIdentifierFileWriter(std::function<void()> write);
  // Each Output line as the pane takes it (UTF-8), before it shows.
  void setOutputListener(std::function<void(const QString& line)> listener);

  RunOutcome run();
  void abort() { run_.abort(); }
  bool running() const { return run_.running(); }

 private:
  void buildProxies();
  void declare(pascal::Engine& e);
  void bind(pascal::Engine& e);
  pascal::Object* objectFor(std::string_view name);
  void onCommandButtonClicked(QtProxy& proxy);

  // RunView
  std::vector<std::string> sourceLines() const override { return view_.sourceLines(); }
  void showRunning(bool running) override { view_.showRunning(running); }
  void clearOutput() override;
  void addOutputLine(const std::string& line) override;
  void moveCaret(int line, int column) override { view_.moveCaret(line, column); }
  void processEvents() override;
  bool identifierChordHeld() const override { return view_.identifierChordHeld(); }

  ScriptSessionContext context_;
  SessionView& view_;
  ScriptSurfaces surfaces_;
  QWidget* form_ = nullptr;
  pascal::Engine engine_;
  ScriptRun run_;

  std::array<std::unique_ptr<TCalcEdit>, 7> calcEdits_;
  std::unique_ptr<TPSSynEdit> codeProxy_;
  std::unique_ptr<SessionExtHost> extHost_;
  std::unique_ptr<TChartHelper> ChartHelper1_;
  std::unique_ptr<GridObject> gridProxy_;
  std::map<std::string, std::unique_ptr<QtProxy>, std::less<>> widgetProxies_;
};

}  // namespace vx::script
