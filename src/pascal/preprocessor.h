// The token stream the compiler reads: tokens of the main source with
// include files spliced in and conditional sections ({$IFDEF} ...) left out.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pascal/lexer.h"

namespace vx::pascal {

// Deepest include nesting; a file that includes itself stops here with an
// error instead of recursing until memory runs out.
constexpr int kMaxIncludeDepth = 16;

class Preprocessor {
 public:
  using NeedFile = std::function<bool(std::string& name, std::string& text)>;
  using ErrorFn = std::function<void(int module, int row, int col, const std::string&)>;

  Preprocessor(std::string mainText, std::string mainModule, NeedFile needFile, ErrorFn onError);
  Token next();
  // Module names by index (0 is the main source).
  const std::vector<std::string>& modules() const { return modules_; }
  void define(const std::string& name);

 private:
  struct Frame {
    std::unique_ptr<Lexer> lexer;
    int module;
  };
  struct Cond {
    bool active;  // tokens of this branch are kept
    bool parentActive;
    bool sawElse;
    int row, col, module;
  };
  void directive(const Token& t);
  bool active() const { return conds_.empty() || conds_.back().active; }
  void pushLexer(std::string text, std::string module);

  std::vector<Frame> stack_;
  std::vector<Cond> conds_;
  std::set<std::string> defines_;
  std::vector<std::string> modules_;
  NeedFile needFile_;
  ErrorFn onError_;
};

}  // namespace vx::pascal
