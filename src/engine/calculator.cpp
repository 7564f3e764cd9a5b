/*
 * Provides the single process-wide CalculatorStates instance, built on first use.
 */
#include "engine/calculator.h"

namespace vx {

CalculatorStates& CalculatorStates::shared() {
  static CalculatorStates states;
  return states;
}

}  // namespace vx
