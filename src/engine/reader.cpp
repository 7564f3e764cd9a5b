// The formula reader: one left-to-right pass over the bytes, grouping them
// into numbers, names, operators, parentheses and commas, checking each
// against the one before, and handing every completed token at once to the
// operator-precedence machine. There is no token list and no syntax tree.
//
// The reader is a state machine; kTransitions below is its whole table of
// states against character classes. Each cell names the step taken first
// (hand over the pending sign or relation, end the number, resolve the name)
// and then the action.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_error.h"
#include "engine/evaluator.h"
#include "engine/fp_faults.h"
#include "engine/function_table.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#include "text/sjis.h"

namespace vx {
namespace {

enum class State : uint8_t {
  Start,          // start of the formula, or just after a call's '('
  InNumber,       // a character of a number
  InName,         // a character of a name
  AfterOperator,  // ( , * / ^
  AfterRelation,  // < = > (first or second character of a relation)
  AfterSign,      // + -
  AfterClose,     // )
};
constexpr int kStates = 7;

// Character classes of the transition table; Blank, DoubleByte and Invalid
// are dealt with before the table is consulted.
enum class Cls : uint8_t {
  Number,
  Letter,
  Sign,
  Relation,
  Open,
  Punct,
  Blank,
  DoubleByte,
  Invalid
};
constexpr int kTableClasses = 6;

constexpr Cls classOf(unsigned char b) {
  if (sjis::isLeadByte(b)) return Cls::DoubleByte;
  if (b >= 1 && b <= 32) return Cls::Blank;
  if ((b >= '0' && b <= '9') || b == '.') return Cls::Number;
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_') return Cls::Letter;
  switch (b) {
    case '+':
    case '-': return Cls::Sign;
    case '<':
    case '=':
    case '>': return Cls::Relation;
    case '(': return Cls::Open;
    case ')':
    case '*':
    case ',':
    case '/':
    case '^': return Cls::Punct;
    default: return Cls::Invalid;
  }
}

struct ClassTable {
  Cls of[256];
  constexpr ClassTable() : of() {
    for (int b = 0; b < 256; ++b) of[b] = classOf(static_cast<unsigned char>(b));
  }
};
constexpr ClassTable kClasses;

// The step taken before a cell's action.
enum class Pre : uint8_t {
  None,
  Hand,     // the pending sign or relation goes to the operator stack
  End,      // the number ends: converted and pushed
  Resolve,  // the name is resolved: a function call or an identifier's value
};

enum class Act : uint8_t {
  BeginNumber,
  BeginName,
  ContinueNumber,  // follow rule, or error N
  ExponentLetter,  // E/e by the follow rule, else error N or I
  NumberSign,      // exponent sign, or the number ends and the sign is binary
  ContinueDigit,   // a digit or '.' of a name; error N after a blank
  ContinueLetter,  // a letter of a name; after a blank: resolve, then error I
  UnarySign,
  BinarySign,
  MergeSign,
  PendRelation,
  CombineRelation,
  OpenCall,     // '(' right after a name: a call opens; error O after a blank
  Punctuation,  // ( ) * , / ^ handed to the machine
  ErrorN,
  ErrorI,
  ErrorU,
  ErrorO,
  ErrorS,
};

struct Transition {
  Pre pre;
  Act act;
};

constexpr Transition T(Act a) { return {Pre::None, a}; }
constexpr Transition H(Act a) { return {Pre::Hand, a}; }
constexpr Transition E(Act a) { return {Pre::End, a}; }
constexpr Transition R(Act a) { return {Pre::Resolve, a}; }

// Rows: states. Columns: number character, letter, sign, relation, '(',
// and ) * , / ^.
// clang-format off
constexpr Transition kTransitions[kStates][kTableClasses] = {
    /* Start */ {T(Act::BeginNumber), T(Act::BeginName), T(Act::UnarySign), T(Act::ErrorU),
                 T(Act::Punctuation), T(Act::ErrorS)},
    /* InNumber */ {T(Act::ContinueNumber), T(Act::ExponentLetter), T(Act::NumberSign),
                    E(Act::PendRelation), E(Act::ErrorO), E(Act::Punctuation)},
    /* InName */ {T(Act::ContinueDigit), T(Act::ContinueLetter), R(Act::BinarySign),
                  R(Act::PendRelation), R(Act::OpenCall), R(Act::Punctuation)},
    /* AfterOperator */ {T(Act::BeginNumber), T(Act::BeginName), T(Act::UnarySign), T(Act::ErrorU),
                         T(Act::Punctuation), T(Act::ErrorS)},
    /* AfterRelation */ {H(Act::BeginNumber), H(Act::BeginName), H(Act::UnarySign),
                         T(Act::CombineRelation), H(Act::Punctuation), H(Act::ErrorS)},
    /* AfterSign */ {H(Act::BeginNumber), H(Act::BeginName), T(Act::MergeSign), T(Act::ErrorU),
                     H(Act::Punctuation), H(Act::ErrorS)},
    /* AfterClose */ {T(Act::ErrorN), T(Act::ErrorI), T(Act::BinarySign), T(Act::PendRelation),
                      T(Act::ErrorO), T(Act::Punctuation)},
};
// clang-format on

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e'; }

// The follow rule: may `c` come after `last`, the number's last character?
bool follows(char last, char c) {
  if (isDigit(c))
    return isDigit(last) || last == '.' || isExponentLetter(last) || last == '+' || last == '-';
  if (c == '.' || isExponentLetter(c)) return isDigit(last) || (isExponentLetter(c) && last == '.');
  return false;
}

Op relationOf(char c) { return c == '<' ? Op::Less : c == '>' ? Op::Greater : Op::Equal; }

Op punctuationOf(char c) {
  switch (c) {
    case '(': return Op::Open;
    case ')': return Op::Close;
    case ',': return Op::Comma;
    case '*': return Op::Multiply;
    case '/': return Op::Divide;
    default: return Op::Power;
  }
}

class Reader {
 public:
  Reader(Machine& machine, std::string_view text, int& pos, const EvalSettings& settings)
      : m_(machine), text_(text), pos_(pos), settings_(settings) {}

