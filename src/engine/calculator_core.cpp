/*
 * Runs each calculator's cycle in the engine state of its class. In-place list edits set dirty
 * flags and the setters rebuild at once. Recalculate rebuilds what is dirty and installs this
 * calculator's tables over any left by another calculator of the class. While loading the setters
 * only store, and endLoading does the deferred work.
 */
#include "engine/calculator_core.h"

#include "engine/engine_error.h"
#include "engine/evaluator.h"
#include "engine/value_text.h"

namespace vx {

CalculatorCore::CalculatorCore(EngineState& engine, ComponentClass ownClass)
    : engine_(engine), ownClass_(ownClass), identifiers_(this, ownClass) {}

// Takes this calculator's tables out of the class's engine state, which other calculators of the
// class go on using.
CalculatorCore::~CalculatorCore() {
  detachReferences();
  engine_.uninstall(lookupTable_);
  engine_.uninstall(dataArray_);
}

void CalculatorCore::setDataList(std::vector<std::string> lines) {
  dataList_.assign(std::move(lines));
  if (!loading_) BuildDataArray();
}

// The definitions are evaluated with this calculator's own tables, not with
// whichever another calculator of the class left installed.
void CalculatorCore::setDefinitionList(std::vector<std::string> lines) {
  definitionList_.assign(std::move(lines));
  if (loading_) return;
  installLists();
  ParseDefinitions();
}

void CalculatorCore::setVLookupTable(std::vector<std::string> lines) {
  lookupList_.assign(std::move(lines));
  if (!loading_) BuildLookupTable();
}

void CalculatorCore::setExpression(const std::string& text) {
  if (text == expression_) return;
  expression_ = text;
  if (!loading_) Recalculate();
}

void CalculatorCore::setValue(long double v) {
  if (loading_) return;
  expression_ = generalNumberText(v);
  value_ = v;
  changed();
}

// The definitions are parsed before the lists are rebuilt. A non-empty lookup or data list marks
// them dirty again, so the Recalculate below parses them once more against the new tables.
void CalculatorCore::endLoading() {
  loading_ = false;
  installLists();
  ParseDefinitions();
  if (!lookupList_.empty()) BuildLookupTable();
  if (!dataList_.empty()) BuildDataArray();
  Recalculate();
}

void CalculatorCore::installLists() {
  engine_.install(lookupTable_);
  engine_.install(dataArray_);
}

void CalculatorCore::ParseDefinitions() {
  identifiers_.ParseDefinitions(definitionList_, definitionContext());
  definitionsDirty_ = false;  // the marker write-backs set it
}

// Rebuilding a table dirties the definitions, which may read it.
void CalculatorCore::BuildLookupTable() {
  lookupTable_ = vx::BuildLookupTable(lookupList_.lines());
  // With an empty list the dirty flag stays set, so each recalculation rebuilds the empty table
  // again, and the definitions are not marked dirty.
  if (!lookupList_.empty()) {
    lookupDirty_ = false;
    definitionsDirty_ = true;
  }
}

void CalculatorCore::BuildDataArray() {
  dataArray_ = vx::BuildDataArray(dataList_.lines());
  if (!dataList_.empty()) {
    dataDirty_ = false;
    definitionsDirty_ = true;
  }
}

long double CalculatorCore::Evaluate(std::string_view formula, int& errPos) {
  return vx::Evaluate(engine_, formula, errPos, {powerRightAssociative_, &identifiers_});
}

void CalculatorCore::Recalculate() {
  bool calcFlg = true;
  try {
    if (lookupDirty_) BuildLookupTable();
    engine_.install(lookupTable_);
    if (dataDirty_) BuildDataArray();
    engine_.install(dataArray_);
    if (definitionsDirty_) {
      ParseDefinitions();
    } else {
      identifiers_.RecomputeDefinitions(definitionContext());
    }
    prepared(expression_, calcFlg);
    if (!calcFlg) return;
    installLists();
    value_ = Evaluate(expression_, errPos_);
    changed();
    errorText_.clear();
  } catch (const EngineError& e) {
    errorText_ = e.message();
  }
  calculated();
}

}  // namespace vx
