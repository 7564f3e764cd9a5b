// 100,000 lines added by a script to a live list inside BeginUpdate and
// EndUpdate, against the same lines added to a TStringList: through
// ScriptCode.Lines (the code editor, offscreen) and through a host's plain
// line storage, which shows what the live list itself costs.
//   RATIO live_lines_editor_vs_2x_stringlist <x>   2 x TStringList time / editor time
//   RATIO live_lines_storage_vs_2x_stringlist <x>  2 x TStringList time / storage time
// Times are the process's CPU time, the best of a few runs.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "pascal/pascal.h"
#include "script/host/code_editor_proxy.h"
#include "script/window/script_code_editor.h"

namespace {

constexpr int kLines = 100000;
constexpr int kRepeats = 3;

double cpuNow() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

struct VectorLines : vx::pascal::HostStrings {
  std::vector<std::string> lines;
  int count() const override { return int(lines.size()); }
  std::string get(int i) const override { return lines[size_t(i)]; }
  void put(int i, std::string_view s) override { lines[size_t(i)] = s; }
  void insert(int i, std::string_view s) override {
    lines.insert(lines.begin() + i, std::string(s));
  }
  void remove(int i) override { lines.erase(lines.begin() + i); }
  void clear() override { lines.clear(); }
};

// Compiles `body` with `Lines` bound to `lines` and returns the best time
// of running it, `reset` run before each run.
template <class Reset>
double bestRun(const std::string& body, vx::pascal::Object* lines, Reset reset) {
  vx::pascal::Engine engine;
  engine.onCompile = [](vx::pascal::Engine& e) { e.addVariable("Lines", "TStrings"); };
  engine.onExecute = [lines](vx::pascal::Engine& e) {
    if (lines) e.bindObject("Lines", lines);
  };
  engine.setScriptText("var i: Integer; sl: TStringList;\nbegin\n" + body + "\nend.\n");
  if (!engine.compile()) {
    std::fprintf(stderr, "%s\n", engine.messages()[0].formatted().c_str());
    return 0;
  }
  double best = 1e9;
  for (int r = 0; r < kRepeats; ++r) {
    reset();
    const double start = cpuNow();
    engine.execute();
    best = std::min(best, cpuNow() - start);
  }
  return best;
}

const std::string kLoop = "for i := 1 to " + std::to_string(kLines) + " do ";

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string liveBody =
      "Lines.BeginUpdate;\n" + kLoop + "Lines.Add('line ' + IntToStr(i));\nLines.EndUpdate;";
  const double stringList =
      bestRun("sl := TStringList.Create;\n" + kLoop + "sl.Add('line ' + IntToStr(i));\nsl.Free;",
              nullptr, [] {});

  vx::script::ScriptCodeEditor editor;
  editor.resize(600, 400);
  editor.show();
  vx::script::TPSSynEdit proxy(&editor);
  const double inEditor = bestRun(liveBody, proxy.lines(), [&] { editor.clear(); });
  app.processEvents();

  VectorLines storage;
  vx::pascal::LiveStrings live(storage);
  const double inStorage = bestRun(liveBody, &live, [&] { storage.lines.clear(); });

  std::printf("TStringList.Add %.3f s, ScriptCode.Lines.Add %.3f s, storage %.3f s\n", stringList,
              inEditor, inStorage);
  std::printf("RATIO live_lines_editor_vs_2x_stringlist %.2f\n", 2 * stringList / inEditor);
  std::printf("RATIO live_lines_storage_vs_2x_stringlist %.2f\n", 2 * stringList / inStorage);
  return editor.lines() >= kLines ? 0 : 1;
}
