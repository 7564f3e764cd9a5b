// Evaluating one formula: the single-pass reader driving the
// operator-precedence machine of the given engine state.
//
//   EngineState state;
//   int errPos = 0;
//   long double v = Evaluate(state, "2*(A+1)^2", errPos, {false, &identifiers});
//
// On success errPos ends at the formula's length + 1 (it is not touched for
// an empty formula); on failure an EngineError is raised and errPos holds
// the 1-based byte position of the fault.
#pragma once

#include <string_view>

#include "engine/engine_state.h"

namespace vx {

// The identifiers a formula may use (a calculator's identifier table).
class IdentifierSource {
 public:
  // False when there is no identifier of that name (ASCII case ignored);
  // otherwise its current value. May raise when the identifier exists but
  // cannot be read.
  virtual bool findIdentifier(std::string_view name, long double& value) = 0;

 protected:
  ~IdentifierSource() = default;
};

struct EvalSettings {
  bool powerRightAssociative = false;  // '^' groups from the right
  IdentifierSource* identifiers = nullptr;
};

long double Evaluate(EngineState& state, std::string_view formula, int& errPos,
                     const EvalSettings& settings = {});

}  // namespace vx
