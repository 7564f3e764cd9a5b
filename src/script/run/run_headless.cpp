#include "script/run/run_headless.h"

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/cli/headless_set.h"
#include "app/cli/usage.h"
#include "files/file_error.h"
#include "files/program_folder.h"
#include "model/data_set.h"
#include "script/host/source_text.h"
#include "script/window/data_module.h"
#include "script/window/frm_script.h"
#include "script/window/output_pane.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

// How often Ctrl+C is looked for while the script lets window messages in.
constexpr int kInterruptPollMs = 50;

struct RunRequest {
  std::string script;
  std::optional<std::string> data;
  bool fields = false;
};

// The arguments after --home is taken out, in any order; nothing when they
// do not make a request.
std::optional<RunRequest> parseRequest(int argc, char** argv) {
  RunRequest r;
  bool haveScript = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fields") == 0) {
      r.fields = true;
    } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc && !r.data) {
      r.data = argv[++i];
    } else if (argv[i][0] != '-' && !haveScript) {
      r.script = argv[i];
      haveScript = true;
    } else {
      return std::nullopt;
    }
  }
  if (!haveScript) return std::nullopt;
  return r;
}

// Qt's notices about the missing desktop (no runtime folder, no display)
// say nothing about the script; only its real failures reach stderr.
void keepQtFailuresOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

volatile std::sig_atomic_t interrupted = 0;
void onInterrupt(int) { interrupted = 1; }

int exitStatus(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::CompileFailed: return kRunExitCompileFailed;
    case RunOutcome::RuntimeError: return kRunExitRuntimeError;
    default: return kRunExitSuccess;
  }
}

// The window's texts from the data file go where the main window puts them.
void fillWindow(TfrmScript& window, const FieldNetwork& network, const std::string& source) {
  window.setLoading(true);
  window.setSource(QString::fromStdString(sjis::toUtf8(source)));
  for (int tag = 0; tag < kFieldCount; ++tag)
    window.setEditText(tag, QString::fromStdString(network.ScriptTexts[scriptEditText(tag)]));
  window.setUserFormText(QString::fromStdString(network.ScriptTexts[kScriptUserForm]));
  window.setLoading(false);
}

}  // namespace

int runHeadless(int argc, char** argv) {
  const auto home = files::takeHomeOption(argc, argv);
  const std::optional<RunRequest> request = parseRequest(argc, argv);
  if (!request) {
    std::fputs(cli::kRunUsage, stderr);
    return kRunExitUsage;
  }
  std::string source;
  if (!readSourceFile(request->script, source)) {
    std::fprintf(stderr, "vantrix --run: %s: cannot read the script\n", request->script.c_str());
    return kRunExitUsage;
  }
  const std::filesystem::path programFolder = files::programFolder(home);
  FieldNetwork network;
  cli::applyStartupSettings(network, programFolder);
  if (request->data) {
    files::DisplayBlock display;
    try {
      files::openDataSet(*request->data, network, display, [&] { network.clearAll(); });
    } catch (const files::FileError& e) {
      std::fprintf(stderr, "vantrix --run: %s: %s\n", request->data->c_str(), e.what());
      return kRunExitUsage;
    }
  }

  // No window is ever shown; the offscreen platform needs no display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(keepQtFailuresOnly);
  int qtArgc = 1;
  char programName[] = "vantrix";
  char* qtArgv[] = {programName, nullptr};
  QApplication app(qtArgc, qtArgv);
  ensureDataModule(nullptr);

  ScriptWindowContext context;
  context.programFolder = programFolder;
  context.field = [&network](int tag) { return &network.field(tag); };
  context.dataName = [&network] { return QString::fromStdString(network.dataName()); };
  TfrmScript window(context);
  fillWindow(window, network, source);

  // Ctrl+C plays the Abort button.
  interrupted = 0;
  std::signal(SIGINT, onInterrupt);
  QTimer interruptPoll;
  QObject::connect(&interruptPoll, &QTimer::timeout, [&window] {
    if (interrupted) window.abortScript();
  });
  interruptPoll.start(kInterruptPollMs);

  const RunOutcome outcome = window.runScript();
  std::signal(SIGINT, SIG_DFL);
  for (const QString& line : window.Output().lines()) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
  }
  if (request->fields) cli::printFields(network);
  std::fflush(stdout);
  return exitStatus(outcome);
}

}  // namespace vx::script
