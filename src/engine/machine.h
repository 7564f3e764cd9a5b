// The operator-precedence machine: three fixed stacks (values, operators,
// pending function calls) fed by the formula reader. Every hand-over of an
// operator first applies the stacked operators that bind at least as
// tightly; a function with arguments is applied by the ')' closing its call.
#pragma once

#include <cstdint>

#include "engine/function_table.h"
#include "engine/lists.h"

namespace vx {

// Operator codes. Open, Call (the marker of a pending function call) and the
// signs, binary operators and relations are stacked; Close and Comma are only
// handed over; Bottom lies in slot 0 below everything.
enum class Op : uint8_t {
  Bottom,
  Open,
  Call,
  UnaryPlus,
  UnaryMinus,
  Power,
  Multiply,
  Divide,
  Add,
  Subtract,
  Equal,
  NotEqual,
  Less,
  Greater,
  LessEqual,
  GreaterEqual,
  Close,
  Comma,
};

class Machine {
 public:
  // Capacities of the three stacks. Slot 0 of the value stack is a zero
  // below every value and slot 0 of the operator stack the bottom code, so
  // a formula may hold 50 values, 51 stacked operators and 50 pending calls
  // at a time; a formula needing more is refused, never overrun.
  static constexpr int kValueSlots = 51;
  static constexpr int kOperatorSlots = 52;
  static constexpr int kCallSlots = 51;

  explicit Machine(const InstalledLists& lists) : lists_(lists) {}

  void reset(bool powerRightAssociative);

  void pushValue(long double v);
  // A function's marker on the operator stack and its record on the call stack.
  void pushCall(const TNValFxRec& fx);
  void handOver(Op c);

  // Parentheses opened and not yet closed, the call parentheses included.
  int openCount() const { return openCount_; }
  void countCallParenthesis() { ++openCount_; }

  // Applies what is left on the operator stack and returns the value.
  long double finish();

 private:
  void pushOperator(Op c);
  bool reducesBefore(Op top, Op c) const;
  void reduce();
  void applyCall();

  const InstalledLists& lists_;
  bool powerRight_ = false;
  int openCount_ = 0;
  int valueTop_ = 0;
  int operatorTop_ = 0;
  int callTop_ = 0;
  long double values_[kValueSlots];
  Op operators_[kOperatorSlots];
  const TNValFxRec* calls_[kCallSlots];
};

}  // namespace vx
