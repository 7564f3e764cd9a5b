// pascal_bytecode_dump [--run] FILE...: compiles each Pascal program with the
// test host's Writeln and prints its byte code (or, with --run, its output).
// tests/pascal/bytecode_check.sh compares the byte code of every test and
// benchmark program before and after a change to the compiler.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "script_host.h"

int main(int argc, char** argv) {
  bool run = argc > 1 && std::strcmp(argv[1], "--run") == 0;
  int status = 0;
  for (int k = run ? 2 : 1; k < argc; ++k) {
    std::ifstream in(argv[k], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    vx::pascal::test::ScriptHost host;
    if (run) {
      std::fputs(host.run(text.str()).c_str(), stdout);
      continue;
    }
    if (!host.compile(text.str())) {
      std::fprintf(stderr, "%s: %s\n", argv[k], host.firstMessage().c_str());
      status = 1;
      continue;
    }
    std::printf("== %s\n%s", argv[k], host.engine.disassemble().c_str());
  }
  return status;
}
