#include "model/calc_field.h"

#include "engine/lists.h"
#include "text/sjis.h"

namespace vx {

std::string CalcField::LastFormula;
std::string CalcField::EscapeText;

EngineState& CalcField::engineState() {
  static EngineState state;
  return state;
}

CalcField::CalcField() : CalculatorCore(engineState(), ComponentClass::NValEditEx) {}

CalcField::~CalcField() = default;

void CalcField::setExpression(const std::string& expression) {
  if (expression == expression_) return;
  expression_ = expression;
  if (view_) view_->setEditorText(expression);
  if (!editorMode_) {
    Recalculate();
  } else if (view_) {
    const int end = static_cast<int>(expression.size());
    view_->setEditorSelection({end, end});
  }
}

void CalcField::setValue(long double v) {
  expression_ = generalNumberText(v);
  if (view_) view_->setEditorText(expression_);
  CalculatorCore::setValue(v);  // formats through changed()
}

void CalcField::showValue(long double v) {
  // The calculator takes the value with its number text as formula; the
  // field's formula stays, and the next recalculation evaluates it again.
  CalculatorCore::setValue(v);
}

void CalcField::commit() {
  LastFormula = expression_;
  Recalculate();
}

void CalcField::Recalculate() {
  cycle_ = Cycle{};
  // The calculator evaluates its own copy of the formula: hand it the
  // field's (a new text recalculates by itself).
  if (CalculatorCore::Expression() != expression_)
    CalculatorCore::setExpression(expression_);
  else
    CalculatorCore::Recalculate();
  const Cycle done = cycle_;
  if (!done.calcFlg && (done.hideFlg || !editorMode_)) setText(done.msgStr, Showing::Message);
  if (!editorMode_) return;
  if (!done.hideFlg) {
    if (view_) view_->setEditorSelection(done.selection);
  } else if (view_) {
    view_->hideEditor();
  } else {
    setEditorMode(false);
  }
}

void CalcField::prepared(std::string& expression, bool& calcFlg) {
  if (OnPrepared) {
    cycle_.selection = view_ ? view_->editorSelection() : TSelection{};
    cycle_.msgStr.clear();
    OnPrepared(*this, expression, calcFlg, cycle_.hideFlg, cycle_.selection, cycle_.msgStr);
    expression_ = expression;
    if (view_ && expression != view_->editorText()) view_->setEditorText(expression);
  }
  cycle_.calcFlg = calcFlg;
}

void CalcField::changed() {
  const std::string text = dispExpression_
                               ? sjis::toUtf8(view_ ? view_->editorText() : expression_)
                               : formatValue(Value(), display_);
  setText(text, Showing::Value);
  if (OnChange) OnChange(*this);
}

void CalcField::calculated() {
  if (!ErrorText().empty()) setText(errorMsg_, Showing::Error);
  if (!OnCalculated) return;
  cycle_.selection = {ErrPos(), ErrPos()};
  OnCalculated(*this, Value(), ErrorText(), cycle_.hideFlg, cycle_.selection);
}

void CalcField::setText(const std::string& text, Showing what) {
  showing_ = what;
  if (text == text_) return;
  text_ = text;
  if (view_) view_->displayChanged();
}

// A display setting changed: the value is formatted again. An error text
// stays until the next evaluation, so a failed formula never looks like
// its old value.
void CalcField::reformat() {
  if (showing_ != Showing::Error) changed();
}

void CalcField::setPutAComma(bool on) {
  display_.putAComma = on;
  reformat();
}

void CalcField::setFixDecimal(int n) {
  display_.fixDecimal = clampFixDecimal(n);
  reformat();
}

void CalcField::setLeadingChar(char c) {
  if (!isAcceptableLeadingChar(c)) return;
  display_.leadingChar = c;
  reformat();
}

void CalcField::setZeroDisplay(bool on) {
  display_.zeroDisplay = on;
  reformat();
}

void CalcField::setDispExpression(bool on) {
  if (on == dispExpression_) return;
  dispExpression_ = on;
  if (!editorMode_) Recalculate();
}

void CalcField::setErrorMsg(const std::string& text) {
  if (text == errorMsg_) return;
  errorMsg_ = text;
  if (showing_ == Showing::Error) setText(text, Showing::Error);
}

void CalcField::setEditorMode(bool on) {
  editorMode_ = on;
  if (OnEditorModeChanged) OnEditorModeChanged(*this);
}

std::string pastedFormula(const std::string& text) {
  const long double v = ReadListNumber(text);
  return v != 0 ? generalNumberText(v) : text;
}

}  // namespace vx
