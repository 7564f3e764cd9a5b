// `vantrix --run` timed as whole processes, as users automate with it:
//   RATIO vantrix_run_empty_vs_lua <x>     x = our median time / lua5.4's on an empty file
//   RATIO vantrix_run_empty_vs_50ms <x>    x = 0.05 s / our median time (goal: at least 1)
//   RATIO vantrix_run_100k_lines_vs_0.5s <x>  x = 0.5 s / our time for 100,000 Output
//                                            lines read through a pipe (goal: at least 1)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/process_timing.h"

namespace {

using namespace vx::bench;

// Pairs of runs; the median hides the odd slow start.
constexpr int kRounds = 21;

std::filesystem::path writeTemp(const char* name, const std::string& text) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() / name;
  std::ofstream(p) << text;
  return p;
}

// Wall time of a command whose standard output is read through a pipe to
// its end, the way a shell pipeline reads it.
double pipedSeconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return 0;
  char buffer[65536];
  while (std::fread(buffer, 1, sizeof buffer, pipe) > 0) {
  }
  ::pclose(pipe);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string vantrix = argc > 1 ? argv[1] : VANTRIX_BINARY;
  const auto empty = writeTemp("vx_bench_empty.pas", "begin end.\n");
  const auto emptyLua = writeTemp("vx_bench_empty.lua", "");
  const auto lines = writeTemp(
      "vx_bench_lines.pas",
      "var i: Integer;\nbegin\n  for i := 1 to 100000 do Writeln(IntToStr(i));\nend.\n");

  const Command ours{{vantrix, "--run", empty.string()}, ""};
  if (installed("lua5.4")) {
    const auto [us, lua] = pairedMedians(ours, {{"lua5.4", emptyLua.string()}, ""}, kRounds);
    std::printf("vantrix --run of an empty script %.1f ms, lua5.4 of an empty file %.1f ms\n",
                us * 1e3, lua * 1e3);
    std::printf("RATIO vantrix_run_empty_vs_lua %.2f\n", us / lua);
    std::printf("RATIO vantrix_run_empty_vs_50ms %.2f\n", 0.05 / us);
  } else {
    std::printf("lua5.4 is not installed: no comparison with Lua\n");
  }

  double best = 1e9;
  for (int i = 0; i < 5; ++i)
    best = std::min(best, pipedSeconds("'" + vantrix + "' --run '" + lines.string() + "'"));
  std::printf("100000 Output lines through a pipe: %.3f s\n", best);
  std::printf("RATIO vantrix_run_100k_lines_vs_0.5s %.2f\n", 0.5 / best);
}
