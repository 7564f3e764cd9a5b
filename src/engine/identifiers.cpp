/*
 * Turns a list of definition lines into the identifier table and answers identifier look-ups for
 * formulas. ParseDefinitions strips old error markers from each line. parseLine then either reads
 * 'Name := expression;' and evaluates it at once, or reads 'Name := Keyword( component );' and
 * binds a weak handle to the named component. A failing line gets the error marker prepended in
 * the list and is left out of the table. The table is itself the IdentifierSource given to
 * Evaluate, so formulas reach other definitions through findIdentifier, which returns stored
 * expression values and reads component references live through readReference.
 */
#include "engine/identifiers.h"

#include "engine/ascii.h"
#include "engine/engine_error.h"
#include "engine/messages.h"
#include "text/sjis.h"

namespace vx {
namespace {

// One row per reference keyword. The row for kind k sits at index k-1, which referenceKind relies
// on.
struct ReferenceKind {
  IdentifierKind kind;
  std::string_view keyword;  // matched ignoring case, '(' directly after it
  std::string_view message;  // when the component is missing or of another class
};

// clang-format off
constexpr ReferenceKind kReferenceKinds[] = {
    {IdentifierKind::NValEditEx, "TNVALEDITEX", msg::kNotNValEditEx},
    {IdentifierKind::NValEditExN, "TNVALEDITEXN", msg::kNotNValEditExN},
    {IdentifierKind::NValEdit, "TNVALEDIT", msg::kNotNValEdit},
    {IdentifierKind::NValEditC, "TNVALEDITC", msg::kNotNValEditC},
    {IdentifierKind::NValLabel, "TNVALLABEL", msg::kNotNValLabel},
    {IdentifierKind::CheckBox, "TCHECKBOX", msg::kNotCheckBox},
    {IdentifierKind::RadioButton, "TRADIOBUTTON", msg::kNotRadioButton},
    {IdentifierKind::ListBox, "TLISTBOX", msg::kNotListBox},
    {IdentifierKind::ComboBox, "TCOMBOBOX", msg::kNotComboBox},
    {IdentifierKind::SpeedButton, "TSPEEDBUTTON", msg::kNotSpeedButton},
    {IdentifierKind::RadioGroup, "TRADIOGROUP", msg::kNotRadioGroup},
};
// clang-format on

const ReferenceKind& referenceKind(IdentifierKind kind) {
  // Valid only for the reference kinds numbered 1 to 11 in kReferenceKinds order. findIdentifier
  // reaches readReference only for entries that are neither Expression nor Failed.
  return kReferenceKinds[static_cast<int>(kind) - 1];
}

// Kinds 3 and 5 name classes this system does not have: they match nothing.
bool classMatches(IdentifierKind kind, ComponentClass cls) {
  // Compares the numbers of the two enums. Example: a TCheckBox reference (kind 6) accepts only a
  // component reporting ComponentClass::CheckBox (6).
  return kind != IdentifierKind::NValEdit && kind != IdentifierKind::NValLabel &&
         static_cast<int>(kind) == static_cast<int>(cls);
}

bool isNameStart(char c) { return ascii::isLetter(c) || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || ascii::isDigit(c); }

// Reads the definition line's parts; blanks here are spaces only.
class LineScanner {
 public:
  explicit LineScanner(std::string_view text) : s_(text) {}

  void skipSpaces() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }
  bool take(char c) {
    if (!at(c)) return false;
    ++i_;
    return true;
  }
  std::string_view rest() const { return s_.substr(i_); }
  void skip(size_t n) { i_ += n; }

  // A name: a letter or '_', then letters, digits and '_'. A double-byte
  // character where a name starts or goes on is refused as such.
  std::string_view name() {
    // Raises before anything is read, so a double-byte character where a name would begin fails
    // with its own message rather than the form error.
    refuseDoubleByte();
    const size_t start = i_;
    if (i_ < s_.size() && isNameStart(s_[i_])) {
      while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
      // Checked again where the name stops, so a double-byte character inside a name fails the
      // line instead of silently ending the name there.
      refuseDoubleByte();
    }
    // Empty when no name starts here; the position then stays where it was.
    return s_.substr(start, i_ - start);
  }

