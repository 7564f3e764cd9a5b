/*
 * Runs the field's cycle. Recalculate resets cycle_ and calls the calculator, whose prepared,
 * changed and calculated hooks come back to the field and fill cycle_. Afterwards Recalculate
 * reads cycle_ to choose the displayed text and what happens to the editor. Display setters change
 * display_ and format the value again. view_ may be null, so every editor step checks it first.
 */
#include "model/calc_field.h"

#include "engine/lists.h"
#include "text/sjis.h"

namespace vx {

CalcField::Core::Core(CalcField& field)
    : CalculatorCore(CalculatorStates::shared().fieldEngine, ComponentClass::NValEditEx),
      field_(field) {}

CalcField::CalcField() = default;

CalcField::~CalcField() = default;

void CalcField::setExpression(const std::string& expression) {
  if (expression == Expression()) return;
  core_.takeExpression(expression);
  if (view_) view_->setEditorText(expression);
  if (!editorMode_) {
    Recalculate();
  } else if (view_) {
    // For example, a 5-byte formula puts the caret at {5, 5}.
    const int end = static_cast<int>(expression.size());
    view_->setEditorSelection({end, end});
  }
}

void CalcField::setValue(long double v) {
  // The editor shows the new formula before changed() formats the display.
  const std::string formula = generalNumberText(v);
  if (view_) view_->setEditorText(formula);
  core_.setValue(v);  // writes the same text as the formula
}

void CalcField::showValue(long double v) {
  // The formula stays, and the next recalculation evaluates it again.
  core_.showValue(v);
}

void CalcField::commit() {
  LastFormula() = Expression();
  Recalculate();
}

void CalcField::Recalculate() {
  // A fresh Cycle starts with calcFlg and hideFlg true, so with no handlers a cycle evaluates and
  // then ends editor mode.
  cycle_ = Cycle{};
  core_.Recalculate();
  const Cycle done = cycle_;
  // A refused evaluation shows msgStr, unless the editor is open and kept.
  if (!done.calcFlg && (done.hideFlg || !editorMode_)) setText(done.msgStr, Showing::Message);
  if (!editorMode_) return;
  if (!done.hideFlg) {
    if (view_) view_->setEditorSelection(done.selection);
  } else if (view_) {
    view_->hideEditor();
  } else {
    // Without a view there is no editor to hide, so only the recorded mode changes.
    setEditorMode(false);
  }
}

void CalcField::prepared(std::string& expression, bool& calcFlg) {
  if (OnPrepared) {
    // The handler starts from the editor's selection ({0, 0} without a view) and an empty message.
    cycle_.selection = view_ ? view_->editorSelection() : TSelection{};
    cycle_.msgStr.clear();
    // `expression` is the calculator's formula itself: a handler's change
    // is the field's new formula.
    OnPrepared(*this, expression, calcFlg, cycle_.hideFlg, cycle_.selection, cycle_.msgStr);
    if (view_ && expression != view_->editorText()) view_->setEditorText(expression);
  }
  // Recorded in every cycle, with or without a handler, so Recalculate sees a refusal.
  cycle_.calcFlg = calcFlg;
}

void CalcField::changed() {
  // With DispExpression the formula itself is shown, converted from CP932 to UTF-8; otherwise the
  // value is shown as display_ formats it.
  const std::string text = dispExpression_
                               ? sjis::toUtf8(view_ ? view_->editorText() : Expression())
                               : formatValue(Value(), display_);
  setText(text, Showing::Value);
  if (OnChange) OnChange(*this);
}

void CalcField::calculated() {
  // Marked as Error, so reformat leaves this text in place until the next evaluation.
  if (!ErrorText().empty()) setText(errorMsg_, Showing::Error);
  if (!OnCalculated) return;
  // For example, ErrPos 7 hands the handler the selection {7, 7}.
  cycle_.selection = {ErrPos(), ErrPos()};
  OnCalculated(*this, Value(), ErrorText(), cycle_.hideFlg, cycle_.selection);
}

void CalcField::setText(const std::string& text, Showing what) {
  // The kind is stored before the equality check, so showsError stays current even when the text
  // is unchanged.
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
  // Stored first so that the handler reads the new mode.
  editorMode_ = on;
  if (OnEditorModeChanged) OnEditorModeChanged(*this);
}

std::string pastedFormula(const std::string& text) {
  const long double v = ReadListNumber(text);
  return v != 0 ? generalNumberText(v) : text;
}

}  // namespace vx
