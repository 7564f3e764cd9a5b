// TNValEditExN, the non-visual calculator: a formula with its definitions,
// lookup table and data list, evaluated through the shared recalculation
// cycle, and reported through three events. All instances share one engine
// state; the calculator field (CalcField) has its own. Both live in
// CalculatorStates below.
#pragma once

#include <functional>
#include <string>

#include "engine/calculator_core.h"
#include "engine/engine_state.h"

namespace vx {

// The process-wide states of the two calculator classes, in one place.
// The designed components share them by class, not by owner window: every
// calculator field (CalcField: the main window's seven, the script's
// TNValEditEx, the standalone control) evaluates in one engine state and
// shares the formula last committed (F3 recalls it) and the formula Esc
// restores; every TNValEditExN evaluates in another engine state, so the
// two classes never disturb each other's evaluation.
//
// The process owns the single instance (a function-local static, built at
// first use). An engine state holds nothing between evaluations but the
// lists its calculators install and uninstall, so only the two texts carry
// over from one use to the next; tests clear them with resetTexts().
struct CalculatorStates {
  EngineState fieldEngine;      // every CalcField
  EngineState nonVisualEngine;  // every TNValEditExN
  std::string LastFormula;      // CP932, as the engine reads it
  std::string EscapeText;       // CP932

  void resetTexts() {
    LastFormula.clear();
    EscapeText.clear();
  }

  static CalculatorStates& shared();
};

class TNValEditExN : public CalculatorCore {
 public:
  // Before each evaluation; the handler may change the formula or clear
  // calcFlg to skip the evaluation.
  using TNVEExPreparedEvent =
      std::function<void(TNValEditExN& sender, std::string& expression, bool& calcFlg)>;
  // After each evaluation attempt: the value and the error text (empty
  // after a success).
  using TNVEExCalculatedEvent =
      std::function<void(TNValEditExN& sender, long double resVal, const std::string& errStr)>;
  using TNotifyEvent = std::function<void(TNValEditExN& sender)>;

  TNValEditExN()
      : CalculatorCore(CalculatorStates::shared().nonVisualEngine, ComponentClass::NValEditExN) {}

  TNVEExCalculatedEvent OnCalculated;
  TNotifyEvent OnChange;
  TNVEExPreparedEvent OnPrepared;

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
