#include "script/host/calc_edit.h"

#include "script/objects/checked_cast.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

CalcField& fieldOf(pascal::Call& call) { return hostSelf<TCalcEdit>(call).field(); }

}  // namespace

CalcField& TCalcEdit::field() const {
  CalcField* f = field_ ? field_() : nullptr;
  if (!f) throw pascal::ScriptException(kObjectGoneMessage, "EAccessViolation");
  return *f;
}

void declareCalcEdit(pascal::Engine& engine) {
  engine
      .addClass("TCalcEdit", "TObject")
      // A different formula is evaluated at once (unless the field's editor
      // is open); the same formula again does nothing.
      .property(
          "Expression", "String", false,
          [](pascal::Call& c) { c.returnString(fieldOf(c).Expression()); },
          [](pascal::Call& c) { fieldOf(c).setExpression(c.string(0)); })
      // Writing stores the value's number text as the formula, unevaluated.
      .property(
          "Value", "Extended", false, [](pascal::Call& c) { c.returnReal(fieldOf(c).Value()); },
          [](pascal::Call& c) { fieldOf(c).setValue(c.real(0)); })
      // What the field displays: the formatted value or the error text.
      .property("ValueStr", "String", true,
                [](pascal::Call& c) { c.returnString(sjis::fromUtf8(fieldOf(c).ValueString())); })
      .method("procedure DoReCalc;", [](pascal::Call& c) { fieldOf(c).Recalculate(); });
}

}  // namespace vx::script
