// Writes programs top-down from the grammar tables: declarations first, so
// that every statement after them draws only on names in scope, with
// types that fit; the rare ill-typed piece is welcome, since the compiler
// must answer it with a message.
#include "program_generator.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "pascal_grammar.h"
#include "random_source.h"

namespace vx::fuzz {

namespace {

// Bounds that keep a program small enough to compile and run in well under
// a millisecond, yet deep enough to nest every construct in every other.
constexpr int kMinStatements = 8;
constexpr int kMaxStatements = 60;
constexpr int kMaxRoutineStatements = 20;
constexpr int kMaxExpressionDepth = 4;
constexpr int kMaxRoutines = 5;
constexpr int kMaxRoutineNesting = 2;
constexpr int kMaxBlockDepth = 4;
constexpr int kMaxParameters = 4;
// Loops take their counters k1..k3 by nesting level; deeper loops are not
// generated.
constexpr int kLoopCounters = 3;

struct Variable {
  std::string name;
  std::string type;
  Kind kind;
  bool assignable;
};

struct Parameter {
  std::string mode;
  std::string name;
  DeclaredType type;
  bool openArray;
};

struct Routine {
  std::string name;
  std::vector<Parameter> params;
  std::optional<DeclaredType> result;
  bool nested;
  bool open;  // its body is being written: calls to it recurse
};

class Generator;
using StatementRule = void (Generator::*)(int depth);

class Generator {
 public:
  explicit Generator(uint64_t seed) : rnd_(seed) {
    for (const GlobalVariable& g : globalVariables())
      scope_.push_back({g.name, g.type, g.kind, true});
  }

  std::string program();
  std::string lone(int indent);

  // --- statements, each one rule of the weighted table below -----------------
  void assignment(int depth);
  void simple(int depth);
  void rare(int depth);
  void ifStatement(int depth);
  void forLoop(int depth);
  void whileLoop(int depth) { countedLoop(depth, true); }
  void repeatLoop(int depth) { countedLoop(depth, false); }
  void caseStatement(int depth);
  void tryExcept(int depth);
  void tryFinally(int depth);
  void compound(int depth);
  void callStatement(int depth);
  void jump(int depth);
  void directive(int depth);

 private:
  // --- expressions -----------------------------------------------------------
  std::string expression(Kind kind, int depth);
  std::string leaf(Kind kind);
  std::string fill(std::string_view form, int depth);
  std::string hole(char letter, int depth);
  std::string place(Kind kind, const char* type, int depth);
  std::string index(int depth);
  std::string smallCount() { return std::to_string(rnd_.below(41)); }
  std::string arrayName();
  std::string intFunctionName();
  std::string call(const Routine& r, int depth);
  std::string argument(const Parameter& p, int depth);
  const Routine* callable(std::optional<Kind> result);

  // --- statements --------------------------------------------------------------
  void statement(int depth);
  void statements(int depth, int most);
  // A level deeper and indented: one statement for the caller to end, or a
  // list of up to `most` each ended with `;`.
  void nested(int depth) {
    indent_ += 2;
    statement(depth + 1);
    indent_ -= 2;
  }
  void nestedList(int depth, int most) {
    indent_ += 2;
    statements(depth + 1, most);
    indent_ -= 2;
  }
  void terminate() { out_.insert(out_.size() - 1, ";"); }
  void line(std::string_view text) {
    out_.append(size_t(indent_), ' ');
    out_.append(text);
    out_ += '\n';
  }
  void loopBody(int depth, const std::string& counter);
  void countedLoop(int depth, bool testFirst);

  // --- declarations ----------------------------------------------------------
  void declarations();
  void routine(int nesting);
  std::string heading(const Routine& r);
  DeclaredType anyType() { return rnd_.pick(declaredTypes()); }
  std::string fresh(const char* prefix) { return prefix + std::to_string(++names_); }

