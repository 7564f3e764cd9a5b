// Tokens of Object Pascal source: words, numbers, strings with #nn codes,
// symbols; comments are skipped and compiler directives handed on whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vx::pascal {

// clang-format off
#define PASCAL_KEYWORDS(X)                                                                      \
  X(And, "and") X(Array, "array") X(As, "as") X(Begin, "begin") X(Case, "case")                   \
  X(Class, "class") X(Const, "const") X(Constructor, "constructor") X(Destructor, "destructor")   \
  X(Div, "div") X(Do, "do") X(Downto, "downto") X(Else, "else") X(End, "end")                    \
  X(Except, "except") X(Finally, "finally") X(For, "for")                     \
  X(Function, "function") X(Goto, "goto") X(If, "if") X(Implementation, "implementation")        \
  X(In, "in") X(Inherited, "inherited") X(Interface, "interface") X(Is, "is") X(Label, "label")  \
  X(Mod, "mod") X(Nil, "nil") X(Not, "not") X(Object, "object") X(Of, "of") X(Or, "or")           \
  X(Packed, "packed") X(Procedure, "procedure") X(Program, "program") X(Property, "property")    \
  X(Raise, "raise") X(Record, "record") X(Repeat, "repeat") X(Set, "set") X(Shl, "shl")          \
  X(Shr, "shr") X(String, "string") X(Then, "then") X(To, "to") X(Try, "try") X(Type, "type")    \
  X(Unit, "unit") X(Until, "until") X(Uses, "uses") X(Var, "var") X(While, "while")              \
  X(With, "with") X(Xor, "xor")
// clang-format on

enum class Tok : uint8_t {
  Eof,
  Ident,
  IntLit,
  FloatLit,
  StrLit,  // also a single character: 'a', #13
  Directive,
#define X(name, text) K##name,
  PASCAL_KEYWORDS(X)
#undef X
  // symbols
  Plus,
  Minus,
  Star,
  Slash,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  LParen,
  RParen,
  LBracket,
  RBracket,
  Dot,
  DotDot,
  Comma,
  Semicolon,
  Colon,
  Assign,
  Caret,
  At,
};

const char* tokenText(Tok t);  // for messages: "'BEGIN'", "';'"

// Identifiers are the same word in any case: this is the form they are
// looked up by. Only ASCII letters fold; identifiers have no others.
std::string identifierKey(std::string_view name);

struct Token {
  Tok kind = Tok::Eof;
  std::string text;   // identifier as written, string value, directive body
  bool wide = false;  // a string literal with a #code above 255: `text` holds UTF-16
  std::string lower;  // identifiers and keywords, lower case
  uint64_t intValue = 0;
  long double floatValue = 0;
  int row = 1, col = 1;
  int module = 0;  // index into the module name table
  int seq = 0;     // the compiler's reading order, for sorting messages
};

// Scans one source text. Errors (unterminated strings and comments, stray
// characters) go to `onError`, and scanning carries on.
class Lexer {
 public:
  using ErrorFn = std::function<void(int row, int col, const std::string&)>;
  Lexer(std::string text, int module, ErrorFn onError);
  Token next();

 private:
  char peek(size_t k = 0) const { return pos_ + k < src_.size() ? src_[pos_ + k] : '\0'; }
  void advance();
  bool skipSpaceAndComments(Token& directive);
  enum class Comment { Plain, Directive, Unterminated };
  Comment skipComment(Token& directive);
  Token scanNumber();
  Token scanString();
  Token scanWord();

  std::string src_;
  size_t pos_ = 0;
  int row_ = 1, col_ = 1;
  int module_;
  ErrorFn onError_;
};

}  // namespace vx::pascal
