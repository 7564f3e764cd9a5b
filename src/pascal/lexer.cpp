// Scanner for Object Pascal source text.
#include "pascal/lexer.h"

#include "rtl/wide_strings.h"
#include "pascal/wide_string.h"

#include <cctype>
#include <cstdlib>
#include <unordered_map>

namespace vx::pascal {

namespace {

// Built once, on first use, from PASCAL_KEYWORDS and keyed by lower-case text; scanWord looks
// words up by their identifierKey form.
const std::unordered_map<std::string, Tok>& keywords() {
  // clang-format off
  static const std::unordered_map<std::string, Tok> table = {
#define X(name, text) {text, Tok::K##name},
      PASCAL_KEYWORDS(X)
#undef X
  };
  // clang-format on
  return table;
}

bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "'BEGIN'": keywords in messages are quoted in capitals.
const char* keywordQuoted(Tok t) {
  // Reverse table built once from keywords(), mapping each keyword token to its upper-case quoted
  // text, for example KBegin to "'BEGIN'". at() throws for tokens missing from the table, so
  // callers pass only keyword tokens.
  static const std::unordered_map<int, std::string> table = [] {
    std::unordered_map<int, std::string> m;
    for (const auto& [text, tok] : keywords()) {
      std::string q = "'";
      for (char c : text) q += char(std::toupper(static_cast<unsigned char>(c)));
      m[int(tok)] = q + "'";
    }
    return m;
  }();
  return table.at(int(t)).c_str();
}

}  // namespace

std::string identifierKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

const char* tokenText(Tok t) {
  switch (t) {
    case Tok::Eof: return "end of file";
    case Tok::Ident: return "identifier";
    case Tok::IntLit: return "integer";
    case Tok::FloatLit: return "number";
    case Tok::StrLit: return "string";
    case Tok::Directive: return "directive";
    default:
      // Keyword tokens are contiguous from KAnd to KXor because the enum expands PASCAL_KEYWORDS
      // in the same order as the table. Tokens that match no case here fall out of the switch to
      // "?".
      if (t >= Tok::KAnd && t <= Tok::KXor) return keywordQuoted(t);
      break;
    case Tok::Plus: return "'+'";
    case Tok::Minus: return "'-'";
    case Tok::Star: return "'*'";
    case Tok::Slash: return "'/'";
    case Tok::Eq: return "'='";
    case Tok::Ne: return "'<>'";
    case Tok::Lt: return "'<'";
    case Tok::Le: return "'<='";
    case Tok::Gt: return "'>'";
    case Tok::Ge: return "'>='";
    case Tok::LParen: return "'('";
    case Tok::RParen: return "')'";
    case Tok::LBracket: return "'['";
    case Tok::RBracket: return "']'";
    case Tok::Dot: return "'.'";
    case Tok::DotDot: return "'..'";
    case Tok::Comma: return "','";
    case Tok::Semicolon: return "';'";
    case Tok::Colon: return "':'";
    case Tok::Assign: return "':='";
    case Tok::Caret: return "'^'";
    case Tok::At: return "'@'";
  }
  return "?";
}

Lexer::Lexer(std::string text, int module, ErrorFn onError)
    : src_(std::move(text)), module_(module), onError_(std::move(onError)) {}

void Lexer::advance() {
  // Past the end nothing moves, so scanners may call advance() freely at the end of input. A
  // newline starts a new row at column 1.
  if (pos_ >= src_.size()) return;
  if (src_[pos_] == '\n') {
    ++row_;
    col_ = 1;
  } else {
    ++col_;
  }
  ++pos_;
}

// Skips blanks and comments. A comment that is a directive ({$...} or
// (*$...*)) is returned in `directive` and ends the skipping.
bool Lexer::skipSpaceAndComments(Token& directive) {
  for (;;) {
    char c = peek();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      advance();
    } else if (c == '/' && peek(1) == '/') {
      while (pos_ < src_.size() && peek() != '\n') advance();
    } else if (c == '{' || (c == '(' && peek(1) == '*')) {
      Comment read = skipComment(directive);
      // An unterminated comment has already run to the end of the text and been reported;
      // returning false lets next() produce Eof.
      if (read != Comment::Plain) return read == Comment::Directive;
    } else {
      return false;
    }
  }
}

