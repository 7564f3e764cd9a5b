// Runs each benchmark program in the engine (with a line callback like the
// script window's) and the same program in lua5.4 and python3, and prints
// RATIO lines: peer time / our time, per program and as geometric means.
// The same Pascal compiled to native code by Free Pascal (fpc -O2), when
// installed, shows how far an interpreter is from the limit: RATIO fpc_*.
// A ratio is printed only when all printed the same answer; a peer that
// fails or disagrees ends the benchmark with an error instead.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "pascal/pascal.h"

namespace {

constexpr int kRuns = 3;  // best of

struct Program {
  const char* name;
  // Where the three do not run the same algorithm step for step, what each
  // language does in its own idiom.
  const char* idiom;
};
// clang-format off
const Program kPrograms[] = {
    {"fib", nullptr},
    {"loops", nullptr},
    {"float", nullptr},
    {"strings", "string building: Pascal and Python append to one string, Lua collects a table "
                "and joins it once (table.concat), as each language is normally written"},
    {"sort", nullptr},
    {"mandel", nullptr},
    {"gcd", nullptr},
    {"sieve", nullptr},
    {"strbuild", "string building: Lua collects a table and joins it once (table.concat)"},
    {"records", "record access: Lua keeps each record as a table, Python as an object with __slots__"},
};
// clang-format on

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "bench_pascal: %s\n", why.c_str());
  std::exit(1);
}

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
      e.addFunction("procedure Writeln(s: String);",
                    [&](vx::pascal::Call& c) { out += c.string(0) + "\n"; });
    };
    int64_t lines = 0;
    bool abortFlag = false;
    engine.onLine = [&](vx::pascal::Engine& e) {
      if (lines % 100000 == 0 && abortFlag) e.stop();
      ++lines;
    };
    auto t0 = Clock::now();
    if (!engine.compile() || !engine.execute()) fail(path + " failed in our engine");
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    output = out;
  }
  return best;
}

// Runs a peer as a whole process, best of kRuns, keeping what it printed.
double peerTime(const std::string& command, std::string& output) {
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    auto t0 = Clock::now();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) fail("cannot start: " + command);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    if (status != 0) fail(command + " failed (status " + std::to_string(status) + "): " + out);
    output = out;
  }
  return best;
}

// The program compiled by fpc in Delphi mode into `dir`, with the engine's
// Writeln(s: String) as a shim; empty when it does not compile.
std::string fpcBinary(const std::string& source, const std::string& name, const std::string& dir) {
  const std::string pas = dir + "/" + name + ".pas";
  std::ofstream(pas, std::ios::binary)
      << "uses SysUtils;\n"
      << "procedure Writeln(s: String); begin System.Writeln(s); end;\n"
      << readFile(source);
  const std::string command =
      "cd " + dir + " && fpc -Mdelphi -O2 " + name + ".pas > " + name + ".log 2>&1";
  return std::system(command.c_str()) == 0 ? dir + "/" + name : std::string();
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Each language prints a Double with its own number of digits, so numbers
// compare to 12 significant digits and everything else exactly.
bool sameWord(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char *endA, *endB;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  if (*endA || *endB || endA == a.c_str() || endB == b.c_str()) return false;
  return std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
}

void requireSameAnswer(const char* program, const std::string& ours, const char* peer,
                       const std::string& theirs) {
  const auto a = words(ours), b = words(theirs);
  bool same = a.size() == b.size() && !a.empty();
  for (size_t i = 0; same && i < a.size(); ++i) same = sameWord(a[i], b[i]);
  auto shown = [](const std::string& text) {
    return text.substr(0, text.find_last_not_of("\r\n") + 1);
  };
  if (!same)
    fail(std::string(program) + ": " + peer + " printed '" + shown(theirs) + "', we printed '" +
         shown(ours) + "'");
}

}  // namespace

// Arguments, when given, name the programs to run (for profiling one).
int main(int argc, char** argv) {
  const std::vector<std::string> only(argv + 1, argv + argc);
  std::string dir = PASCAL_BENCH_DIR;
  // Peers are timed as whole processes; the programs run long enough that
  // interpreter start-up (a few milliseconds) hardly counts.
  double luaLog = 0, pyLog = 0, fpcLog = 0;
  int n = 0;
  const bool haveFpc = std::system("fpc -iV > /dev/null 2>&1") == 0;
  const std::filesystem::path fpcDir =
      std::filesystem::temp_directory_path() / ("bench_pascal_fpc." + std::to_string(getpid()));
  if (haveFpc)
    std::filesystem::create_directories(fpcDir);
  else
    std::printf("# fpc not found: no comparison with native code\n");
  for (const Program& p : kPrograms) {
    if (!only.empty() && std::find(only.begin(), only.end(), p.name) == only.end()) continue;
    const std::string base = dir + "/" + p.name;
    std::string ourOut, luaOut, pyOut;
    const double ours = ourTime(base + ".pas", ourOut);
    const double lua = peerTime("lua5.4 " + base + ".lua", luaOut);
    const double py = peerTime("python3 " + base + ".py", pyOut);
    requireSameAnswer(p.name, ourOut, "lua5.4", luaOut);
    requireSameAnswer(p.name, ourOut, "python3", pyOut);
    std::printf("# %-8s ours %.3fs  lua %.3fs  python %.3fs  (%s)\n", p.name, ours, lua, py,
                ourOut.substr(0, ourOut.find('\n')).c_str());
    if (p.idiom) std::printf("# %-8s idiom, not the same algorithm: %s\n", p.name, p.idiom);
    std::printf("RATIO lua_%s %.2f\n", p.name, lua / ours);
    std::printf("RATIO python_%s %.2f\n", p.name, py / ours);
    if (haveFpc) {
      const std::string binary = fpcBinary(base + ".pas", p.name, fpcDir.string());
      if (binary.empty())
        fail(std::string(p.name) + ": fpc could not compile it (see " + fpcDir.string() + ")");
      std::string fpcOut;
      const double fpc = peerTime(binary, fpcOut);
      requireSameAnswer(p.name, ourOut, "fpc", fpcOut);
      std::printf("# %-8s fpc -O2 %.3fs\n", p.name, fpc);
      std::printf("RATIO fpc_%s %.3f\n", p.name, fpc / ours);
      fpcLog += std::log(fpc / ours);
    }
    luaLog += std::log(lua / ours);
    pyLog += std::log(py / ours);
    ++n;
  }
  std::printf("RATIO lua_geomean %.2f\n", std::exp(luaLog / n));
  std::printf("RATIO python_geomean %.2f\n", std::exp(pyLog / n));
  if (haveFpc) {
    std::printf("RATIO fpc_geomean %.3f\n", std::exp(fpcLog / n));
    std::filesystem::remove_all(fpcDir);
  }
  return 0;
}
