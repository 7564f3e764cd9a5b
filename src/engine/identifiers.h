// User-defined identifiers: the definition lines of a calculator, the
// identifier table built from them, and how a formula reads an identifier.
//
//   TAX := 0.08;                     kind 0: the value of an expression
//   A := TNValEditEx( nvlexA );      kinds 1-11: a component's current state
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/string_list.h"

namespace vx {

enum class IdentifierKind : uint8_t {
  Expression = 0,
  NValEditEx = 1,    // TNValEditEx(
  NValEditExN = 2,   // TNValEditExN(
  NValEdit = 3,      // TNValEdit( - no such class; always fails
  NValEditC = 4,     // TNValEditC(
  NValLabel = 5,     // TNValLabel( - no such class; always fails
  CheckBox = 6,      // TCheckBox(
  RadioButton = 7,   // TRadioButton(
  ListBox = 8,       // TListBox(
  ComboBox = 9,      // TComboBox(
  SpeedButton = 10,  // TSpeedButton(
  RadioGroup = 11,   // TRadioGroup(
  Failed = 12,       // a line that failed; never matched
};

struct TUserDef {
  std::string Name;
  std::string RefName;  // the component's name (reference kinds)
  std::string Expr;     // kind 0: the expression; otherwise the whole line
  long double Value = 0;
  IdentifierKind Kind = IdentifierKind::Failed;
  ComponentHandle Ref;  // found for RefName at parse time (may be none)
};

// The marker put before a definition line that failed, and removed (in any
// letter case) when the list is parsed again.
inline constexpr std::string_view kErrorMarker = ">>-Error!->";

// What the definitions of one calculator are evaluated with.
struct DefinitionContext {
  EngineState& engine;
  bool powerRightAssociative = false;
  ComponentResolver* resolver = nullptr;
};

// The identifier table of one calculator. `self` and `ownClass` identify the
// calculator, so that a reference of its own class to itself fails with
// "循環参照" instead of reading a value that is being computed.
class IdentifierTable : public IdentifierSource {
 public:
  IdentifierTable(const ReferencedComponent* self, ComponentClass ownClass)
      : self_(self), ownClass_(ownClass) {}

  const std::vector<TUserDef>& entries() const { return entries_; }

  // Rebuilds the table from `list`, in list order; each kind-0 expression is
  // evaluated with the entries above it. Failed lines get the marker written
  // back into the list; nothing is raised.
  void ParseDefinitions(StringList& list, const DefinitionContext& context);

  // Evaluates the kind-0 entries again, in order; the first failure raises
  // "ユーザー定義識別子が不正です".
  void RecomputeDefinitions(const DefinitionContext& context);

  // Why `line` fails to define anything with the entries as they stand
  // (its message), or empty when it parses; for telling the user about a
  // marked line.
  std::string DefinitionError(std::string_view line, const DefinitionContext& context);

  // The later of two entries of one name wins.
  bool findIdentifier(std::string_view name, long double& value) override;

 private:
  bool parseLine(std::string_view line, TUserDef& entry, const DefinitionContext& context);
  long double evaluate(const std::string& expr, const DefinitionContext& context);
  long double readReference(TUserDef& entry) const;

  const ReferencedComponent* self_;
  ComponentClass ownClass_;
  std::vector<TUserDef> entries_;
};

}  // namespace vx
