// vantrix --run FILE: compiles and runs a Pascal script without a window.
// stdout receives exactly what the script window's Output pane would show.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/cli/commands.h"
#include "text/sjis.h"
#include "pascal/pascal.h"

namespace vx::cli {

namespace {

// How often (in executed lines) the run looks at the abort flag, as the
// script window does between message processing.
constexpr int kLinesPerCheck = 100000;

volatile std::sig_atomic_t abortRequested = 0;

void onInterrupt(int) { abortRequested = 1; }

// Script and include files may be UTF-8 or Shift-JIS; the engine reads CP932.
bool readSource(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  if (vx::sjis::isValidUtf8(text)) text = vx::sjis::fromUtf8(text);
  return true;
}

std::filesystem::path programFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

// A name as written, else the file-name part in the program's INCLUDE folder.
bool findInclude(std::string& name, std::string& text) {
  std::string native = name;
  for (char& c : native)
    if (c == '\\') c = '/';
  std::error_code ec;
  if (!std::filesystem::is_regular_file(native, ec)) {
    native = (programFolder() / "INCLUDE" / std::filesystem::path(native).filename()).string();
    name = native;
  }
  if (!std::filesystem::is_regular_file(native, ec)) return false;
  return readSource(native, text);
}

void writeLine(const std::string& cp932) {
  std::string utf8 = vx::sjis::toUtf8(cp932);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

// The Output pane adds lines; a text with CR LF makes several.
void addLine(const std::string& text) {
  size_t start = 0;
  for (;;) {
    size_t crlf = text.find("\r\n", start);
    if (crlf == std::string::npos) {
      writeLine(text.substr(start));
      return;
    }
    writeLine(text.substr(start, crlf - start));
    start = crlf + 2;
  }
}

}  // namespace

int runScript(int argc, char** argv) {
  if (argc != 1) {
    std::fputs("usage: vantrix --run SCRIPT\n", stderr);
    return 2;
  }
  std::string source;
  if (!readSource(argv[0], source)) {
    std::fprintf(stderr, "vantrix: cannot read %s\n", argv[0]);
    return 2;
  }
  abortRequested = 0;
  std::signal(SIGINT, onInterrupt);

  vx::pascal::Engine engine;
  engine.setScriptText(source);
  int64_t lineCounter = 0;
  bool aborted = false;
  engine.onNeedFile = findInclude;
  engine.onCompile = [](vx::pascal::Engine& e) {
    e.addFunction("procedure Writeln(s: String);", [](vx::pascal::Call& c) { addLine(c.string(0)); });
  };
  engine.onLine = [&](vx::pascal::Engine& e) {
    if (lineCounter % kLinesPerCheck == 0) {
      if (abortRequested) {
        aborted = true;
        e.stop();
      }
      std::fflush(stdout);
    }
    ++lineCounter;
  };

  bool compiled = engine.compile();
  for (const vx::pascal::CompilerMessage& m : engine.messages()) addLine("Compiler: " + m.formatted());
  if (!compiled) {
    addLine(vx::sjis::fromUtf8("--- 実行失敗！---"));
    return 1;
  }
  if (engine.execute()) {
    addLine(vx::sjis::fromUtf8(aborted ? "\r\n--- 中断！---" : "\r\n--- 終了！---"));
    return 0;
  }
  const vx::pascal::RuntimeError& err = engine.runtimeError();
  addLine(err.message + " at " + std::to_string(err.procNo) + "." + std::to_string(err.position));
  return 2;
}

}  // namespace vx::cli
