// The calculator field without its widget: it holds a calculator of the
// field class (the field engine state of CalculatorStates, references of
// kind TNValEditEx) and drives its cycle, with the display settings, the
// displayed text, the field's four events and the formula texts shared by
// all fields. The on-screen field TNValEditEx is a thin view over one of
// these; the field network and the command-line modes use them without any
// widget.
//
// Texts: the formula (Expression, LastFormula, EscapeText) and the lists are
// CP932 bytes, as the engine reads them; what is displayed (ValueString,
// ErrorMsg, Hint) is UTF-8. Selections are byte offsets into the formula.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculator.h"
#include "engine/calculator_core.h"
#include "engine/value_text.h"

namespace vx {

struct TSelection {
  int start = 0;
  int end = 0;
  bool operator==(const TSelection&) const = default;
};

// What a recalculation asks of the in-place editor. A field without a
// widget has no view; its editor mode is then only a recorded state.
class FieldEditorView {
 public:
  virtual TSelection editorSelection() const = 0;
  virtual std::string editorText() const = 0;
  virtual void setEditorText(const std::string& expression) = 0;
  virtual void setEditorSelection(TSelection s) = 0;
  // Ends editor mode after an evaluation (the formula is already committed).
  virtual void hideEditor() = 0;
  // The displayed text or its colour changed.
  virtual void displayChanged() = 0;

 protected:
  ~FieldEditorView() = default;
};

class CalcField {
 public:
  using PreparedEvent =
      std::function<void(CalcField& sender, std::string& expression, bool& calcFlg, bool& hideFlg,
                         TSelection& selection, std::string& msgStr)>;
  using CalculatedEvent =
      std::function<void(CalcField& sender, long double resVal, const std::string& errStr,
                         bool& hideFlg, TSelection& selection)>;
  using ExpEditChangeEvent =
      std::function<void(CalcField& sender, std::string& expression, TSelection& selection)>;
  using NotifyEvent = std::function<void(CalcField& sender)>;

  CalcField();
  ~CalcField();
  CalcField(const CalcField&) = delete;
  CalcField& operator=(const CalcField&) = delete;

  // The formula, the calculator's one copy. In editor mode it follows the
  // editor and waits for the commit; the calculator evaluates it at the
  // next recalculation.
  const std::string& Expression() const { return core_.Expression(); }
  // A different text in display mode is evaluated; in editor mode it only
  // replaces the editor's text, caret at the end.
  void setExpression(const std::string& expression);
  // Takes the editor's text while typing: no evaluation, the caret stays.
  void takeEditorText(const std::string& expression) { core_.takeExpression(expression); }

  // The last computed value; a reference to the field reads it.
  long double Value() const { return core_.Value(); }
  // The value's general number text becomes the formula; nothing is evaluated.
  void setValue(long double v);
  // Shows a value and leaves the formula as it is (a paste of no text).
  void showValue(long double v);

  // The calculator's lists (see CalculatorCore): in-place changes wait for
  // the next recalculation, the setters rebuild at once.
  StringList& DataList() { return core_.DataList(); }
  const StringList& DataList() const { return core_.DataList(); }
  void setDataList(std::vector<std::string> lines) { core_.setDataList(std::move(lines)); }
  StringList& DefinitionList() { return core_.DefinitionList(); }
  const StringList& DefinitionList() const { return core_.DefinitionList(); }
  void setDefinitionList(std::vector<std::string> lines) {
    core_.setDefinitionList(std::move(lines));
  }
  StringList& VLookupTable() { return core_.VLookupTable(); }
  const StringList& VLookupTable() const { return core_.VLookupTable(); }
  void setVLookupTable(std::vector<std::string> lines) { core_.setVLookupTable(std::move(lines)); }
  bool PowerRightAssociative() const { return core_.PowerRightAssociative(); }
  void setPowerRightAssociative(bool on) { core_.setPowerRightAssociative(on); }
  // The position and message of the last evaluation.
  int ErrPos() const { return core_.ErrPos(); }
  const std::string& ErrorText() const { return core_.ErrorText(); }