 private:
  void refuseDoubleByte() const {
    if (i_ < s_.size() && sjis::isLeadByte(static_cast<unsigned char>(s_[i_])))
      raise(msg::kDoubleByte);
  }

  std::string_view s_;
  size_t i_ = 0;
};

// The reference form after ":=": keyword( name ) ; with optional spaces.
bool matchReference(std::string_view text, IdentifierKind& kind, std::string& refName) {
  LineScanner s(text);
  s.skipSpaces();
  // A double-byte character at the start of the text after ':=' raises here, so such a line fails
  // rather than being tried as an expression.
  std::string_view keyword = s.name();
  // The keyword is read as a whole name, so TNValEdit and TNValEditEx are never confused. The '('
  // must follow with no space, or the text is treated as an expression.
  if (keyword.empty() || !s.take('(')) return false;
  const ReferenceKind* found = nullptr;
  // The keywords are distinct, so at most one row matches.
  for (const ReferenceKind& k : kReferenceKinds) {
    if (ascii::equalsIgnoringCase(k.keyword, keyword)) found = &k;
  }
  if (found == nullptr) return false;
  s.skipSpaces();
  const std::string_view component = s.name();
  if (component.empty()) return false;
  s.skipSpaces();
  if (!s.take(')')) return false;
  s.skipSpaces();
  // Any text after the ';' is not examined.
  if (!s.take(';')) return false;
  kind = found->kind;
  refName = component;
  return true;
}

// Every marker removed, in any letter case; a removal may join the text
// around it into a new marker, which goes too.
std::string withoutMarkers(std::string line) {
  // Each pass rescans from the start. Example with a marker 'ab': 'aabb' loses 'ab' at position 1,
  // which joins the rest into 'ab', and the next pass removes that as well.
  for (;;) {
    size_t at = std::string::npos;
    for (size_t i = 0; i + kErrorMarker.size() <= line.size(); ++i) {
      if (ascii::equalsIgnoringCase(std::string_view(line).substr(i, kErrorMarker.size()),
                                    kErrorMarker)) {
        at = i;
        break;
      }
    }
    if (at == std::string::npos) return line;
    line.erase(at, kErrorMarker.size());
  }
}

// A line made only of bytes 0 to 32, including an empty one, is skipped with no entry and no
// marker.
bool isBlankLine(std::string_view line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) > 32) return false;
  }
  return true;
}

}  // namespace

void IdentifierTable::ParseDefinitions(StringList& list, const DefinitionContext& context) {
  // The old entries are dropped first. While this parse runs, a definition therefore sees only
  // identifiers from the lines above it.
  entries_.clear();
  entries_.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    std::string line = withoutMarkers(list[i]);
    // The list is written back only when a marker was actually removed.
    if (line != list[i]) list.set(i, line);
    if (isBlankLine(line)) continue;
    TUserDef entry;
    try {
      if (parseLine(line, entry, context)) entries_.push_back(std::move(entry));
    } catch (const EngineError&) {
      // The failed line gets one marker in front. The next parse strips it before reading, so
      // markers never pile up.
      list.set(i, std::string(kErrorMarker) + line);
    }
  }
  // Releases the space reserved for blank, failed and empty-expression lines.
  entries_.shrink_to_fit();
}

