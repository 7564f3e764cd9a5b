// A minimal host for tests: Writeln collects lines, scripts come from text.
#pragma once

#include <string>
#include <vector>

#include "pascal/pascal.h"

namespace vx::pascal::test {

struct ScriptHost {
  Engine engine;
  std::vector<std::string> output;

  ScriptHost() {
    engine.onCompile = [this](Engine& e) {
      // Like the Output pane, a text with CR LF adds several lines.
      e.addFunction("procedure Writeln(s: String);", [this](Call& c) {
        std::string s = c.string(0);
        for (size_t crlf; (crlf = s.find("\r\n")) != std::string::npos; s.erase(0, crlf + 2))
          output.push_back(s.substr(0, crlf));
        output.push_back(s);
      });
      if (extraDeclarations) extraDeclarations(e);
    };
  }
  std::function<void(Engine&)> extraDeclarations;

  bool compile(const std::string& source) {
    engine.setScriptText(source);
    return engine.compile();
  }
  std::string firstMessage() const {
    return engine.messages().empty() ? std::string() : engine.messages()[0].formatted();
  }
  // Compiles and runs; returns the output lines joined with '\n', or the
  // first compiler message, or the run-time error.
  std::string run(const std::string& source) {
    output.clear();
    if (!compile(source)) return "compile: " + firstMessage();
    bool ok = engine.execute();
    std::string text;
    for (const std::string& l : output) text += l + "\n";
    if (!ok) text += "error: " + engine.runtimeError().message;
    return text;
  }
};

}  // namespace vx::pascal::test