  long double run() {
    pos_ = 0;
    m_.reset(settings_.powerRightAssociative);
    for (size_t i = 0; i < text_.size(); ++i) {
      ++pos_;
      step(text_[i]);
      prev_ = text_[i];
    }
    ++pos_;
    finishText();
    return m_.finish();
  }

 private:
  [[noreturn]] void fail(std::string_view message, int at) {
    pos_ = at;
    raise(message);
  }

  bool blankBefore() const { return prev_ == ' '; }
  char lastOfNumber() const { return text_[numStart_ + numLen_ - 2]; }

  void step(char c) {
    const Cls cls = kClasses.of[static_cast<unsigned char>(c)];
    switch (cls) {
      case Cls::Blank: return;
      case Cls::DoubleByte: fail(msg::kDoubleByte, pos_);
      case Cls::Invalid: fail(msg::kInvalidCharacter, pos_);
      default: break;
    }
    const Transition t = kTransitions[static_cast<int>(state_)][static_cast<int>(cls)];
    switch (t.pre) {
      case Pre::None: break;
      case Pre::Hand: m_.handOver(pending_); break;
      case Pre::End: endNumber(); break;
      case Pre::Resolve: resolveName(c); break;
    }
    act(t.act, c);
  }

  void act(Act a, char c) {
    switch (a) {
      case Act::BeginNumber:
        numStart_ = pos_;
        numLen_ = 1;
        state_ = State::InNumber;
        return;
      case Act::BeginName:
        nameStart_ = pos_;
        nameLen_ = 1;
        state_ = State::InName;
        return;
      case Act::ContinueNumber:
        if (blankBefore() || !follows(lastOfNumber(), c)) fail(msg::kBadNumber, pos_);
        ++numLen_;
        return;
      case Act::ExponentLetter:
        if (!isExponentLetter(c) || blankBefore()) fail(msg::kNameNotHere, pos_ - 1);
        if (!follows(lastOfNumber(), c)) fail(msg::kBadNumber, pos_);
        ++numLen_;
        return;
      case Act::NumberSign:
        if (isExponentLetter(lastOfNumber())) {
          if (blankBefore()) fail(msg::kBadNumber, pos_);
          ++numLen_;
          return;
        }
        endNumber();
        pend(c == '-' ? Op::Subtract : Op::Add, State::AfterSign);
        return;
      case Act::ContinueDigit:
        if (blankBefore()) fail(msg::kBadNumber, pos_);
        ++nameLen_;
        return;
      case Act::ContinueLetter:
        if (blankBefore()) {
          resolveName(c);
          fail(msg::kNameNotHere, pos_ - 1);
        }
        ++nameLen_;
        return;
      case Act::UnarySign:
        pend(c == '-' ? Op::UnaryMinus : Op::UnaryPlus, State::AfterSign);
        return;
      case Act::BinarySign: pend(c == '-' ? Op::Subtract : Op::Add, State::AfterSign); return;
      case Act::MergeSign: {
        const bool binary = pending_ == Op::Add || pending_ == Op::Subtract;
        const bool minus = (pending_ == Op::Subtract || pending_ == Op::UnaryMinus) != (c == '-');
        pending_ =
            binary ? (minus ? Op::Subtract : Op::Add) : (minus ? Op::UnaryMinus : Op::UnaryPlus);
        return;
      }
      case Act::PendRelation: pend(relationOf(c), State::AfterRelation); return;
      case Act::CombineRelation: pending_ = combined(pending_, relationOf(c)); return;
      case Act::OpenCall:
        if (blankBefore()) fail(msg::kOperatorNeeded, pos_ - 1);
        state_ = State::Start;  // the call's marker stands for this '('
        return;
      case Act::Punctuation:
        state_ = c == ')' ? State::AfterClose : State::AfterOperator;
        m_.handOver(punctuationOf(c));
        return;
      case Act::ErrorN: fail(msg::kBadNumber, pos_);
      case Act::ErrorI: fail(msg::kNameNotHere, pos_ - 1);
      case Act::ErrorU: fail(msg::kBadRelation, pos_);
      case Act::ErrorO: fail(msg::kOperatorNeeded, pos_ - 1);
      case Act::ErrorS: fail(msg::kBadOperator, pos_);
    }
  }