// A { } or (* *) comment, which does not nest.
Lexer::Comment Lexer::skipComment(Token& directive) {
  bool brace = peek() == '{';
  // The comment's opening position is kept both for the error message and as the directive token's
  // position.
  int row = row_, col = col_;
  advance();
  // "(*" opens with two characters, "{" with one.
  if (!brace) advance();
  bool isDirective = peek() == '$';
  // The body starts after the '$', so "{$R+}" yields directive text "R+".
  size_t start = pos_ + (isDirective ? 1 : 0);
  size_t end = std::string::npos;
  // The first matching closer ends the comment; a '{' inside a brace comment is plain text, with
  // no nesting.
  while (pos_ < src_.size()) {
    if (brace && peek() == '}') {
      end = pos_;
      advance();
      break;
    }
    if (!brace && peek() == '*' && peek(1) == ')') {
      end = pos_;
      advance();
      advance();
      break;
    }
    advance();
  }
  if (end == std::string::npos) {
    onError_(row, col, "Unterminated comment");
    return Comment::Unterminated;
  }
  if (!isDirective) return Comment::Plain;
  directive.kind = Tok::Directive;
  directive.text = src_.substr(start, end - start);
  directive.row = row;
  directive.col = col;
  directive.module = module_;
  return Comment::Directive;
}

Token Lexer::next() {
  Token t;
  // A directive comes back as its own token, carrying the position of its opening bracket.
  if (skipSpaceAndComments(t)) return t;
  t.row = row_;
  t.col = col_;
  t.module = module_;
  // At the end of input the Eof token still carries the current row and column.
  if (pos_ >= src_.size()) return t;
  char c = peek();
  Token r;
  // '$' starts a hexadecimal integer, such as "$FF".
  if (std::isdigit(static_cast<unsigned char>(c)) || c == '$') {
    r = scanNumber();
  } else if (c == '\'' || c == '#') {
    r = scanString();
  } else if (isIdentStart(c)) {
    r = scanWord();
  } else {
    // The first character is consumed here; `d` peeks at the one after it, and `two` consumes that
    // as well for two-character symbols.
    advance();
    char d = peek();
    auto two = [&](Tok k) {
      advance();
      return k;
    };
    switch (c) {
      case '+': r.kind = Tok::Plus; break;
      case '-': r.kind = Tok::Minus; break;
      case '*': r.kind = Tok::Star; break;
      case '/': r.kind = Tok::Slash; break;
      case '=': r.kind = Tok::Eq; break;
      case '<': r.kind = d == '>' ? two(Tok::Ne) : d == '=' ? two(Tok::Le) : Tok::Lt; break;
      case '>': r.kind = d == '=' ? two(Tok::Ge) : Tok::Gt; break;
      case '(': r.kind = Tok::LParen; break;
      case ')': r.kind = Tok::RParen; break;
      case '[': r.kind = Tok::LBracket; break;
      case ']': r.kind = Tok::RBracket; break;
      case '.':
        r.kind = d == '.' ? two(Tok::DotDot) : d == ')' ? two(Tok::RBracket) : Tok::Dot;
        if (d == ')') r.text = ".)";  // told from ']' after a qualifier
        break;
      case ',': r.kind = Tok::Comma; break;
      case ';': r.kind = Tok::Semicolon; break;
      case ':': r.kind = d == '=' ? two(Tok::Assign) : Tok::Colon; break;
      case '^': r.kind = Tok::Caret; break;
      case '@': r.kind = Tok::At; break;
      // The stray character is reported and skipped, and scanning moves on to the next token.
      default: onError_(t.row, t.col, std::string("Unknown character")); return next();
    }
  }
  r.row = t.row;
  r.col = t.col;
  r.module = module_;
  return r;
}

