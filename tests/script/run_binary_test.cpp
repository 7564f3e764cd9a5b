// vantrix --run end to end: the Output pane's lines on stdout, the exit
// status, include files, a data file's fields and texts, and scripts that
// try to break the host.
#include <gtest/gtest.h>
#include <poll.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/display_record.h"
#include "cli/vantrix_process.h"
#include "files/scratch_folder.h"
#include "model/data_set.h"
#include "text/sjis.h"

namespace {

using namespace std::chrono_literals;
using vx::testing::ProcessRun;
using vx::testing::runVantrix;

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs `source` from a script file in `folder`.
ProcessRun runScript(const vx::testing::ScratchFolder& folder, const std::string& source) {
  writeFile(folder / "s.pas", source);
  return runVantrix({"--run", (folder / "s.pas").string()});
}

struct RunCase {
  const char* name;
  std::string source;
  int status;
  std::string out;      // the whole of stdout
  bool prefix = false;  // out is only how stdout begins
};

TEST(RunBinary, OutputLinesAndExitStatusFollowHowTheRunEnded) {
  // clang-format off
  const RunCase cases[] = {
      {"lines and the end marker", "begin\n  Writeln('こんにちは');\n  Writeln('a'#13#10'b');\nend.\n", 0,
       "こんにちは\na\nb\n\n--- 終了！---\n"},
      {"Shift-JIS source", vx::sjis::fromUtf8("begin Writeln('日本語'); end."), 0, "日本語\n\n--- 終了！---\n"},
      {"compile failure", "var unused: Integer;\nbegin\n  y := 1;\nend.\n", 1,
       "Compiler: [Error] (3:3): Unknown identifier 'y'\n--- 実行失敗！---\n"},
      {"hints before the run", "var unused: Integer;\nbegin\n  Writeln('x');\nend.\n", 0,
       "Compiler: [Hint] (1:5): Variable 'unused' is declared but never used in 'Program'\nx\n\n--- 終了！---\n"},
      {"run-time error", "var i: Integer;\nbegin\n  Writeln('before');\n  i := 0;\n  i := 1 div i;\nend.\n", 2,
       "before\nDivision by zero at 0.", true},
      {"a class not registered yet", "begin OpenDialog.Execute; end.", 1,
       "Compiler: [Error] (1:7): Unknown identifier 'OpenDialog'\n--- 実行失敗！---\n"},
      {"runaway recursion", "procedure R; begin R; end;\nbegin R; end.\n", 2, "Stack overflow at ", true},
      {"freeing the fixed variables' objects",
       "begin A.Free; EditA.Free; ScriptCode.Free; Output.Free;\n"
       "A.Value := 2; Writeln(A.ValueStr + EditA.Text); end.", 0, "2\n\n--- 終了！---\n"},
      {"ScriptCode works on the editor holding the script",
       "begin\n  ScriptCode.CaretY := 2; ScriptCode.CaretX := 3;\n"
       "  Writeln(IntToStr(ScriptCode.CaretXY.Char) + ' ' + ScriptCode.LineText);\nend.",
       0, "3   ScriptCode.CaretY := 2; ScriptCode.CaretX := 3;\n\n--- 終了！---\n"},
      {"the extension library's IntToHex leaves the Int64 one in place",
       "var q: Int64;\nbegin\n  q := Int64(1) shl 62;\n  Writeln(IntToHex(q, 16));\n"
       "  Writeln(IntToHex($DEADBEEF, 8));\nend.\n",
       0, "4000000000000000\nDEADBEEF\n\n--- 終了！---\n"},
  };
  // clang-format on
  vx::testing::ScratchFolder folder;
  for (const RunCase& c : cases) {
    writeFile(folder / "s.pas", c.source);
    const ProcessRun r =
        runVantrix({"--run", (folder / "s.pas").string(), "--home", folder.path().string()});
    EXPECT_EQ(r.status, c.status) << c.name;
    if (c.prefix)
      EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << c.name << ": " << r.out;
    else
      EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.out.find("---", c.out.size()), std::string::npos) << c.name;
  }
}

