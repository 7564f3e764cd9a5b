// What every calculator class shares: a formula, its three string lists with
// their dirty flags, the identifier table, lookup table and data array built
// from them, and the recalculation cycle. A calculator class derives from it,
// names the engine state of its class and its own component class, and turns
// the cycle's three hooks into its own events.
//
// Recalculate:
//   1. a dirty lookup table is rebuilt; the lookup table is installed
//   2. a dirty data list is rebuilt; the data array is installed
//   3. dirty definitions are parsed, else the expressions are recomputed
//   4. prepared(expression, calcFlg): the hook may change the formula, or
//      clear calcFlg to stop here (no evaluation, no calculated()); the
//      lists are installed again afterwards, in case the hook recalculated
//      another calculator of the class
//   5. Value := Evaluate(Expression); changed(); the error text is cleared
//   An engine error in 1-5 becomes the error text and Value stays.
//   6. calculated(), after success and failure alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/components.h"
#include "engine/engine_state.h"
#include "engine/identifiers.h"
#include "engine/lists.h"
#include "engine/string_list.h"

namespace vx {

class CalculatorCore : public ReferencedComponent {
 public:
  CalculatorCore(EngineState& engine, ComponentClass ownClass);
  ~CalculatorCore() override;

  // The lists. Changing lines in place marks the list dirty and the rebuild
  // waits for the next recalculation; the setters copy the lines and
  // rebuild at once (but only store them while loading).
  StringList& DataList() { return dataList_; }
  const StringList& DataList() const { return dataList_; }
  void setDataList(std::vector<std::string> lines);
  StringList& DefinitionList() { return definitionList_; }
  const StringList& DefinitionList() const { return definitionList_; }
  void setDefinitionList(std::vector<std::string> lines);
  StringList& VLookupTable() { return lookupList_; }
  const StringList& VLookupTable() const { return lookupList_; }
  void setVLookupTable(std::vector<std::string> lines);

  // A different text (compared exactly) is stored and recalculated, unless
  // loading; the same text again does nothing.
  const std::string& Expression() const { return expression_; }
  void setExpression(const std::string& text);

  // Setting a value writes its general number text as the formula and
  // reports the change without evaluating; ignored while loading.
  long double Value() const { return value_; }
  void setValue(long double v);

  // Takes effect at the next evaluation.
  bool PowerRightAssociative() const { return powerRightAssociative_; }
  void setPowerRightAssociative(bool on) { powerRightAssociative_ = on; }

  // The position and message of the last evaluation (length + 1 and empty
  // after a success).
  int ErrPos() const { return errPos_; }
  const std::string& ErrorText() const { return errorText_; }

  // Where references in definitions are looked up (the owner's components,
  // then the application's). Not owned.
  void setComponentResolver(ComponentResolver* resolver) { resolver_ = resolver; }

  // Loading from a stored form: properties are stored without evaluation;
  // the end parses and builds the lists and recalculates.
  void beginLoading() { loading_ = true; }
  void endLoading();
  bool loading() const { return loading_; }

  const std::vector<TUserDef>& Identifiers() const { return identifiers_.entries(); }
  const TVLookupValArray& LookupValues() const { return lookupTable_; }
  const TDataArray& DataValues() const { return dataArray_; }

  void Recalculate();

  // Evaluates `formula` with this calculator's identifiers and power
  // grouping and the lists installed in its class's engine state.
  long double Evaluate(std::string_view formula, int& errPos);

  // ReferencedComponent: a reference reads the last computed Value.
  ComponentClass componentClass() const override { return ownClass_; }
  long double referenceValue() const override { return value_; }

 protected:
  // The cycle's hooks, for the class's events.
  virtual void prepared(std::string& expression, bool& calcFlg) {
    static_cast<void>(expression);
    static_cast<void>(calcFlg);
  }
  virtual void changed() {}
  virtual void calculated() {}

  // For a class whose formula follows an editor (the calculator field): the
  // formula stored without an evaluation, and a value shown (changed()) with
  // the formula left as it is; the value is ignored while loading, as setValue.
  void takeExpression(const std::string& text) { expression_ = text; }
  void showValue(long double v) {
    if (loading_) return;
    value_ = v;
    changed();
  }

 private:
  DefinitionContext definitionContext() { return {engine_, powerRightAssociative_, resolver_}; }
  void installLists();
  void ParseDefinitions();
  void BuildLookupTable();
  void BuildDataArray();

  EngineState& engine_;
  const ComponentClass ownClass_;
  ComponentResolver* resolver_ = nullptr;

  bool definitionsDirty_ = false;
  bool lookupDirty_ = false;
  bool dataDirty_ = false;
  StringList dataList_{[this] { dataDirty_ = true; }};
  StringList definitionList_{[this] { definitionsDirty_ = true; }};
  StringList lookupList_{[this] { lookupDirty_ = true; }};

  IdentifierTable identifiers_;
  TVLookupValArray lookupTable_;
  TDataArray dataArray_;

  std::string expression_;
  long double value_ = 0;
  bool powerRightAssociative_ = false;
  bool loading_ = false;
  int errPos_ = 0;
  std::string errorText_;
};

}  // namespace vx