Token Lexer::scanNumber() {
  Token t;
  int row = row_, col = col_;
  auto tooLarge = [&] { onError_(row, col, "Integer constant too large"); };
  if (peek() == '$') {
    advance();
    uint64_t v = 0;
    int digits = 0;
    while (std::isxdigit(static_cast<unsigned char>(peek()))) {
      int d = std::isdigit(static_cast<unsigned char>(peek())) ? peek() - '0'
                                                               : (std::tolower(peek()) - 'a' + 10);
      // Before shifting by 4 bits, any set bit among the top 4 would be lost. The error is
      // reported, and the digit is still folded into the value.
      if (v >> 60) tooLarge();
      v = v * 16 + uint64_t(d);
      ++digits;
      advance();
    }
    // A lone '$' with no hex digits is reported and yields integer 0.
    if (!digits) onError_(row, col, "Invalid number");
    t.kind = Tok::IntLit;
    t.intValue = v;
    return t;
  }
  size_t start = pos_;
  while (std::isdigit(static_cast<unsigned char>(peek()))) advance();
  bool isFloat = false;
  // A '.' counts as a decimal point only when a digit follows, so "1..5" scans as integer 1 and
  // then '..'.
  if (peek() == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))) {
    isFloat = true;
    advance();
    while (std::isdigit(static_cast<unsigned char>(peek()))) advance();
  }
  // An exponent needs a digit after 'e', optionally after a sign; "2e" scans as integer 2 followed
  // by the word "e".
  if ((peek() == 'e' || peek() == 'E') &&
      (std::isdigit(static_cast<unsigned char>(peek(1))) ||
       ((peek(1) == '+' || peek(1) == '-') && std::isdigit(static_cast<unsigned char>(peek(2)))))) {
    isFloat = true;
    advance();
    if (peek() == '+' || peek() == '-') advance();
    while (std::isdigit(static_cast<unsigned char>(peek()))) advance();
  }
  std::string text = src_.substr(start, pos_ - start);
  if (isFloat) {
    t.kind = Tok::FloatLit;
    t.floatValue = std::strtold(text.c_str(), nullptr);
    return t;
  }
  t.kind = Tok::IntLit;
  uint64_t v = 0;
  for (char ch : text) {
    uint64_t d = uint64_t(ch - '0');
    // This test ensures v*10 + d cannot pass UINT64_MAX. On overflow the error is reported once
    // and the value read so far is kept.
    if (v > (UINT64_MAX - d) / 10) {
      tooLarge();
      break;
    }
    v = v * 10 + d;
  }
  t.intValue = v;
  return t;
}

// 'It''s'#13#10'next' is one string token.
Token Lexer::scanString() {
  Token t;
  t.kind = Tok::StrLit;
  // Once a #code beyond a byte appears the literal is UTF-16: the CP932
  // text read so far, and each later run, joins it converted.
  std::u16string wide;
  // For a wide literal, the trailing narrow run is converted and appended, and `text` is replaced
  // by the UTF-16 bytes.
  auto finish = [&] {
    if (!t.wide) return;
    wide += rtl::ansiToWide(t.text);
    t.text = wideBytes(wide);
  };
  for (;;) {
    if (peek() == '\'') {
      int row = row_, col = col_;
      advance();
      for (;;) {
        // A quoted run cannot cross a line break or the end of the text.
        if (pos_ >= src_.size() || peek() == '\n' || peek() == '\r') {
          onError_(row, col, "Unterminated string");
          return t;
        }
        if (peek() == '\'') {
          // A doubled quote inside a quoted run stands for one quote character.
          if (peek(1) == '\'') {
            t.text += '\'';
            advance();
            advance();
            continue;
          }
          advance();
          break;
        }
        t.text += peek();
        advance();
      }
    } else if (peek() == '#') {
      int row = row_, col = col_;
      advance();
      uint64_t v = 0;
      int digits = 0;
      if (peek() == '$') {
        advance();
        // Hex codes are read to at most 8 digits and decimal codes to at most 10, which keeps `v`
        // well within 64 bits.
        while (std::isxdigit(static_cast<unsigned char>(peek())) && digits < 8) {
          int d = std::isdigit(static_cast<unsigned char>(peek()))
                      ? peek() - '0'
                      : (std::tolower(peek()) - 'a' + 10);
          v = v * 16 + uint64_t(d);
          ++digits;
          advance();
        }
      } else {
        while (std::isdigit(static_cast<unsigned char>(peek())) && digits < 10) {
          v = v * 10 + uint64_t(peek() - '0');
          ++digits;
          advance();
        }
      }
      if (!digits || v > 0xFFFF) onError_(row, col, "Invalid character code");
      // For a code from 256 to 65535, the narrow text so far is converted and appended, then the
      // code unit. `text` is cleared so the next narrow run collects on its own: in 'a'#$3042'b',
      // "a" and U+3042 go to `wide`, and finish() adds the "b".
      if (v > 255 && v <= 0xFFFF) {
        t.wide = true;
        wide += rtl::ansiToWide(t.text) + char16_t(v);
        t.text.clear();
      } else {
        // Codes up to 255 are appended as a single byte.
        t.text += char(uint8_t(v));
      }
    } else {
      finish();
      return t;
    }
  }
}

Token Lexer::scanWord() {
  Token t;
  size_t start = pos_;
  while (isIdentChar(peek())) advance();
  t.text = src_.substr(start, pos_ - start);
  t.lower = identifierKey(t.text);
  auto it = keywords().find(t.lower);
  // Any word not found in the keyword table becomes an identifier; `lower` is set in both cases.
  t.kind = it != keywords().end() ? it->second : Tok::Ident;
  return t;
}

}  // namespace vx::pascal
