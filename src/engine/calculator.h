// TNValEditExN, the non-visual calculator: a formula with its definitions,
// lookup table and data list, evaluated through the shared recalculation
// cycle, and reported through three events. All instances share one engine
// state; the on-screen calculator field has its own.
#pragma once

#include <functional>
#include <string>

#include "engine/calculator_core.h"

namespace vx {

class TNValEditExN : public CalculatorCore {
 public:
  // Before each evaluation; the handler may change the formula or clear
  // calcFlg to skip the evaluation.
  using TNVEExPreparedEvent = std::function<void(TNValEditExN& sender, std::string& expression, bool& calcFlg)>;
  // After each evaluation attempt: the value and the error text (empty
  // after a success).
  using TNVEExCalculatedEvent =
      std::function<void(TNValEditExN& sender, long double resVal, const std::string& errStr)>;
  using TNotifyEvent = std::function<void(TNValEditExN& sender)>;

  TNValEditExN() : CalculatorCore(engineState(), ComponentClass::NValEditExN) {}

  TNVEExCalculatedEvent OnCalculated;
  TNotifyEvent OnChange;
  TNVEExPreparedEvent OnPrepared;

  // The engine state shared by every TNValEditExN.
  static EngineState& engineState();

 protected:
  void prepared(std::string& expression, bool& calcFlg) override {
    if (OnPrepared) OnPrepared(*this, expression, calcFlg);
  }
  void changed() override {
    if (OnChange) OnChange(*this);
  }
  void calculated() override {
    if (OnCalculated) OnCalculated(*this, Value(), ErrorText());
  }
};

}  // namespace vx