  void pend(Op op, State next) {
    pending_ = op;
    state_ = next;
  }

  // Two relation characters folded into one code; any other pair, and a
  // third character, is refused.
  Op combined(Op first, Op second) {
    if (first == Op::Less && second == Op::Equal) return Op::LessEqual;
    if (first == Op::Equal && second == Op::Less) return Op::LessEqual;
    if (first == Op::Greater && second == Op::Equal) return Op::GreaterEqual;
    if (first == Op::Equal && second == Op::Greater) return Op::GreaterEqual;
    if (first == Op::Less && second == Op::Greater) return Op::NotEqual;
    fail(msg::kBadRelation, pos_);
  }

  void endNumber() {
    long double v;
    if (!convertDecimal(text_.substr(numStart_ - 1, numLen_), v)) {
      fail(msg::kNumberFormat, numStart_ + numLen_ - 1);
    }
    m_.pushValue(v);
  }

  // A built-in function (which wins over an identifier of the same name) or
  // an identifier's value. `current` is the character that ended the name,
  // 0 at the end of the formula. Every fault is placed at the name's last
  // character.
  void resolveName(char current) {
    const std::string_view name = text_.substr(nameStart_ - 1, nameLen_);
    const int last = nameStart_ + nameLen_ - 1;
    try {
      if (const TNValFxRec* fx = FindFunction(name)) {
        if (!callIsWellFormed(*fx, current)) raise(msg::kBadFunctionCall);
        m_.pushCall(*fx);
        if (fx->ArgCount > 0) m_.countCallParenthesis();
      } else {
        long double v;
        if (settings_.identifiers == nullptr || !settings_.identifiers->findIdentifier(name, v)) {
          raise(msg::kUndefinedIdentifier);
        }
        m_.pushValue(v);
      }
    } catch (const EngineError&) {
      pos_ = last;
      throw;
    }
    nameStart_ = nameLen_ = 0;
  }

  // A function without arguments must not be followed by '('; one with N
  // arguments must be followed directly by '(' and text that forms exactly N
  // arguments, judged only by the characters right after each parenthesis
  // and comma.
  bool callIsWellFormed(const TNValFxRec& fx, char current) const {
    if (fx.ArgCount == 0) return current != '(';
    size_t i = static_cast<size_t>(nameStart_ - 1 + nameLen_);
    if (i >= text_.size() || text_[i] != '(') return false;
    const auto emptyAfter = [&](size_t at) {
      return at + 1 < text_.size() && (text_[at + 1] == ')' || text_[at + 1] == ',');
    };
    int depth = 1;
    int count = 0;
    for (++i; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '(') {
        ++depth;
        if (emptyAfter(i)) return false;
      } else if (c == ')') {
        if (--depth == 0) {
          ++count;
          break;
        }
      } else if (c == ',') {
        if (depth == 1) ++count;
        if (emptyAfter(i)) return false;
        if (count == fx.ArgCount) break;
      }
    }
    return depth == 0 && count == fx.ArgCount;
  }

  void finishText() {
    switch (state_) {
      case State::InNumber: endNumber(); break;
      case State::InName: resolveName(0); break;
      case State::AfterOperator:
      case State::AfterRelation:
      case State::AfterSign: fail(msg::kEndsWithOperator, pos_);
      case State::Start:
      case State::AfterClose: break;
    }
    if (m_.openCount() > 0) {
      std::string message(msg::kCloseMissingHead);
      message += std::to_string(m_.openCount());
      message += msg::kCloseMissingTail;
      fail(message, static_cast<int>(text_.size()));
    }
  }

  Machine& m_;
  const std::string_view text_;
  int& pos_;
  const EvalSettings& settings_;
  State state_ = State::Start;
  Op pending_ = Op::Bottom;
  char prev_ = 0;
  int numStart_ = 0;
  int numLen_ = 0;
  int nameStart_ = 0;
  int nameLen_ = 0;
};

}  // namespace

long double Evaluate(EngineState& state, std::string_view formula, int& errPos,
                     const EvalSettings& settings) {
  if (formula.empty()) return 0;
  fp::clearFaults();
  return Reader(state.machine(), formula, errPos, settings).run();
}

}  // namespace vx