  // Where references in definitions are looked up. Not owned.
  void setComponentResolver(ComponentResolver* resolver) { core_.setComponentResolver(resolver); }
  // What a registry hands to the definitions that name this field.
  const ReferencedComponent& component() const { return core_; }

  // The calculator's cycle with the field's display rules around it.
  void Recalculate();
  // Leaving the editor: the formula becomes LastFormula and is evaluated;
  // editor mode ends unless a handler keeps it.
  void commit();

  // Display settings; changing one formats the current value again.
  bool PutAComma() const { return display_.putAComma; }
  void setPutAComma(bool on);
  int FixDecimal() const { return display_.fixDecimal; }
  void setFixDecimal(int n);  // brought into -1..14
  char LeadingChar() const { return display_.leadingChar; }
  void setLeadingChar(char c);  // control characters are ignored
  bool ZeroDisplay() const { return display_.zeroDisplay; }
  void setZeroDisplay(bool on);
  bool DispExpression() const { return dispExpression_; }
  void setDispExpression(bool on);
  const std::string& ErrorMsg() const { return errorMsg_; }
  void setErrorMsg(const std::string& text);

  // The displayed text, and whether it is drawn in the negative colour.
  const std::string& ValueString() const { return text_; }
  bool showsNegative() const { return Value() < 0 && !showsError(); }
  bool showsError() const { return showing_ == Showing::Error; }

  // The owner's tooltip text for the field (UTF-8).
  const std::string& Hint() const { return hint_; }
  void setHint(const std::string& hint) { hint_ = hint; }

  int Tag = 0;

  // Editor mode belongs to the view; the field records it so that the
  // recalculation and the owner's handlers see it.
  bool EditorMode() const { return editorMode_; }
  void setEditorMode(bool on);
  void setView(FieldEditorView* view) { view_ = view; }

  PreparedEvent OnPrepared;
  CalculatedEvent OnCalculated;
  ExpEditChangeEvent OnExpEditChange;
  NotifyEvent OnEditorModeChanged;
  NotifyEvent OnChange;

  // Shared by every field of the process (CalculatorStates owns them): the
  // formula last committed (F3 recalls it) and the formula Esc restores.
  static std::string& LastFormula() { return CalculatorStates::shared().LastFormula; }
  static std::string& EscapeText() { return CalculatorStates::shared().EscapeText; }

 private:
  // The calculator the field holds; its cycle's hooks are the field's.
  class Core final : public CalculatorCore {
   public:
    explicit Core(CalcField& field);
    using CalculatorCore::showValue;
    using CalculatorCore::takeExpression;

   private:
    void prepared(std::string& expression, bool& calcFlg) override {
      field_.prepared(expression, calcFlg);
    }
    void changed() override { field_.changed(); }
    void calculated() override { field_.calculated(); }
    CalcField& field_;
  };

  enum class Showing { Value, Error, Message };
  // What the hooks of one recalculation hand to each other.
  struct Cycle {
    bool calcFlg = true;
    bool hideFlg = true;
    TSelection selection;
    std::string msgStr;
  };

  void prepared(std::string& expression, bool& calcFlg);
  void changed();
  void calculated();
  void setText(const std::string& text, Showing what);
  void reformat();

  DisplaySettings display_;
  bool dispExpression_ = false;
  std::string errorMsg_ = "Error!";
  std::string text_;
  Showing showing_ = Showing::Value;
  std::string hint_;
  bool editorMode_ = false;
  FieldEditorView* view_ = nullptr;
  Cycle cycle_;
  // Last, so that it goes first: no hook reaches a half-destroyed field.
  Core core_{*this};
};

// The formula a pasted text becomes: a grouped number ("1,234.5", "$1,000")
// its general number text, anything else (and zero) the text as it is.
std::string pastedFormula(const std::string& text);

}  // namespace vx
