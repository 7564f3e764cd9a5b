// TCalcEdit: how a script reaches one calculator field of the main window.
// The proxy holds a way to find the field, not the field itself, so a
// script that outlives the main window gets a script error instead of a
// dangling field.
#pragma once

#include <functional>

#include "model/calc_field.h"
#include "pascal/pascal.h"

namespace vx::script {

class TCalcEdit : public pascal::Object {
 public:
  // `field` answers the live field, or nullptr once it is gone.
  explicit TCalcEdit(std::function<CalcField*()> field) : field_(std::move(field)) {}
  // The field; raises a script error when it no longer exists.
  CalcField& field() const;

 private:
  std::function<CalcField*()> field_;
};

// Declares TCalcEdit with its members (the class the fixed variables Main
// and A to F are typed with).
void declareCalcEdit(pascal::Engine& engine);

}  // namespace vx::script
