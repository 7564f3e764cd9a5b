// dtmdMain: what every script window of the process shares. Built once, on
// the first opening of the script window (behind the wait window), and kept
// until the main window closes.
#pragma once

#include <memory>

#include "engine/calculator.h"

class QWidget;

namespace vx::script {

class TdtmdMain {
 public:
  TdtmdMain();
  ~TdtmdMain();

  // The calculator DoCalcExpression evaluates with: no lists, powers
  // grouped left to right.
  TNValEditExN& nvxN() { return nvxN_; }

 private:
  TNValEditExN nvxN_;
};

// The process's data module, or nullptr before the first opening.
TdtmdMain* dtmdMain();
// Builds the data module if it does not exist yet, behind the wait window
// over `owner` (headless runs pass nullptr and see no window).
TdtmdMain& ensureDataModule(QWidget* owner);
// Frees it; the main window does this when it closes.
void releaseDataModule();

}  // namespace vx::script
