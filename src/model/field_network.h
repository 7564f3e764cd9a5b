// The seven linked calculator fields of the main window, Main and A to F,
// without any widget: their cross-reference lines, the fixed recalculation
// order, the error and zero display rules, the modified flag and the window
// caption. The main window shows one of these; the command-line modes use
// one directly (load a data file, RecalculateAll, read the fields).
//
// Formulas and list lines are CP932 bytes (as the engine reads them);
// captions, comments and hints are UTF-8.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/field_order.h"
#include "files/script_texts.h"
#include "model/calc_field.h"
#include "engine/components.h"

namespace vx {

// Field tags; the window tells its fields apart by them.
enum FieldTag : int { kMain = 0, kFieldA, kFieldB, kFieldC, kFieldD, kFieldE, kFieldF };
// The count and the stored order (A, Main, B to F) are those of the files.
using files::kFieldCount;
using files::kStoredOrder;
// The names of the script texts the network holds (ScriptTexts).
using files::kScriptSource;
using files::kScriptTextCount;
using files::kScriptUserForm;
using files::scriptEditText;
// The order of a recalculation pass: A to F, then Main.
inline constexpr std::array<int, kFieldCount> kRecalcOrder = {kFieldA, kFieldB, kFieldC, kFieldD,
                                                              kFieldE, kFieldF, kMain};

class FieldNetwork {
 public:
  FieldNetwork();
  ~FieldNetwork();
  FieldNetwork(const FieldNetwork&) = delete;
  FieldNetwork& operator=(const FieldNetwork&) = delete;

  CalcField& field(int tag) { return *fields_.at(tag); }
  const CalcField& field(int tag) const { return *fields_.at(tag); }

  // "nvlexAns", "nvlexA" to "nvlexF": the names the reference lines use.
  static std::string componentName(int tag);
  // The reference lines a field's definitions begin with: one per other
  // field, "A := TNValEditEx( nvlexA );", Main's first.
  static std::vector<std::string> referenceLines(int tag);

  // The user's constants: the definition lines after the reference lines.
  std::vector<std::string> constants(int tag) const;
  void setConstants(int tag, const std::vector<std::string>& lines);

  // One pass over all seven fields in the fixed order. A field that refers
  // to one later in the order sees that field's value from before the pass.
  void RecalculateAll();
  // The Del key: the field clears itself, so the next RecalculateAll leaves
  // it out once.
  void setFieldBeingCleared(int tag) { beingCleared_ = tag; }

  bool Modified() const { return modified_; }
  void setModified(bool on);

  // The current data file's full path (UTF-8), empty for a new set.
  const std::string& dataFilePath() const { return dataFilePath_; }
  void setDataFilePath(const std::string& path);
  // The file's name without folder and extension; empty for a new set.
  std::string dataName() const;
  std::string caption() const;

  // The field that last received the focus or entered editor mode.
  int currentField() const { return currentField_; }
  void setCurrentField(int tag);

  // Set while a data file is read: fields show and evaluate nothing.
  bool LoadingData = false;

  // Comments of the fields by tag (UTF-8).
  std::array<std::string, kFieldCount> comments;

  // Held for the script window, named by ScriptTextIndex (kScriptSource,
  // scriptEditText(tag), kScriptUserForm); and the editor's caret and top line.
  std::array<std::string, kScriptTextCount> ScriptTexts;
  int scriptCaretX = 1, scriptCaretY = 1, scriptTopLine = 1;

  // New: every formula, list, constant, comment and script text cleared;
  // not modified.
  void clearAll();

  // Called when the caption may have changed.
  std::function<void()> onCaptionChanged;
  // Called with the formula (CP932) that the formula strip should show.
  std::function<void(const std::string& formula)> onShowFormula;
  // Called when a field enters (true) or leaves (false) editor mode,
  // before the network's own handling.
  std::function<void(int tag, bool entering)> onEditorModeChanged;

 private:
  void wire(CalcField& f);
  void recalculateOthers(int tag);
  void refreshCaption();
  void showFormulaOf(int tag);

  // The fields by component name, for the reference lines.
  ComponentRegistry components_;
  std::array<std::unique_ptr<CalcField>, kFieldCount> fields_;
  bool modified_ = false;
  int beingCleared_ = -1;
  int currentField_ = kMain;
  std::string formulaAtEdit_;
  std::string dataFilePath_;
};

}  // namespace vx
