// The script window's speed goals, offscreen: opening the window (first
// and later), a script writing 100,000 Output lines, a long loop with the
// line callback active, field access through TCalcEdit, property reads
// through a control's proxy, and making a session as --run does.
// RATIO lines: goal (or peer) time / our time; 1 or more meets the goal.
// Times are the process's CPU time: on a busy machine wall time mostly
// measures the wait for a core.
#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>
#include <ctime>
#include <functional>

#include "model/field_network.h"
#include "pascal/pascal.h"
#include "script/host/data_module.h"
#include "script/window/frm_script.h"
#include "script/host/output_pane.h"
#include "script/host/script_session.h"

namespace {

using vx::script::TfrmScript;

double cpuNow() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

double seconds(const std::function<void()>& work) {
  const double start = cpuNow();
  work();
  return cpuNow() - start;
}

vx::script::ScriptWindowContext contextFor(vx::FieldNetwork& network) {
  vx::script::ScriptWindowContext c;
  c.field = [&network](int tag) { return &network.field(tag); };
  return c;
}

// Builds, shows and paints a script window; the data module only the first time.
double openWindow(vx::FieldNetwork& network) {
  return seconds([&] {
    vx::script::ensureDataModule();
    TfrmScript w(contextFor(network));
    w.show();
    QApplication::processEvents();
    w.repaint();
  });
}

double runScript(TfrmScript& w, const char* source) {
  w.setSource(QString::fromUtf8(source));
  return seconds([&] { w.runScript(); });
}

void ratio(const char* label, double value) { std::printf("RATIO %s %.2f\n", label, value); }

struct EmptyView : vx::script::SessionView {
  std::vector<std::string> sourceLines() const override { return {"begin end."}; }
  void showRunning(bool) override {}
  void moveCaret(int, int) override {}
  bool identifierChordHeld() const override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vx::FieldNetwork network;

  const double first = openWindow(network);
  const double later = openWindow(network);
  std::printf("script window opening: first %.3f s, later %.3f s\n", first, later);
  ratio("script_window_first_open_vs_0.5s", 0.5 / first);
  ratio("script_window_later_open_vs_0.15s", 0.15 / later);

  double lines = 0, lineByLine = 0;
  {
    TfrmScript w(contextFor(network));
    lines = runScript(
        w, "var i: Integer;\nbegin\n  for i := 1 to 100000 do Writeln(IntToStr(i));\nend.");
    if (w.Output().lines().size() != 100002) std::printf("wrong line count\n");
    QPlainTextEdit plain;
    lineByLine = seconds([&] {
      for (int i = 1; i <= 100000; ++i) plain.appendPlainText(QString::number(i));
    });
  }
  std::printf("100000 Writeln lines: %.3f s; line by line into a QPlainTextEdit: %.3f s\n", lines,
              lineByLine);
  ratio("writeln_100k_vs_1s", 1.0 / lines);
  ratio("writeln_100k_vs_line_by_line_pane", lineByLine / lines);

  const char* loop =
      "var i, s: Integer;\nbegin\n  for i := 1 to 10000000 do\n    s := s + i mod 7;\nend.";
  vx::pascal::Engine bare;
  bare.setScriptText(loop);
  bare.compile();
  const double bareTime = seconds([&] { bare.execute(); });
  // The window's run also compiles with every registration and clears the
  // pane; an empty program's run measures that part, which is taken off.
  TfrmScript w(contextFor(network));
  runScript(w, "begin end.");
  const double setup = runScript(w, "begin end.");
  const double hosted = runScript(w, loop) - setup;
  std::printf(
      "10M-iteration loop: bare engine %.3f s, with the line callback %.3f s (run set-up %.3f s)\n",
      bareTime, hosted, setup);
  ratio("loop_10m_line_callback_vs_1.3x_bare", 1.3 * bareTime / hosted);

  const double fields = runScript(w,
                                  "var i: Integer; x: Extended;\nbegin\n  for i := 1 to 100000 do "
                                  "begin\n    A.Value := i;\n    x := A.Value;\n  end;\nend.");
  std::printf("100000 A.Value write/read pairs: %.3f s\n", fields);
  ratio("calcedit_100k_pairs_vs_0.3s", 0.3 / fields);

  const double reads =
      runScript(w,
                "var i: Integer; s: String;\nbegin\n  for i := 1 to 1000000 do s := EditA.Text;\nend.") -
      setup;
  std::printf("1000000 reads of EditA.Text: %.3f s\n", reads);
  ratio("proxy_property_1m_reads_vs_0.5s", 0.5 / reads);

  // What --run pays before the script's first line: a session with every
  // unit registered, compiling an empty program.
  const double session = seconds([&] {
    EmptyView view;
    vx::script::ScriptSession s(contextFor(network), view);
    s.engine().setScriptText("begin end.");
    s.engine().compile();
  });
  std::printf("a session with every unit, compiling begin end.: %.3f s\n", session);
  ratio("session_compile_empty_vs_20ms", 0.02 / session);
  return 0;
}
