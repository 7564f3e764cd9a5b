#include "engine/machine.h"

#include "engine/engine_error.h"
#include "engine/fp_faults.h"
#include "engine/messages.h"
#include "engine/power.h"

namespace vx {
namespace {

// Binding strength of each code. Open and Call are never reduced by
// strength (see reducesBefore); Close and Comma are never stacked.
// clang-format off
constexpr int kPrecedence[] = {
    -1,  // Bottom
    7,   // Open
    7,   // Call
    5,   // UnaryPlus
    5,   // UnaryMinus
    4,   // Power
    3,   // Multiply
    3,   // Divide
    2,   // Add
    2,   // Subtract
    1,   // Equal
    1,   // NotEqual
    1,   // Less
    1,   // Greater
    1,   // LessEqual
    1,   // GreaterEqual
    0,   // Close
    0,   // Comma
};
// clang-format on
static_assert(sizeof(kPrecedence) / sizeof(kPrecedence[0]) == static_cast<int>(Op::Comma) + 1);

int precedence(Op c) { return kPrecedence[static_cast<int>(c)]; }

}  // namespace

void Machine::reset(bool powerRightAssociative) {
  powerRight_ = powerRightAssociative;
  openCount_ = 0;
  valueTop_ = 0;
  operatorTop_ = 0;
  callTop_ = 0;
  values_[0] = 0;
  values_[1] = 0;
  operators_[0] = Op::Bottom;
}

void Machine::pushValue(long double v) {
  if (valueTop_ + 1 >= kValueSlots) raise(msg::kBadFormula);
  values_[++valueTop_] = v;
}

void Machine::pushOperator(Op c) {
  if (operatorTop_ + 1 >= kOperatorSlots) raise(msg::kBadFormula);
  operators_[++operatorTop_] = c;
}

void Machine::pushCall(const TNValFxRec& fx) {
  if (callTop_ + 1 >= kCallSlots) raise(msg::kBadFormula);
  pushOperator(Op::Call);
  calls_[++callTop_] = &fx;
}

// Whether the stacked `top` is applied before `c` is handed over. A '(' and
// the marker of a call with arguments wait for their ')'; a call without
// arguments is applied by whatever comes next.
bool Machine::reducesBefore(Op top, Op c) const {
  if (top == Op::Open) return false;
  if (top == Op::Call && calls_[callTop_]->ArgCount > 0) return false;
  if (c == Op::Power && powerRight_) return precedence(top) > precedence(c);
  return precedence(top) >= precedence(c);
}

void Machine::handOver(Op c) {
  while (reducesBefore(operators_[operatorTop_], c)) reduce();
  switch (c) {
    case Op::Close:
      if (--openCount_ < 0) raise(msg::kNoMatchingOpen);
      if (operators_[operatorTop_] == Op::Call) {
        reduce();
      } else if (operatorTop_ > 0) {
        --operatorTop_;  // the matching '('
      }
      return;
    case Op::Comma: return;  // it only forced the reductions down to the pending call
    case Op::Open:
      pushOperator(c);
      ++openCount_;
      return;
    default: pushOperator(c); return;
  }
}

void Machine::reduce() {
  const Op top = operators_[operatorTop_];
  if (top == Op::Bottom) raise(msg::kBadFormula);  // never below slot 0
  --operatorTop_;
  if (top == Op::Call) {
    applyCall();
    return;
  }
  if (top == Op::Open) raise(msg::kCloseMissing);
  if (top == Op::UnaryPlus) return;
  if (top == Op::UnaryMinus) {
    values_[valueTop_] = -values_[valueTop_];
    return;
  }
  if (valueTop_ < 1) raise(msg::kBadFormula);
  const long double a = values_[valueTop_ - 1];
  const long double b = values_[valueTop_];
  long double r;
  switch (top) {
    case Op::Add: r = a + b; break;
    case Op::Subtract: r = a - b; break;
    case Op::Multiply: r = a * b; break;
    case Op::Divide: r = a / b; break;
    case Op::Power: r = Power(a, b); break;
    case Op::Equal: r = a == b; break;
    case Op::NotEqual: r = a != b; break;
    case Op::Less: r = a < b; break;
    case Op::Greater: r = a > b; break;
    case Op::LessEqual: r = a <= b; break;
    case Op::GreaterEqual: r = a >= b; break;
    default: raise(msg::kUndefinedOperator);
  }
  --valueTop_;
  values_[valueTop_] = fp::checked(r);
}

void Machine::applyCall() {
  if (callTop_ < 1) raise(msg::kBadFormula);
  const TNValFxRec& fx = *calls_[callTop_--];
  const int first = valueTop_ - fx.ArgCount + 1;
  if (first < 0) raise(msg::kBadFormula);
  if (first >= kValueSlots) raise(msg::kBadFormula);  // a call without arguments on a full stack
  long double r;
  try {
    r = fp::checked(fx.Impl(&values_[first], lists_));
  } catch (const EngineError& e) {
    if (e.message().empty()) raise(msg::kBadFormula);
    throw;
  }
  valueTop_ = first;
  values_[first] = r;
}

long double Machine::finish() {
  while (operatorTop_ > 0) reduce();
  if (valueTop_ > 1 || callTop_ > 0) raise(msg::kBadFormula);
  return values_[1];
}

}  // namespace vx
