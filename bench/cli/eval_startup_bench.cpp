// Times `vantrix --eval` as a process against the calculators a user would
// otherwise start from a shell: `bc -l` (the formula on its standard input)
// and `qalc` (the formula as its argument). The runs are paired, ours and
// theirs one after the other, so that a busy machine slows both alike; the
// medians are compared. Also times one `vantrix --eval -` run over 10,000
// formulas against its 0.1 s goal, by the process's own CPU time, which a
// busy machine does not inflate (its wall time is printed too).
//
// Prints the median time per process of each and the lines
//   RATIO vantrix_eval_vs_bc <x>        x = our time / bc's (goal: at most 1.5)
//   RATIO qalc_vs_vantrix_eval <x>      x = qalc's time / ours (goal: at least 3)
//   RATIO eval_10000_lines_vs_100ms <x> x = our CPU time / 0.1 s (goal: at most 1)
// A calculator that is not installed is left out with a note.
#include <cstdio>
#include <string>
#include <vector>

#include "common/process_timing.h"

namespace {

using namespace vx::bench;

// The same formula for every calculator: functions and precedence, so that
// each has to read and evaluate something.
constexpr const char* kFormula = "sqrt(2)*3+4/7-1";
// Pairs of runs; the median hides the odd slow start.
constexpr int kRounds = 41;
constexpr int kBatchLines = 10000;

}  // namespace

int main(int argc, char** argv) {
  const std::string vantrix = argc > 1 ? argv[1] : VANTRIX_BINARY;
  const Command ours{{vantrix, "--eval", kFormula}, ""};

  if (installed("bc")) {
    const auto [us, bc] = pairedMedians(ours, {{"bc", "-l"}, std::string(kFormula) + "\n"}, kRounds);
    std::printf("vantrix --eval %.2f ms, bc -l %.2f ms\n", us * 1e3, bc * 1e3);
    std::printf("RATIO vantrix_eval_vs_bc %.2f\n", us / bc);
  } else {
    std::printf("bc is not installed: no comparison with bc\n");
  }
  if (installed("qalc")) {
    const auto [us, qalc] = pairedMedians(ours, {{"qalc", kFormula}, ""}, kRounds);
    std::printf("vantrix --eval %.2f ms, qalc %.2f ms\n", us * 1e3, qalc * 1e3);
    std::printf("RATIO qalc_vs_vantrix_eval %.2f\n", qalc / us);
  } else {
    std::printf("qalc is not installed: no comparison with qalc\n");
  }

  std::string lines;
  for (int i = 0; i < kBatchLines; ++i)
    lines += std::to_string(i) + "*1.08+sqrt(" + std::to_string(i) + ")\n";
  std::vector<double> wall, cpu;
  for (int i = 0; i < 5; ++i) {
    const Times t = timeProcess({vantrix, "--eval", "-"}, lines).value_or(Times{});
    wall.push_back(t.wall);
    cpu.push_back(t.cpu);
  }
  std::printf("vantrix --eval - over %d lines: %.1f ms CPU, %.1f ms wall\n", kBatchLines,
              median(cpu) * 1e3, median(wall) * 1e3);
  std::printf("RATIO eval_10000_lines_vs_100ms %.2f\n", median(cpu) / 0.1);
}
