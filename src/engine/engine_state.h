// The working state of the engine for one calculator class: the evaluator's
// stacks and the lookup table and data list installed for the calculator
// being recalculated. Each calculator class owns one instance, so the two
// classes never disturb each other's evaluation; within a class,
// evaluations do not nest.
#pragma once

#include "engine/lists.h"
#include "engine/machine.h"

namespace vx {

class EngineState {
 public:
  EngineState() : machine_(lists_) {}
  EngineState(const EngineState&) = delete;
  EngineState& operator=(const EngineState&) = delete;

  // The installer keeps an installed table alive while it is installed and
  // uninstalls it before it goes away.
  void install(const TVLookupValArray& lookupTable) { lists_.lookupTable = &lookupTable; }
  void install(const TDataArray& dataArray) { lists_.dataArray = &dataArray; }
  void uninstall(const TVLookupValArray& lookupTable) noexcept {
    if (lists_.lookupTable == &lookupTable) lists_.lookupTable = &InstalledLists::kNoLookupTable;
  }
  void uninstall(const TDataArray& dataArray) noexcept {
    if (lists_.dataArray == &dataArray) lists_.dataArray = &InstalledLists::kNoData;
  }

  const InstalledLists& installed() const { return lists_; }
  Machine& machine() { return machine_; }

 private:
  InstalledLists lists_;
  Machine machine_;
};

}  // namespace vx
