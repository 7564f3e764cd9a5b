/*
 * Builds the seven fields, registers each under a component name so that definitions can reference
 * the others, and wires their events. Each definition list starts with generated reference lines
 * followed by the user's constants; constants() hides that prefix and setConstants rebuilds it.
 * The events track the current field and the modified flag, recalculate the other fields when an
 * edit ends, and report through the optional onShowFormula, onCaptionChanged and
 * onEditorModeChanged callbacks.
 */
#include "model/field_network.h"

#include <algorithm>

#include "model/field_names.h"
#include "text/sjis.h"

namespace vx {

namespace {

// The number of reference lines ahead of a field's constants.
size_t referenceCount(int tag) { return tag == kMain ? 6 : 5; }

}  // namespace

std::string FieldNetwork::componentName(int tag) {
  // For example, tag 3 gives nvlexC.
  return tag == kMain ? "nvlexAns" : "nvlex" + std::string(kFieldNames[tag]);
}

std::vector<std::string> FieldNetwork::referenceLines(int tag) {
  std::vector<std::string> lines;
  for (int other = kFieldA; other <= kFieldF; ++other)
    if (other != tag)
      lines.push_back(std::string(kFieldNames[other]) + " := TNValEditEx( " + componentName(other) +
                      " );");
  return lines;
}

FieldNetwork::FieldNetwork() {
  for (int tag = 0; tag < kFieldCount; ++tag) {
    fields_[tag] = std::make_unique<CalcField>();
    fields_[tag]->Tag = tag;
    fields_[tag]->setComponentResolver(&components_);
    components_.add(componentName(tag), fields_[tag]->component());
  }
  // The references are resolved when a list is parsed, so every field must
  // exist before the first one is.
  for (auto& f : fields_) {
    f->setDefinitionList(referenceLines(f->Tag));
    wire(*f);
  }
}

FieldNetwork::~FieldNetwork() = default;

std::vector<std::string> FieldNetwork::constants(int tag) const {
  const auto& lines = field(tag).DefinitionList().lines();
  // min gives no constants, rather than a bad range, for a list shorter than its prefix.
  const size_t skip = std::min(referenceCount(tag), lines.size());
  return {lines.begin() + static_cast<std::ptrdiff_t>(skip), lines.end()};
}

void FieldNetwork::setConstants(int tag, const std::vector<std::string>& lines) {
  std::vector<std::string> all = referenceLines(tag);
  all.insert(all.end(), lines.begin(), lines.end());
  field(tag).setDefinitionList(all);
}

void FieldNetwork::wire(CalcField& f) {
  f.OnPrepared = [this](CalcField& sender, std::string&, bool& calcFlg, bool&, TSelection&,
                        std::string&) {
    // During a load, every field refuses to evaluate.
    if (LoadingData) calcFlg = false;
    if (!sender.EditorMode()) refreshCaption();
  };
  f.OnCalculated = [this](CalcField& sender, long double resVal, const std::string& errStr, bool&,
                          TSelection& selection) {
    if (!errStr.empty()) {
      // For example, selection.start 4 puts 4 into both the hint and the error message.
      const std::string p = std::to_string(selection.start);
      sender.setHint(p + " 文字目：" + sjis::toUtf8(errStr));
      sender.setErrorMsg("Error! ( " + p + " 文字目 )");
    } else {
      sender.setHint(std::string());
      // ZeroDisplay is on only for a non-empty formula whose value is exactly 0.
      sender.setZeroDisplay(!sender.Expression().empty() && resVal == 0);
    }
    if (sender.Tag == currentField_) showFormulaOf(sender.Tag);
  };
  f.OnExpEditChange = [this](CalcField&, std::string& expression, TSelection&) {
    if (onShowFormula) onShowFormula(expression);
  };
  f.OnEditorModeChanged = [this](CalcField& sender) {
    const bool entering = sender.EditorMode();
    if (onEditorModeChanged) onEditorModeChanged(sender.Tag, entering);
    if (entering) {
      currentField_ = sender.Tag;
      // The formula at entry lets the exit tell whether the edit changed it.
      formulaAtEdit_ = sender.Expression();
      return;
    }
    // Only an actual change to the current field's formula marks the set modified; the caption
    // refresh below then shows it.
    if (sender.Tag == currentField_ && !modified_ && sender.Expression() != formulaAtEdit_)
      modified_ = true;
    // The edited field is skipped; every other field in kRecalcOrder is recalculated, so their
    // references read its new value.
    recalculateOthers(sender.Tag);
    refreshCaption();
  };
}

void FieldNetwork::recalculateOthers(int tag) {
  for (int t : kRecalcOrder)
    if (t != tag) field(t).Recalculate();
}

void FieldNetwork::RecalculateAll() {
  recalculateOthers(beingCleared_);
  refreshCaption();
  // Reset so that later calls skip nothing: -1 matches no tag.
  beingCleared_ = -1;
}

void FieldNetwork::setModified(bool on) {
  modified_ = on;
  refreshCaption();
}

void FieldNetwork::setDataFilePath(const std::string& path) {
  dataFilePath_ = path;
  refreshCaption();
}

std::string FieldNetwork::dataName() const {
  // For example, "/d/sums.v1.dat" gives "sums.v1"; only '/' separates folders.
  const size_t slash = dataFilePath_.find_last_of('/');
  std::string name = slash == std::string::npos ? dataFilePath_ : dataFilePath_.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string FieldNetwork::caption() const {
  const std::string name = dataFilePath_.empty() ? "新規" : dataName();
  return "数式電卓 Vantrix - " + name + (modified_ ? "(更新)" : "");
}

void FieldNetwork::setCurrentField(int tag) {
  currentField_ = tag;
  showFormulaOf(tag);
}

void FieldNetwork::showFormulaOf(int tag) {
  if (onShowFormula) onShowFormula(field(tag).Expression());
}

void FieldNetwork::refreshCaption() {
  if (onCaptionChanged) onCaptionChanged();
}

void FieldNetwork::clearAll() {
  if (onShowFormula) onShowFormula(std::string());
  for (auto& f : fields_) {
    f->setExpression(std::string());
    f->setDataList({});
    f->setVLookupTable({});
    // The reference lines go back in, so the fields can still refer to one another.
    f->setDefinitionList(referenceLines(f->Tag));
  }
  comments.fill(std::string());
  ScriptTexts.fill(std::string());
  scriptCaretX = scriptCaretY = scriptTopLine = 1;
  dataFilePath_.clear();
  setModified(false);
}

}  // namespace vx
