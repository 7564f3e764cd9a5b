#include "script/run/run_headless.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <csignal>
#include <cstdlib>

#include "script/host/data_module.h"
#include "script/host/script_session.h"
#include "script/run/line_stream.h"
#include "script/window/script_code_editor.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

// How often Ctrl+C is looked for while the script lets window messages in.
constexpr int kInterruptPollMs = 50;

volatile std::sig_atomic_t interrupted = 0;
void onInterrupt(int) { interrupted = 1; }

// Qt's notices about the missing desktop (no runtime folder, no display)
// say nothing about the script; only its real failures reach stderr.
void keepQtFailuresOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The session's view with no window: an editor holding the script (which
// ScriptCode works on, as in the window) and no buttons to show.
class HeadlessView : public SessionView {
 public:
  explicit HeadlessView(const std::string& source) {
    editor_.setText(QString::fromStdString(sjis::toUtf8(source)));
    editor_.convertEols(QsciScintilla::EolWindows);
  }
  ScriptCodeEditor& editor() { return editor_; }
  std::vector<std::string> sourceLines() const override { return editor_.cp932Lines(); }
  void showRunning(bool) override {}
  void moveCaret(int line, int column) override { editor_.moveCaretToByte(line, column); }
  bool identifierChordHeld() const override { return false; }

 private:
  ScriptCodeEditor editor_;
};

}  // namespace

RunOutcome runHeadless(const HeadlessRun& request) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(keepQtFailuresOnly);
  int qtArgc = 1;
  char programName[] = "vantrix";
  char* qtArgv[] = {programName, nullptr};
  QApplication app(qtArgc, qtArgv);
  // Whatever the data module holds goes before the application object.
  DataModuleScope dataModule;

  ScriptSessionContext context;
  context.programFolder = request.programFolder;
  FieldNetwork* network = request.network;
  context.field = [network](int tag) { return network ? &network->field(tag) : nullptr; };
  context.dataName = [network] {
    return network ? QString::fromStdString(network->dataName()) : QString();
  };
  HeadlessView view(request.source);
  LineStream out(stdout);
  ScriptSession session(context, view);
  session.attachCodeEditor(&view.editor());
  for (int tag = 0; tag < 7; ++tag)
    session.surfaces().edit(tag)->setText(QString::fromStdString(request.editTexts[tag]));
  session.setOutputListener([&out](const QString& line) { out.add(line.toUtf8().toStdString()); });

  interrupted = 0;
  std::signal(SIGINT, onInterrupt);
  QTimer interruptPoll;
  QObject::connect(&interruptPoll, &QTimer::timeout, [&session] {
    if (interrupted) session.abort();
  });
  interruptPoll.start(kInterruptPollMs);
  const RunOutcome outcome = session.run();
  std::signal(SIGINT, SIG_DFL);
  return outcome;
}

}  // namespace vx::script
