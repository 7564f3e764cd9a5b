// WQL: tokens, a recursive-descent parser in the grammar's order, and the
// evaluation of a condition on one object.
#include "script/ext/wql.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "script/ext/hash_catalog.h"

namespace vx::script {

// A node of the condition tree: a comparison, or NOT / AND / OR of children.
struct WqlCondition {
  // A Compare node uses property, op and literal. A Not node uses only left, since join leaves
  // right null. And and Or nodes use both children, and the parser never leaves either of them
  // null.
  enum class Kind { Compare, Not, And, Or } kind = Kind::Compare;
  // op holds one of =, <>, <, >, <=, >= or LIKE; comparison turns != into <>, so evaluate never
  // sees !=.
  std::string property, op;
  std::optional<std::string> literal;  // nullopt: NULL
  std::shared_ptr<const WqlCondition> left, right;
};

namespace {

// Bounds the nesting a query may ask of the recursive parser.
constexpr int kMaxDepth = 64;

// A default Token is End, so out.push_back({}) closes every token list with exactly one End.
struct Token {
  enum class Kind { Word, Text, Number, Symbol, End } kind = Kind::End;
  std::string text;
};

// Yields nullopt for a quote left open or for a character that starts no token. A quote has no
// escape, so 'it''s' becomes two Text tokens. A number runs on over digits and dots, so 1.2.3 is
// one Number token; as a literal it later fails strtod and compares as text.
std::optional<std::vector<Token>> tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = uint8_t(s[i]);
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      size_t end = s.find(char(c), i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      out.push_back({Token::Kind::Text, std::string(s.substr(i + 1, end - i - 1))});
      i = end + 1;
    } else if (std::isdigit(c) ||
               (c == '-' && i + 1 < s.size() && std::isdigit(uint8_t(s[i + 1])))) {
      size_t j = i + 1;
      while (j < s.size() && (std::isdigit(uint8_t(s[j])) || s[j] == '.')) ++j;
      out.push_back({Token::Kind::Number, std::string(s.substr(i, j - i))});
      i = j;
    } else if (std::isalpha(c) || c == '_') {
      size_t j = i + 1;
      while (j < s.size() && (std::isalnum(uint8_t(s[j])) || s[j] == '_')) ++j;
      out.push_back({Token::Kind::Word, std::string(s.substr(i, j - i))});
      i = j;
    } else {
      // The two-character symbols are tried first so that <> is not read as < followed by >.
      static const char* const kSymbols[] = {"<>", "!=", "<=", ">=", "=", "<",
                                             ">",  "(",  ")",  "*",  ","};
      const char* hit = nullptr;
      for (const char* sym : kSymbols)
        if (s.substr(i, std::strlen(sym)) == sym) {
          hit = sym;
          break;
        }
      if (!hit) return std::nullopt;
      out.push_back({Token::Kind::Symbol, hit});
      i += std::strlen(hit);
    }
  }
  out.push_back({});
  return out;
}

// pos_ never passes the End token: word and symbol advance only on a match, End matches neither,
// and next stays put on End.
class Parser {
 public:
  explicit Parser(std::vector<Token> t) : t_(std::move(t)) {}

  // query -> SELECT * FROM class [WHERE condition]
  std::optional<WqlQuery> query() {
    WqlQuery q;
    if (!word("SELECT") || !symbol("*") || !word("FROM") || peek().kind != Token::Kind::Word)
      return std::nullopt;
    q.className = next().text;
    // A WHERE whose condition fails to parse rejects the whole query rather than dropping the
    // filter.
    if (word("WHERE")) {
      q.where = condition(0);
      if (!q.where) return std::nullopt;
    }
    if (peek().kind != Token::Kind::End) return std::nullopt;
    return q;
  }

 private:
  using Node = std::shared_ptr<const WqlCondition>;

  const Token& peek() const { return t_[pos_]; }
  const Token& next() { return t_[pos_ < t_.size() - 1 ? pos_++ : pos_]; }
  bool word(const char* w) {
    if (peek().kind != Token::Kind::Word || !sameName(peek().text, w)) return false;
    ++pos_;
    return true;
  }
  bool symbol(const char* s) {
    if (peek().kind != Token::Kind::Symbol || peek().text != s) return false;
    ++pos_;
    return true;
  }
  static Node join(WqlCondition::Kind kind, Node l, Node r) {
    auto n = std::make_shared<WqlCondition>();
    n->kind = kind;
    n->left = std::move(l);
    n->right = std::move(r);
    return n;
  }