// Fills `entry` from one line; false for a definition with an empty
// expression, which is not kept (and not a failure).
bool IdentifierTable::parseLine(std::string_view line, TUserDef& entry,
                                const DefinitionContext& context) {
  LineScanner s(line);
  s.skipSpaces();
  const std::string_view name = s.name();
  if (name.empty()) raise(msg::kDefinitionForm);
  s.skipSpaces();
  // Spaces may come between the name and ':', but not between ':' and '='.
  if (!s.take(':') || !s.take('=')) raise(msg::kDefinitionForm);
  const std::string_view rest = s.rest();
  // Example: 'A:=;' leaves only ';' after ':=' and fails here.
  if (rest.size() < 2) raise(msg::kNoDefinition);
  entry.Name = name;

  IdentifierKind kind;
  std::string refName;
  if (matchReference(rest, kind, refName)) {
    ReferencedComponent* component =
        context.resolver ? context.resolver->FindReferencedComponent(refName) : nullptr;
    entry.Ref = component ? component->handle() : ComponentHandle();
    entry.RefName = std::move(refName);
    entry.Value = 0;
    entry.Kind = kind;
    // A reference keeps the whole line as its Expr.
    entry.Expr = line;
    return true;
  }
  // The last ';' ends the expression. Example: 'A:=B;C;' gives the Expr 'B;C'.
  const size_t semicolon = rest.rfind(';');
  if (semicolon == std::string_view::npos) raise(msg::kBadDefinition);
  entry.Expr = rest.substr(0, semicolon);
  entry.Value = evaluate(entry.Expr, context);
  entry.Kind = IdentifierKind::Expression;
  // Example: 'A:=;x' gives an empty Expr, which is evaluated and then dropped without an error.
  return !entry.Expr.empty();
}

// Runs the same parse as ParseDefinitions on one line, against the current entries, and discards
// the result. A blank line, which ParseDefinitions skips, reports the form error here.
std::string IdentifierTable::DefinitionError(std::string_view line,
                                             const DefinitionContext& context) {
  TUserDef scratch;
  try {
    parseLine(line, scratch, context);
  } catch (const EngineError& e) {
    return e.message();
  }
  return {};
}

// Expressions are re-evaluated in list order. Each one reads fresh values from the entries before
// it, but values from the previous computation for the entries after it.
void IdentifierTable::RecomputeDefinitions(const DefinitionContext& context) {
  for (TUserDef& entry : entries_) {
    if (entry.Kind != IdentifierKind::Expression) continue;
    try {
      entry.Value = evaluate(entry.Expr, context);
    } catch (const EngineError&) {
      // The first failure stops the pass with one general message. Entries before it already hold
      // new values; those after it keep their old ones.
      raise(msg::kBadUserIdentifier);
    }
  }
}

long double IdentifierTable::evaluate(const std::string& expr, const DefinitionContext& context) {
  int errPos = 0;
  // This table is the identifier source, so a formula that names another identifier calls back
  // into findIdentifier. The fault position is not kept.
  return Evaluate(context.engine, expr, errPos, {context.powerRightAssociative, this});
}

bool IdentifierTable::findIdentifier(std::string_view name, long double& value) {
  // Searched from the back, so when a name is defined twice the later line wins.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->Kind == IdentifierKind::Failed || !ascii::equalsIgnoringCase(it->Name, name)) continue;
    // Reference entries are read from their component on every look-up.
    value = it->Kind == IdentifierKind::Expression ? it->Value : readReference(*it);
    return true;
  }
  return false;
}

long double IdentifierTable::readReference(TUserDef& entry) const {
  ReferencedComponent* component = entry.Ref.get();
  // A reference whose kind number equals ownClass_ and that points at self_ raises the
  // circular-reference message before the component is read.
  if (static_cast<int>(entry.Kind) == static_cast<int>(ownClass_) && component != nullptr &&
      component == self_) {
    raise(msg::kCircularReference);
  }
  // A destroyed component reads as null through the handle, so it fails with the kind's message,
  // just like one that was never found or is of another class.
  if (component == nullptr || !classMatches(entry.Kind, component->componentClass())) {
    raise(referenceKind(entry.Kind).message);
  }
  // The value is cached in the entry as well as returned.
  entry.Value = component->referenceValue();
  return entry.Value;
}

}  // namespace vx
