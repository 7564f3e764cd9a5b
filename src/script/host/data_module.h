// dtmdMain: what every script session of the process shares. Built once,
// on the first opening of the script window (behind the wait window) or at
// the start of a headless run, and released before the application object
// goes: the main window releases it when it closes, a headless run when the
// run ends.
#pragma once

#include <memory>

#include "engine/calculator.h"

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
// Builds the data module if it does not exist yet.
TdtmdMain& ensureDataModule();
void releaseDataModule();

// Holds the data module for a scope: built on entry when missing, released
// on exit, whatever way the scope is left.
class DataModuleScope {
 public:
  DataModuleScope() { ensureDataModule(); }
  ~DataModuleScope() { releaseDataModule(); }
  DataModuleScope(const DataModuleScope&) = delete;
  DataModuleScope& operator=(const DataModuleScope&) = delete;
};

}  // namespace vx::script