  // One level of a chain of the same operator: operand {keyword operand}.
  Node chain(int depth, const char* keyword, WqlCondition::Kind kind,
             Node (Parser::*operand)(int)) {
    // Builds a left-leaning tree, so a OR b OR c gives Or(Or(a, b), c). A failed operand nulls the
    // result and ends the loop. depth is passed on unchanged; only NOT and parentheses deepen it.
    Node l = (this->*operand)(depth);
    while (l && word(keyword)) {
      Node r = (this->*operand)(depth);
      l = r ? join(kind, l, r) : nullptr;
    }
    return l;
  }
  // condition -> and {OR and}
  Node condition(int depth) {
    // Both condition and notTerm check depth, so more than 64 nested parentheses or NOTs yield
    // nullptr rather than deeper recursion.
    if (depth > kMaxDepth) return nullptr;
    return chain(depth, "OR", WqlCondition::Kind::Or, &Parser::andTerm);
  }
  // and -> not {AND not}
  Node andTerm(int depth) { return chain(depth, "AND", WqlCondition::Kind::And, &Parser::notTerm); }
  // not -> NOT not | '(' condition ')' | property op literal
  Node notTerm(int depth) {
    if (depth > kMaxDepth) return nullptr;
    if (word("NOT")) {
      Node inner = notTerm(depth + 1);
      return inner ? join(WqlCondition::Kind::Not, inner, nullptr) : nullptr;
    }
    if (symbol("(")) {
      Node inner = condition(depth + 1);
      return inner && symbol(")") ? inner : nullptr;
    }
    return comparison();
  }
  Node comparison() {
    if (peek().kind != Token::Kind::Word) return nullptr;
    auto n = std::make_shared<WqlCondition>();
    n->property = next().text;
    static const char* const kOps[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
    // LIKE is tested before the symbols, and the op.empty() guard lets at most one symbol be
    // consumed. Each symbol token is whole, so a <= token never matches <.
    if (word("LIKE")) n->op = "LIKE";
    for (const char* op : kOps)
      if (n->op.empty() && symbol(op)) n->op = std::string(op) == "!=" ? "<>" : op;
    if (n->op.empty()) return nullptr;
    // At End, next returns End again, which no branch accepts, so a missing literal gives nullptr.
    // NULL leaves literal as nullopt. Any other bare word, such as a second property name, is
    // rejected.
    const Token& lit = next();
    if (lit.kind == Token::Kind::Text || lit.kind == Token::Kind::Number)
      n->literal = lit.text;
    else if (lit.kind == Token::Kind::Word && sameName(lit.text, "TRUE"))
      n->literal = "True";
    else if (lit.kind == Token::Kind::Word && sameName(lit.text, "FALSE"))
      n->literal = "False";
    else if (!(lit.kind == Token::Kind::Word && sameName(lit.text, "NULL")))
      return nullptr;
    return n;
  }

  std::vector<Token> t_;
  size_t pos_ = 0;
};

// The text is numeric only when strtod consumes all of it: 12 and -3.5 parse, while 12abc and the
// empty text do not.
std::optional<double> number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  return *end == '\0' ? std::optional<double>(v) : std::nullopt;
}

// Goes through uint8_t so that bytes above 127 never reach tolower as negative values.
char fold(char c) { return char(std::tolower(uint8_t(c))); }

// LIKE with % and _, case-insensitive; iterative with one backtrack point,
// so that no pattern takes more than quadratic time.
bool like(std::string_view s, std::string_view p) {
  // Example with s=abc and p=a%c: a matches; % records starP=1 and starS=1; c fails against b, so
  // pi returns to 2 and si moves to 2; c then matches and pi ends at 3, the pattern's length, so
  // the result is true. A later % replaces the backtrack point.
  size_t si = 0, pi = 0, starP = std::string_view::npos, starS = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == '_' || fold(p[pi]) == fold(s[si]))) {
      ++si;
      ++pi;
    } else if (pi < p.size() && p[pi] == '%') {
      starP = pi++;
      starS = si;
    } else if (starP != std::string_view::npos) {
      pi = starP + 1;
      si = ++starS;
    } else
      return false;
  }
  while (pi < p.size() && p[pi] == '%') ++pi;
  return pi == p.size();
}

int compareText(const std::string& a, const std::string& b) {
  auto na = number(a), nb = number(b);
  // When both sides are numbers the comparison is numeric, so 10 > 9. Otherwise it goes byte by
  // byte after folding, with the shorter prefix first: 10a < 9 because 1 < 9, and abc < abcd.
  if (na && nb) return *na < *nb ? -1 : *na > *nb ? 1 : 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool evaluate(const WqlCondition& c, const WmiObject& o) {
  switch (c.kind) {
    // NOT is applied after the comparison, so NOT Name = NULL is true even though Name = NULL
    // alone is false.
    case WqlCondition::Kind::Not: return !evaluate(*c.left, o);
    case WqlCondition::Kind::And: return evaluate(*c.left, o) && evaluate(*c.right, o);
    case WqlCondition::Kind::Or: return evaluate(*c.left, o) || evaluate(*c.right, o);
    case WqlCondition::Kind::Compare: break;
  }
  const std::optional<std::string>* v = o.find(c.property);
  // A missing property (nullptr) and a NULL value both make every comparison false, including <>.
  if (!v || !*v || !c.literal) return false;
  if (c.op == "LIKE") return like(**v, *c.literal);
  int r = compareText(**v, *c.literal);
  if (c.op == "=") return r == 0;
  if (c.op == "<>") return r != 0;
  if (c.op == "<") return r < 0;
  if (c.op == ">") return r > 0;
  if (c.op == "<=") return r <= 0;
  return r >= 0;
}

}  // namespace

// Returns the first property whose name passes sameName. The pointer stays valid only while
// properties is unchanged. nullptr means the property is absent; a pointer to nullopt means its
// value is NULL.
const std::optional<std::string>* WmiObject::find(std::string_view name) const {
  for (const auto& [n, v] : properties)
    if (sameName(n, name)) return &v;
  return nullptr;
}

bool WqlQuery::matches(const WmiObject& o) const { return !where || evaluate(*where, o); }

std::optional<WqlQuery> parseWql(std::string_view text) {
  auto tokens = tokenize(text);
  if (!tokens) return std::nullopt;
  return Parser(std::move(*tokens)).query();
}

}  // namespace vx::script
