// Runs each benchmark program in the engine (with a line callback like the
// script window's) and the same program in lua5.4 and python3, and prints
// RATIO lines: peer time / our time, per program and as geometric means.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pascal/pascal.h"

namespace {

constexpr int kRuns = 3;  // best of
const char* const kPrograms[] = {"fib", "loops", "float", "strings", "sort"};

using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

double ourTime(const std::string& path, std::string& output) {
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    vx::pascal::Engine engine;
    engine.setScriptText(readFile(path));
    std::string out;
    engine.onCompile = [&](vx::pascal::Engine& e) {
      e.addFunction("procedure Writeln(s: String);", [&](vx::pascal::Call& c) { out += c.string(0) + "\n"; });
    };
    int64_t lines = 0;
    bool abortFlag = false;
    engine.onLine = [&](vx::pascal::Engine& e) {
      if (lines % 100000 == 0 && abortFlag) e.stop();
      ++lines;
    };
    auto t0 = Clock::now();
    if (!engine.compile() || !engine.execute()) {
      std::fprintf(stderr, "%s failed\n", path.c_str());
      std::exit(1);
    }
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    output = out;
  }
  return best;
}

double peerTime(const std::string& command) {
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    auto t0 = Clock::now();
    if (std::system((command + " > /dev/null").c_str()) != 0) return -1;
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
}

}  // namespace

int main() {
  std::string dir = PASCAL_BENCH_DIR;
  // Peers are timed as whole processes; the programs run long enough that
  // interpreter start-up (a few milliseconds) hardly counts.
  double luaLog = 0, pyLog = 0;
  int n = 0;
  for (const char* name : kPrograms) {
    std::string out;
    double ours = ourTime(dir + "/" + name + ".pas", out);
    double lua = peerTime("lua5.4 " + dir + "/" + name + ".lua");
    double py = peerTime("python3 " + dir + "/" + name + ".py");
    std::printf("# %-8s ours %.3fs  lua %.3fs  python %.3fs  (%s)\n", name, ours, lua, py,
                out.substr(0, out.find('\n')).c_str());
    std::printf("RATIO lua_%s %.2f\n", name, lua / ours);
    std::printf("RATIO python_%s %.2f\n", name, py / ours);
    luaLog += std::log(lua / ours);
    pyLog += std::log(py / ours);
    ++n;
  }
  std::printf("RATIO lua_geomean %.2f\n", std::exp(luaLog / n));
  std::printf("RATIO python_geomean %.2f\n", std::exp(pyLog / n));
  return 0;
}