// Ctrl+C plays the Abort button, in a loop of plain statements as in one
// that only calls host methods.
TEST(RunBinary, InterruptAbortsEndlessLoops) {
  const char* const loops[] = {"while True do Inc(i);", "while True do A.Value := i;",
                               "repeat i := i + 1 until False;"};
  vx::testing::ScratchFolder folder;
  for (const char* loop : loops) {
    writeFile(folder / "loop.pas",
              std::string("var i: Integer;\nbegin\n  Writeln('start');\n  ") + loop + "\nend.\n");
    const ProcessRun r =
        runVantrix({"--run", (folder / "loop.pas").string()}, {.interruptAfter = 700ms});
    EXPECT_EQ(r.status, 0) << loop;
    EXPECT_EQ(r.out, "start\n\n--- 中断！---\n") << loop;
  }
}

// Each Output line reaches standard output while the script still runs:
// the script waits for a file that the test makes only once it has read
// the first line (a run that held its lines back would never end, and the
// read times out instead).
TEST(RunBinary, OutputLinesArriveWhileTheScriptRuns) {
  vx::testing::ScratchFolder folder;
  const std::filesystem::path flag = folder / "flag";
  writeFile(folder / "wait.pas", "begin\n  Writeln('start');\n  while not FileExists('" +
                                     flag.string() + "') do ;\n  Writeln('end');\nend.\n");
  const std::string command =
      std::string(VANTRIX_BINARY) + " --run '" + (folder / "wait.pas").string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  pollfd ready{fileno(pipe), POLLIN, 0};
  const bool arrived = ::poll(&ready, 1, 20000) == 1;
  writeFile(flag, "");
  char line[64] = {};
  if (arrived) std::fgets(line, sizeof line, pipe);
  std::string rest;
  for (int c; (c = std::fgetc(pipe)) != EOF;) rest += char(c);
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(std::string(line), "start\n");
  EXPECT_EQ(rest, "end\n\n--- 終了！---\n");
}

