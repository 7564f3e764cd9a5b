#include "engine/calculator.h"

namespace vx {

EngineState& TNValEditExN::engineState() {
  static EngineState state;
  return state;
}

}  // namespace vx
