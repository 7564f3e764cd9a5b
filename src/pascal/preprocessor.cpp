// Compiler directives: includes through the host, defines and conditional
// sections. Unknown directives are ignored, as Delphi ignores them.
#include "pascal/preprocessor.h"

#include <cctype>

namespace vx::pascal {

namespace {

// Directive names and define names are compared in upper case, so `{$ifdef Debug}` matches `DEFINE
// DEBUG`. The cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Returns an empty string when the text is all blanks, so `{$ENDIF   }` gives an empty argument
// rather than a substr from npos.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

Preprocessor::Preprocessor(std::string mainText, std::string mainModule, NeedFile needFile,
                           ErrorFn onError)
    : needFile_(std::move(needFile)), onError_(std::move(onError)) {
  // The main source becomes module 0 and the bottom frame of the stack. next() never pops that
  // frame.
  pushLexer(std::move(mainText), std::move(mainModule));
}

void Preprocessor::pushLexer(std::string text, std::string module) {
  // Each pushed lexer gets a new module index, even when the same file is included twice. The
  // error lambda captures that index, so the lexer's messages name the right module.
  int index = int(modules_.size());
  modules_.push_back(std::move(module));
  auto err = [this, index](int row, int col, const std::string& msg) {
    onError_(index, row, col, msg);
  };
  stack_.push_back({std::make_unique<Lexer>(std::move(text), index, err), index});
}

void Preprocessor::define(const std::string& name) { defines_.insert(upper(name)); }

Token Preprocessor::next() {
  for (;;) {
    Token t = stack_.back().lexer->next();
    if (t.kind == Tok::Eof) {
      // End of an included file resumes the file that included it. Only the main file's Eof ends
      // the stream.
      if (stack_.size() > 1) {
        stack_.pop_back();
        continue;
      }
      if (!conds_.empty()) {
        const Cond& c = conds_.back();
        // The innermost open conditional is reported, and the list is cleared so the error is
        // given once.
        onError_(c.module, c.row, c.col, "Unterminated $IFDEF");
        conds_.clear();
      }
      return t;
    }
    // Directives are handled even inside inactive sections, so nested IFDEF/ENDIF pairs are still
    // counted.
    if (t.kind == Tok::Directive) {
      directive(t);
      continue;
    }
    if (active()) return t;
  }
}

void Preprocessor::directive(const Token& t) {
  std::string body = trim(t.text);
  size_t sp = 0;
  // The directive word is the leading run of letters, digits and underscores. For "I 'inc.pas'"
  // the word is "I" and the argument is "'inc.pas'".
  while (sp < body.size() &&
         (std::isalnum(static_cast<unsigned char>(body[sp])) || body[sp] == '_'))
    ++sp;
  std::string word = upper(body.substr(0, sp));
  std::string arg = trim(body.substr(sp));
  // Only the argument's first word names a define: "DEFINE debug extra" defines DEBUG.
  std::string argWord = upper(arg.substr(0, arg.find_first_of(" \t")));
  auto error = [&](const std::string& msg) { onError_(t.module, t.row, t.col, msg); };

  if (word == "IFDEF" || word == "IFNDEF") {
    bool parent = active();
    bool defined = defines_.count(argWord) > 0;
    // A branch inside an inactive one starts inactive whatever the test gives. parentActive is
    // kept so a later $ELSE cannot switch it on.
    conds_.push_back(
        {parent && (word == "IFDEF" ? defined : !defined), parent, false, t.row, t.col, t.module});
    return;
  }
  if (word == "ELSE") {
    // A second $ELSE for the same $IFDEF is an error, as is one with no open $IFDEF.
    if (conds_.empty() || conds_.back().sawElse) return error("Unexpected $ELSE");
    Cond& c = conds_.back();
    c.sawElse = true;
    // With an active parent, $IFDEF X (X undefined) turns from inactive to active here. Under an
    // inactive parent it stays inactive.
    c.active = c.parentActive && !c.active;
    return;
  }
  if (word == "ENDIF" || word == "IFEND") {
    if (conds_.empty()) return error("Unexpected $ENDIF");
    conds_.pop_back();
    return;
  }
  // DEFINE, UNDEF and includes take effect only in kept sections. Unknown words fall through and
  // are ignored.
  if (!active()) return;
  if (word == "DEFINE") {
    defines_.insert(argWord);
  } else if (word == "UNDEF") {
    defines_.erase(argWord);
  } else if ((word == "I" || word == "INCLUDE") && !arg.empty() && arg[0] != '+' && arg[0] != '-') {
    std::string name = arg;
    if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
      name = name.substr(1, name.size() - 2);
    // The main file's frame counts toward the limit, so at most kMaxIncludeDepth - 1 includes can
    // be nested.
    if (int(stack_.size()) >= kMaxIncludeDepth) return error("Include files nested too deeply");
    std::string text;
    // needFile_ takes the name by reference. Whatever name it leaves there becomes the module name
    // pushed next.
    if (!needFile_ || !needFile_(name, text)) return error("Unable to find file '" + name + "'");
    pushLexer(std::move(text), name);
  }
}

}  // namespace vx::pascal
