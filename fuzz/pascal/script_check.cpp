// The host a fuzzed script meets: Writeln, includes of short names, and a
// step limit, so that every input finishes quickly.
#include "script_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pascal/pascal.h"

namespace vx::fuzz {

namespace {

// Lines a fuzzed script may execute; enough for small loops, small enough
// that every input finishes quickly.
constexpr uint64_t kStepLimit = 20000;

// Include names up to this length are found; longer ones exercise the
// "file not found" path.
constexpr size_t kLongestIncludeName = 7;

[[noreturn]] void broken(const char* promise, const std::string& detail) {
  std::fprintf(stderr, "engine broke its promise: %s\n%s\n", promise, detail.c_str());
  std::abort();
}

std::string allMessages(const pascal::Engine& engine) {
  std::string text;
  for (const pascal::CompilerMessage& m : engine.messages()) text += m.formatted() + '\n';
  return text;
}

}  // namespace

void checkScript(std::string_view text) {
  pascal::Engine engine;
  engine.setScriptText(text);
  engine.onCompile = [](pascal::Engine& e) {
    e.addFunction("procedure Writeln(s: String);", [](pascal::Call& c) { (void)c.string(0); });
  };
  engine.onNeedFile = [](std::string& name, std::string& body) {
    body = "const Included = '" + name + "';";
    return name.size() <= kLongestIncludeName;
  };
  engine.setStepLimit(kStepLimit);
  const bool compiled = engine.compile();
  const auto& messages = engine.messages();
  const bool reported =
      std::any_of(messages.begin(), messages.end(), [](const auto& m) { return m.isError(); });
  if (compiled == reported)
    broken(compiled ? "a program that compiled has error messages"
                    : "a failed compile has no error message",
           allMessages(engine));
  if (!compiled) return;
  // A failed run may well have an empty message: `raise Exception.Create('')`.
  const bool finished = engine.execute();
  if (finished && !engine.runtimeError().message.empty())
    broken("a finished run left a run-time error", engine.runtimeError().message);
  if (engine.running()) broken("the engine still runs after execute", "");
  (void)engine.disassemble();
}

}  // namespace vx::fuzz
