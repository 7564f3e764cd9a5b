// The run sequence against a recording view: the identifier-file chord,
// how often window messages are let in, and Abort from inside the pump.
#include <gtest/gtest.h>

#include "script/host/script_run.h"
#include "text/sjis.h"

namespace vx::script {
namespace {

struct RecordingView : RunView {
  std::vector<std::string> source;
  std::vector<std::string> output;
  std::vector<bool> running;
  int pumps = 0;
  bool chord = false;
  std::function<void()> onPump;

  std::vector<std::string> sourceLines() const override { return source; }
  void showRunning(bool on) override { running.push_back(on); }
  void clearOutput() override { output.clear(); }
  void addOutputLine(const std::string& line) override { output.push_back(line); }
  void moveCaret(int, int) override {}
  void processEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
  bool identifierChordHeld() const override { return chord; }
};

struct Fixture {
  pascal::Engine engine;
  RecordingView view;
  ScriptRun run{engine, view, "."};
  Fixture() {
    run.declare = [this](pascal::Engine& e) {
      // The run sequence's own behaviour is under test, not the library's:
      // a bare Writeln into the recording view is all the scripts need.
      e.addFunction("procedure Writeln(s: String);",
                    [this](pascal::Call& c) { view.addOutputLine(c.string(0)); });
    };
  }
};

TEST(ScriptRun, TheIdentifierChordRunsNothing) {
  Fixture f;
  f.view.chord = true;
  f.view.output = {"kept"};
  f.view.source = {"begin Writeln('ran'); end."};
  bool written = false;
  f.run.writeIdentifierFile = [&] { written = true; };
  EXPECT_EQ(f.run.run(), RunOutcome::IdentifierFile);
  EXPECT_TRUE(written);
  EXPECT_EQ(f.view.output, std::vector<std::string>{"kept"});
  EXPECT_EQ(f.view.running, (std::vector<bool>{true, false}));
}

TEST(ScriptRun, MessagesAreLetInOncePerHundredThousandLines) {
  Fixture f;
  f.view.source = {"var i: Integer;", "begin", "  for i := 1 to 250000 do", "    Inc(i, 0);",
                   "end."};
  EXPECT_EQ(f.run.run(), RunOutcome::Finished);
  // The loop body's line runs 250000 times, the others once: the counter
  // passes 0, 100000 and 200000.
  EXPECT_EQ(f.view.pumps, 3);
}

TEST(ScriptRun, AbortClickedDuringThePumpEndsTheRunAsAborted) {
  Fixture f;
  f.view.source = {"begin", "  Writeln('start');", "  while True do ;", "end."};
  f.view.onPump = [&] {
    if (f.view.pumps == 3) f.run.abort();
  };
  EXPECT_EQ(f.run.run(), RunOutcome::Aborted);
  EXPECT_EQ(f.view.output,
            (std::vector<std::string>{"start", sjis::fromUtf8("\r\n--- 中断！---")}));
  f.run.abort();  // after the run: nothing to stop, no error
  EXPECT_EQ(f.view.running.back(), false);
}

}  // namespace
}  // namespace vx::script