  RandomSource rnd_;
  std::string out_;
  int indent_ = 0;
  std::vector<Variable> scope_;
  std::vector<Routine> routines_;
  int budget_ = 0;
  int loops_ = 0;     // enclosing loops: Break, Continue, the next counter
  int handlers_ = 0;  // enclosing exception handlers: bare `raise`
  int names_ = 0;
};

struct WeightedRule {
  int weight;
  StatementRule rule;
};

// How often each statement form is chosen; compound forms only while the
// block depth and the program's statement budget allow.
// clang-format off
constexpr WeightedRule kStatementRules[] = {
    {30, &Generator::assignment}, {22, &Generator::simple},       {1, &Generator::rare},
    {10, &Generator::ifStatement}, {8, &Generator::forLoop},      {3, &Generator::whileLoop},
    {3, &Generator::repeatLoop},  {5, &Generator::caseStatement}, {5, &Generator::tryExcept},
    {3, &Generator::tryFinally},  {3, &Generator::compound},      {8, &Generator::callStatement},
    {3, &Generator::jump},        {1, &Generator::directive}};
// clang-format on
constexpr size_t kFlatRules = 3;  // the first rules nest no statements

// Statements that end a run early or change what later statements meet;
// seldom, so that most runs go on. Left out while the engine does not
// survive them, since they would stop every fuzzing run that meets them:
// `dyn1 := nil` (findings/dynamic_array_assigned_nil.pas). A bare
// `sl1.Free` is mended (corpus/fuzz_pascal/method_call_on_freed_object.pas)
// and can join the list once the kept corpus is regenerated with it.
constexpr const char* kRareStatements[] = {"Halt", "sl1 := nil", "sl1 := TStringList.Create",
                                           "f1 := nil", "Exit"};

// --- expressions -----------------------------------------------------------------

std::string Generator::expression(Kind kind, int depth) {
  if (depth >= kMaxExpressionDepth || rnd_.chance(35)) return leaf(kind);
  if (rnd_.chance(12))
    if (const Routine* r = callable(kind)) return call(*r, depth + 1);
  return fill(rnd_.pick(grammarOf(kind).forms), depth + 1);
}

std::string Generator::leaf(Kind kind) {
  if (kind == Kind::Int && rnd_.chance(40)) return std::to_string(rnd_.below(10));
  std::vector<const Variable*> vars;
  for (const Variable& v : scope_)
    if (v.kind == kind) vars.push_back(&v);
  if (!vars.empty() && rnd_.chance(60)) return vars[rnd_.below(vars.size())]->name;
  return rnd_.pick(grammarOf(kind).literals);
}

std::string Generator::fill(std::string_view form, int depth) {
  std::string text;
  for (size_t k = 0; k < form.size(); ++k) {
    if (form[k] != '%' || k + 1 == form.size()) {
      text += form[k];
      continue;
    }
    text += hole(form[++k], depth);
  }
  return text;
}

std::string Generator::hole(char letter, int depth) {
  switch (letter) {
    case '%': return "%";
    case 'n': return smallCount();
    case 'x': return index(depth);
    case 'A': return arrayName();
    case 'F': return intFunctionName();
    case 'I': return place(Kind::Int, "Integer", depth);
    case 'S': return place(Kind::Str, "String", depth);
    default: break;
  }
  std::optional<Kind> kind = kindOfHole(letter);
  return kind ? expression(*kind, depth) : std::string(1, letter);
}

// A variable of exactly `type`, or a field or element of that kind.
std::string Generator::place(Kind kind, const char* type, int depth) {
  std::vector<const Variable*> vars;
  for (const Variable& v : scope_)
    if (v.assignable && v.kind == kind && (!type || v.type == type)) vars.push_back(&v);
  std::span<const char* const> places = grammarOf(kind).places;
  if (!places.empty() && (vars.empty() || rnd_.chance(35))) return fill(rnd_.pick(places), depth);
  if (vars.empty()) return leaf(kind);
  return vars[rnd_.below(vars.size())]->name;
}

// A constant index outside the bounds is a compile error, so computed ones
// are folded into range; `i1 mod 8` leaves the range check to the run.
std::string Generator::index(int depth) {
  if (rnd_.chance(75)) return std::to_string(rnd_.below(4));
  if (rnd_.chance(20)) return "(i1 mod 8)";
  return "(Abs(" + expression(Kind::Int, depth) + ") mod 4)";
}

std::string Generator::arrayName() {
  std::vector<const Variable*> arrays;
  for (const Variable& v : scope_)
    if (v.kind == Kind::IntArray) arrays.push_back(&v);
  if (arrays.empty() || rnd_.chance(20)) return "CPrimes";
  return arrays[rnd_.below(arrays.size())]->name;
}

// Routines that fit TIntFunc; nested routines may not be assigned.
std::string Generator::intFunctionName() {
  std::vector<const Routine*> fits;
  for (const Routine& r : routines_)
    if (!r.nested && r.result && std::string_view(r.result->name) == "Integer" &&
        r.params.size() == 1 && r.params[0].mode.empty() && !r.params[0].openArray &&
        std::string_view(r.params[0].type.name) == "Integer")
      fits.push_back(&r);
  if (fits.empty() || rnd_.chance(30)) return "Twice";
  return fits[rnd_.below(fits.size())]->name;
}

// A routine returning `result` (nullopt: a procedure); a routine whose body
// is still being written is seldom chosen, so recursion stays rare.
const Routine* Generator::callable(std::optional<Kind> result) {
  std::vector<const Routine*> fits;
  for (const Routine& r : routines_) {
    bool kindFits = result ? (r.result && r.result->kind == *result) : !r.result;
    if (kindFits && (!r.open || rnd_.chance(15))) fits.push_back(&r);
  }
  return fits.empty() ? nullptr : fits[rnd_.below(fits.size())];
}

std::string Generator::call(const Routine& r, int depth) {
  std::string text = r.name;
  if (r.params.empty()) return text;
  text += '(';
  for (size_t k = 0; k < r.params.size(); ++k) {
    if (k) text += ", ";
    text += argument(r.params[k], depth);
  }
  return text + ')';
}

std::string Generator::argument(const Parameter& p, int depth) {
  if (p.openArray) {
    switch (rnd_.below(4)) {
      case 0: return "[]";
      case 1: return "dyn1";
      case 2: return "[" + expression(Kind::Int, depth) + "]";
      default: {
        // Two statements: the order of the operands of `+` is unspecified,
        // and a seed must give the same program with any compiler.
        std::string first = expression(Kind::Int, depth);
        return "[" + first + ", " + expression(Kind::Int, depth) + ", 7]";
      }
    }
  }
  if (p.mode == "var " || p.mode == "out ") {
    for (const Variable& v : scope_)
      if (v.assignable && v.type == p.type.name && rnd_.chance(50)) return v.name;
    for (const GlobalVariable& g : globalVariables())
      if (g.type == std::string_view(p.type.name)) return g.name;
  }
  return expression(p.type.kind, depth);
}

// --- statements ------------------------------------------------------------------

void Generator::statement(int depth) {
  --budget_;
  bool flatOnly = depth >= kMaxBlockDepth || budget_ <= 0;
  std::span<const WeightedRule> rules(kStatementRules);
  if (flatOnly) rules = rules.first(kFlatRules);
  int total = 0;
  for (const WeightedRule& r : rules) total += r.weight;
  int roll = int(rnd_.below(size_t(total)));
  for (const WeightedRule& r : rules) {
    if (roll < r.weight) return (this->*r.rule)(depth);
    roll -= r.weight;
  }
}

void Generator::statements(int depth, int most) {
  int count = 1 + int(rnd_.below(size_t(most)));
  for (int k = 0; k < count; ++k) {
    statement(depth);
    terminate();
  }
}

void Generator::assignment(int depth) {
  const DeclaredType& t = anyType();
  std::string target =
      rnd_.chance(70) ? place(t.kind, t.name, depth) : place(t.kind, nullptr, depth);
  line(target + " := " + expression(t.kind, depth));
}

void Generator::simple(int depth) { line(fill(rnd_.pick(simpleStatements()), depth)); }

void Generator::rare(int) { line(rnd_.pick(std::span<const char* const>(kRareStatements))); }

void Generator::ifStatement(int depth) {
  line("if " + expression(Kind::Bool, depth) + " then");
  if (!rnd_.chance(40)) {
    nested(depth);
    return;
  }
  compound(depth);
  line("else");
  nested(depth);
}

void Generator::loopBody(int depth, const std::string& counter) {
  ++loops_;
  scope_.push_back({counter, "Integer", Kind::Int, false});
  nested(depth);
  scope_.pop_back();
  --loops_;
}

void Generator::forLoop(int depth) {
  if (loops_ >= kLoopCounters) return assignment(depth);
  std::string counter = "k" + std::to_string(loops_ + 1);
  if (rnd_.chance(15)) {
    line("for col1 := " + expression(Kind::Color, depth) + " to High(TColor) do");
    return loopBody(depth, counter);
  }
  std::string from = rnd_.chance(60) ? std::to_string(rnd_.below(3)) : expression(Kind::Int, depth);
  std::string to = rnd_.chance(60) ? smallCount() : expression(Kind::Int, depth);
  bool down = rnd_.chance(25);
  line("for " + counter + " := " + (down ? to : from) + (down ? " downto " : " to ") +
       (down ? from : to) + " do");
  loopBody(depth, counter);
}

// Counted: a condition that never turns false still ends the loop. The
// counter is reset inside a block of its own, so the loop stays one
// statement wherever it stands.
void Generator::countedLoop(int depth, bool testFirst) {
  if (loops_ >= kLoopCounters) return assignment(depth);
  std::string counter = "k" + std::to_string(loops_ + 1);
  line("begin");
  indent_ += 2;
  line(counter + " := 0;");
  if (testFirst) {
    std::string bound = smallCount();
    line("while (" + counter + " < " + bound + ") and " + expression(Kind::Bool, depth) + " do");
    line("begin");
  } else {
    line("repeat");
  }
  indent_ += 2;
  line("Inc(" + counter + ");");
  ++loops_;
  statements(depth + 1, 3);
  --loops_;
  indent_ -= 2;
  if (testFirst) {
    line("end;");
  } else {
    std::string bound = smallCount();
    line("until (" + counter + " >= " + bound + ") or " + expression(Kind::Bool, depth) + ";");
  }
  indent_ -= 2;
  line("end");
}

void Generator::caseStatement(int depth) {
  static constexpr const char* kIntLabels[] = {"0",    "1",      "2",        "3",     "4..6",
                                               "7, 8", "-3..-1", "100..200", "MaxInt"};
  static constexpr const char* kCharLabels[] = {"'a'", "'b'..'f'", "'0'..'9'", "#0", "'Z'", "' '"};
  static constexpr const char* kColorLabels[] = {"clRed", "clGreen", "clBlue", "clBlack"};
  std::span<const char* const> labels;
  Kind selector = Kind::Int;
  switch (rnd_.below(3)) {
    case 0: labels = kIntLabels; break;
    case 1:
      labels = kCharLabels;
      selector = Kind::Char;
      break;
    default:
      labels = kColorLabels;
      selector = Kind::Color;
      break;
  }
  std::vector<const char*> chosen(labels.begin(), labels.end());
  for (size_t k = chosen.size(); k > 1; --k) std::swap(chosen[k - 1], chosen[rnd_.below(k)]);
  chosen.resize(1 + rnd_.below(chosen.size()));
  line("case " + expression(selector, depth) + " of");
  indent_ += 2;
  for (const char* label : chosen) {
    line(std::string(label) + ":");
    nestedList(depth, 1);
  }
  indent_ -= 2;
  if (rnd_.chance(50)) {
    line("else");
    nestedList(depth, 2);
  }
  line("end");
}

void Generator::tryExcept(int depth) {
  line("try");
  nestedList(depth, 3);
  line("except");
  indent_ += 2;
  ++handlers_;
  if (rnd_.chance(25)) {
    statements(depth + 1, 2);
  } else {
    int count = 1 + int(rnd_.below(3));
    for (int k = 0; k < count; ++k) {
      line(std::string("on E: ") + rnd_.pick(exceptionClasses()) + " do");
      line("begin");
      indent_ += 2;
      line("E_Message := E.Message + E.ClassName;");
      statement(depth + 1);
      terminate();
      indent_ -= 2;
      line("end;");
    }
    if (rnd_.chance(30)) {
      line("else");
      statements(depth + 1, 2);
    }
  }
  --handlers_;
  indent_ -= 2;
  line("end");
}

void Generator::tryFinally(int depth) {
  line("try");
  nestedList(depth, 3);
  line("finally");
  nestedList(depth, 2);
  line("end");
}

void Generator::compound(int depth) {
  line("begin");
  nestedList(depth, 4);
  line("end");
}

void Generator::callStatement(int depth) {
  const Routine* r = callable(rnd_.chance(80) ? std::nullopt : std::optional<Kind>(anyType().kind));
  if (!r) return simple(depth);
  line(call(*r, depth));
}

void Generator::jump(int depth) {
  if (handlers_ > 0 && rnd_.chance(30)) return line("raise");
  if (loops_ > 0) return line(rnd_.chance(50) ? "Break" : "Continue");
  if (rnd_.chance(20)) return line("Exit");
  assignment(depth);
}

// Conditional compilation around a statement; both branches must read as one.
void Generator::directive(int depth) {
  line(rnd_.chance(50) ? "{$DEFINE FUZZ}" : "{$UNDEF FUZZ}");
  line(rnd_.chance(50) ? "{$IFDEF FUZZ}" : "{$IFNDEF FUZZ}");
  assignment(depth);
  line("{$ELSE}");
  simple(depth);
  line("{$ENDIF}");
}

// --- declarations ----------------------------------------------------------------

// Random constants, types and variables after the prologue; what a later
// statement can use enters the scope.
void Generator::declarations() {
  int count = int(rnd_.below(5));
  bool included = false;
  for (int k = 0; k < count; ++k) {
    std::string n = fresh("");
    switch (rnd_.below(7)) {
      case 0:
        line("const cInt" + n + " = " + rnd_.pick(grammarOf(Kind::Int).literals) + " * 2 + 1;");
        scope_.push_back({"cInt" + n, "Integer", Kind::Int, false});
        break;
      case 1:
        line("const cStr" + n + " = " + rnd_.pick(grammarOf(Kind::Str).literals) + " + 'x';");
        scope_.push_back({"cStr" + n, "String", Kind::Str, false});
        break;
      case 2:
        line("type TRec" + n +
             " = packed record a: Integer; b: array[0..2] of Double; c: TColors; d: String; end;");
        line("var rec" + n + ": TRec" + n + ";");
        scope_.push_back({"rec" + n + ".a", "Integer", Kind::Int, true});
        scope_.push_back({"rec" + n + ".d", "String", Kind::Str, true});
        scope_.push_back(
            {"rec" + n + ".b[" + std::to_string(rnd_.below(3)) + "]", "Double", Kind::Real, true});
        scope_.push_back({"rec" + n + ".c", "TColors", Kind::ColorSet, true});
        break;
      case 3:
        line("type TSub" + n + " = -5..5; TEnum" + n + " = (en" + n + "a, en" + n + "b = 5, en" +
             n + "c);");
        line("var sub" + n + ": TSub" + n + "; en" + n + ": TEnum" + n + ";");
        scope_.push_back({"sub" + n, "TSub" + n, Kind::Int, true});
        break;
      case 4:
        line("var mat" + n + ": array[0..1, TColor] of Real; ptr" + n + ": ^Integer;");
        scope_.push_back({"mat" + n + "[" + std::to_string(rnd_.below(2)) + ", clBlue]", "Real",
                          Kind::Real, true});
        break;
      case 5:
        line("const cArr" + n + ": array[1..3] of String = ('a', 'bc', '');");
        scope_.push_back({"cArr" + n + "[" + std::to_string(1 + rnd_.below(3)) + "]", "String",
                          Kind::Str, false});
        break;
      default:
        // Every include declares the same constant: one per program.
        if (!included) line("{$I inc" + n + "}");
        included = true;
        break;
    }
  }
}

std::string Generator::heading(const Routine& r) {
  std::string text = (r.result ? "function " : "procedure ") + r.name;
  if (!r.params.empty()) {
    text += '(';
    for (size_t k = 0; k < r.params.size(); ++k) {
      const Parameter& p = r.params[k];
      if (k) text += "; ";
      text += p.mode + p.name + ": " + (p.openArray ? "array of Integer" : p.type.name);
    }
    text += ')';
  }
  if (r.result) text += std::string(": ") + r.result->name;
  return text + ';';
}

void Generator::routine(int nesting) {
  Routine r;
  r.result = rnd_.chance(55) ? std::optional<DeclaredType>(anyType()) : std::nullopt;
  r.name = fresh(r.result ? "Fn" : "Proc");
  r.nested = nesting > 0;
  r.open = true;
  int params = int(rnd_.below(kMaxParameters + 1));
  for (int k = 0; k < params; ++k) {
    Parameter p{rnd_.pick(parameterModes()), fresh("p"), anyType(), rnd_.chance(12)};
    if (p.openArray) p.mode = rnd_.chance(50) ? "const " : "";
    r.params.push_back(p);
  }
  std::string head = heading(r);
  if (nesting == 0 && rnd_.chance(10)) line(head + " forward;");
  line(head);

  size_t scopeMark = scope_.size();
  size_t routineMark = routines_.size();
  for (const Parameter& p : r.params) {
    if (p.openArray)
      scope_.push_back({p.name, "array of Integer", Kind::IntArray, false});
    else
      scope_.push_back({p.name, p.type.name, p.type.kind, p.mode != "const "});
  }
  routines_.push_back(r);
  line("var");
  indent_ += 2;
  line("k1, k2, k3: Integer;");
  for (int k = int(rnd_.below(3)); k > 0; --k) {
    DeclaredType t = anyType();
    std::string name = fresh("loc");
    line(name + ": " + t.name + ";");
    scope_.push_back({name, t.name, t.kind, true});
  }
  indent_ -= 2;
  if (nesting < kMaxRoutineNesting && rnd_.chance(25)) {
    indent_ += 2;
    routine(nesting + 1);
    indent_ -= 2;
  }
  if (r.result) scope_.push_back({"Result", r.result->name, r.result->kind, true});
  line("begin");
  indent_ += 2;
  if (r.result) line("Result := " + expression(r.result->kind, 0) + ";");
  int outerBudget = std::exchange(budget_, kMinStatements + int(rnd_.below(kMaxRoutineStatements)));
  statements(1, 5);
  budget_ = outerBudget;
  indent_ -= 2;
  line("end;");
  line("");
  // Nested routines leave scope with their parent; the parent stays callable.
  scope_.resize(scopeMark);
  routines_.resize(routineMark + 1);
  routines_.back().open = false;
}

std::string Generator::program() {
  line("program Generated;");
  line("uses SysUtils, Classes, Contnrs, Math, StrUtils, Variants, DateUtils;");
  out_ += programPrologue();
  for (const GlobalVariable& g : globalVariables())
    line(std::string("  ") + g.name + ": " + g.type + ";");
  declarations();
  line("");
  out_ += helperRoutines();
  line("");
  for (int k = int(rnd_.below(kMaxRoutines + 1)); k > 0; --k) routine(0);
  line("begin");
  indent_ = 2;
  line("sl1 := TStringList.Create;");
  line("SetLength(dyn1, 4);");
  line("SetLength(strs1, 4);");
  budget_ = kMinStatements + int(rnd_.below(kMaxStatements - kMinStatements));
  while (budget_ > 0) {
    statement(1);
    terminate();
  }
  indent_ = 0;
  line("end.");
  return std::move(out_);
}

std::string Generator::lone(int indent) {
  budget_ = 1 + int(rnd_.below(6));
  indent_ = indent;
  statement(1);
  terminate();
  return std::move(out_);
}

}  // namespace

std::string generateProgram(uint64_t seed) { return Generator(seed).program(); }

std::string generateStatement(uint64_t seed, int indent) { return Generator(seed).lone(indent); }

}  // namespace vx::fuzz