TEST(RunBinary, IncludesComeFromTheScriptFolderOrTheHomeIncludeFolder) {
  vx::testing::ScratchFolder home, work;
  writeFile(home / "INCLUDE" / "lib.inc", "procedure Hello; begin Writeln('from include'); end;\n");
  writeFile(work / "local.inc", "procedure Local; begin Writeln('local'); end;\n");
  const std::string local = (work / "local.inc").string();
  struct Case {
    std::string directive;
    int status;
    std::string out;
  } cases[] = {
      {"{$I lib.inc}", 0, "from include\n\n--- 終了！---\n"},
      {"{$I sub\\lib.inc}", 0, "from include\n\n--- 終了！---\n"},
      {"{$I " + local + "}\nprocedure Hello; begin Local; end;", 0, "local\n\n--- 終了！---\n"},
  };
  for (const Case& c : cases) {
    writeFile(work / "s.pas", c.directive + "\nbegin Hello; end.\n");
    const ProcessRun r =
        runVantrix({"--run", (work / "s.pas").string(), "--home", home.path().string()});
    EXPECT_EQ(r.status, c.status) << c.directive;
    EXPECT_EQ(r.out, c.out) << c.directive;
  }
  writeFile(work / "s.pas", "{$I missing.inc}\nbegin end.\n");
  const ProcessRun missing =
      runVantrix({"--run", (work / "s.pas").string(), "--home", home.path().string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("Compiler: [Error]"), std::string::npos) << missing.out;
  EXPECT_NE(missing.out.find("--- 実行失敗！---"), std::string::npos);
}

// A data file with A = 2, Main = A*10 and a text in the edit box A.
std::filesystem::path writeDataFile(const vx::testing::ScratchFolder& folder) {
  vx::FieldNetwork network;
  network.field(vx::kFieldA).setExpression("2");
  network.field(vx::kMain).setExpression("A*10");
  network.ScriptTexts[vx::scriptEditText(vx::kFieldA)] = "メモ";
  const std::filesystem::path path = folder / "set.VDT";
  vx::files::saveDataSet(path, network, vx::files::DisplayBlock{});
  return path;
}

TEST(RunBinary, ScriptsChangeTheDataFilesFieldsThroughTCalcEdit) {
  vx::testing::ScratchFolder folder;
  const std::filesystem::path data = writeDataFile(folder);
  writeFile(folder / "s.pas",
            "begin\n"
            "  Writeln(EditA.Text + ' ' + Main.ValueStr);\n"
            "  A.Expression := '1+2';\n"
            "  Writeln(A.ValueStr + ' ' + Main.ValueStr);\n"  // Main waits for DoReCalc
            "  Main.DoReCalc;\n"
            "  Writeln(Main.ValueStr);\n"
            "  B.Value := 0.1;\n"
            "  Writeln(B.Expression + ' ' + FloatToStr(B.Value));\n"
            "  C.Expression := '1/';\n"
            "  Writeln(C.ValueStr);\n"
            "end.\n");
  const ProcessRun r =
      runVantrix({"--run", "--fields", (folder / "s.pas").string(), "--data", data.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "メモ 20\n3 20\n30\n0.1 0.1\nError! ( 3 文字目 )\n\n--- 終了！---\n"
      "Main\tA*10\t30\nA\t1+2\t3\nB\t0.1\t0.1\nC\t1/\tError! ( 3 文字目 )\nD\t\t\nE\t\t\nF\t\t\n");
}

// Names every Pascal programmer picks for variables (a, b, c) are also the
// fields' fixed variables: the script's own declarations hide them.
TEST(RunBinary, ScriptVariablesMayTakeTheFieldsNames) {
  vx::testing::ScratchFolder folder;
  const ProcessRun r = runScript(folder,
                                 "var a, b, c: Integer;\n"
                                 "begin\n"
                                 "  a := 1; b := 2; c := a + b;\n"
                                 "  Writeln(IntToStr(c) + ' ' + Main.ClassName);\n"
                                 "end.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "3 TCalcEdit\n\n--- 終了！---\n");
}

// The fixed variable Chart drives the Chart page's chart, which starts with
// its window look, and saves it as a PNG file.
TEST(RunBinary, ScriptsDrawOnTheChartPageThroughChart) {
  vx::testing::ScratchFolder folder;
  const std::filesystem::path png = folder / "chart.png";
  const ProcessRun r = runScript(
      folder,
      "var s: Integer;\n"
      "begin\n"
      "  if Chart.GradVisible and (Chart.Color = clWhite) then Writeln('gradient on white');\n"
      "  s := Chart.AddSeries(stLine, 'y', clRed);\n"
      "  Chart.SeriesAddXY(s, 1, 2);\n"
      "  Writeln(IntToStr(Chart.SeriesCount) + ' ' + IntToStr(Chart.SeriesAddXY(s, 2, 4)));\n"
      "  Chart.SaveToBitmapFile('" +
          png.string() +
          "');\n"
          "end.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "gradient on white\n1 1\n\n--- 終了！---\n");
  // The PNG signature, then the header's big-endian width: the chart has
  // the window's width although the Chart page was never shown.
  std::ifstream in(png, std::ios::binary);
  std::string head(20, '\0');
  in.read(head.data(), 20);
  EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const auto byte = [&](int i) { return static_cast<unsigned char>(head[i]); };
  EXPECT_EQ(byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19), 800);
}

// The fixed variable Grid is the Grid page's 101 x 201 grid: what a script
// writes into its cells it reads back.
TEST(RunBinary, ScriptsFillAndReadTheGridPagesCells) {
  vx::testing::ScratchFolder folder;
  const ProcessRun r = runScript(
      folder,
      "var col, row: Integer;\n"
      "begin\n"
      "  Writeln(IntToStr(Grid.ColCount) + 'x' + IntToStr(Grid.RowCount));\n"
      "  for row := 1 to 3 do\n"
      "    for col := 1 to 2 do Grid.Cells[col, row] := IntToStr(col * row);\n"
      "  Grid.Cells[100, 200] := '隅';\n"
      "  Writeln(Grid.Cells[2, 3] + ' ' + Grid.Cells[1, 2] + ' ' + Grid.Cells[100, 200]);\n"
      "end.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "101x201\n6 2 隅\n\n--- 終了！---\n");
}

// The extension library's tour runs with every routine it calls; a message
// box in a headless run answers Cancel at once, and Readln an empty text.
TEST(RunBinary, TheExtensionLibraryTourRunsAndDialogsAnswerCancelled) {
  const ProcessRun tour = runVantrix({"--run", VX_SAMPLES_DIR "/ext_library_tour.pas"});
  EXPECT_EQ(tour.status, 0) << tour.err;
  EXPECT_EQ(tour.out.substr(0, tour.out.find("OS: ")),
            "1+2*3 = 7\nBase64: DDs0LigzIg== -> Vantrix\n"
            "SHA-256: 58A7C35670AB316AC83644CA1F195C7C32521791CAAA72E0485AE62342965955\n"
            "Cipher: round trip (114 bytes sealed)\n");
  EXPECT_NE(tour.out.find("\n\n--- 終了！---\n"), std::string::npos) << tour.out;

  vx::testing::ScratchFolder folder;
  const ProcessRun r = runScript(folder,
                                 "begin\n"
                                 "  if not MessageBox('go on?') then Writeln('cancelled');\n"
                                 "  ShowMessage('seen by nobody');\n"
                                 "  Writeln('[' + Readln('name?') + ']');\n"
                                 "end.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "cancelled\n[]\n\n--- 終了！---\n");
}

// Texts whose bytes are no Shift-JIS still open: what can be read is kept,
// a bad sequence shows as U+FFFD, which reaches a script (CP932) as '?'.
TEST(RunBinary, DamagedScriptTextsOpenWithWhatCanBeRead) {
  vx::testing::ScratchFolder folder;
  vx::FieldNetwork network;
  vx::files::DataFile data = vx::files::collectDataFile(network, vx::files::DisplayBlock{});
  data.scriptTexts[vx::scriptEditText(vx::kFieldA)] = std::string("ok\x81", 3);
  data.scriptTexts[vx::scriptEditText(vx::kFieldB)] = std::string("a\0b\xFD", 4);
  vx::files::saveDataFile(folder / "damaged.VDT", data);
  writeFile(folder / "s.pas",
            "begin Writeln(EditA.Text); Writeln(IntToStr(Length(EditB.Text))); end.");
  const ProcessRun r = runVantrix(
      {"--run", (folder / "s.pas").string(), "--data", (folder / "damaged.VDT").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "ok?");
}

TEST(RunBinary, RefusesWrongUsageWithStatus2) {
  vx::testing::ScratchFolder folder;
  writeFile(folder / "s.pas", "begin end.");
  writeFile(folder / "bad.VDT", "not a data file");
  const std::string script = (folder / "s.pas").string();
  const std::vector<std::vector<std::string>> cases = {
      {"--run"},
      {"--run", script, "--what"},
      {"--run", script, script},
      {"--run", script, "--data"},
      {"--run", (folder / "none.pas").string()},
      {"--run", script, "--data", (folder / "bad.VDT").string()}};
  for (const auto& args : cases) {
    const ProcessRun r = runVantrix(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    EXPECT_NE(r.err, "") << args.back();
  }
}

}  // namespace
