// The main window's dialog commands: the three lists of a field, the
// function list, comments, speech read-out and help.
#include <QLabel>

#include "app/dialogs/frm_comment.h"
#include "app/dialogs/frm_fx.h"
#include "app/dialogs/frm_property.h"
#include "app/help/help_browser.h"
#include "app/speech/speech.h"
#include "app/window/main_window.h"
#include "app/window/message_dialog.h"
#include "controls/formula_text.h"
#include "controls/nvaleditex.h"

namespace vx {

namespace {

using dialogs::ListKind;

// List lines are CP932 bytes in the field and text in the dialog.
QStringList toTextLines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << formulaToQString(line);
  return out;
}

std::vector<std::string> toByteLines(const QStringList& lines) {
  std::vector<std::string> out;
  for (const QString& line : lines) out.push_back(formulaBytes(line));
  return out;
}

// Constants breaks out of the switch to the definition list, as does any value outside the three
// cases.
const StringList& listOf(const CalcField& f, ListKind kind) {
  switch (kind) {
    case ListKind::LookupTable: return f.VLookupTable();
    case ListKind::DataList: return f.DataList();
    case ListKind::Constants: break;
  }
  return f.DefinitionList();
}

// Uses the same kind-to-list mapping as listOf, so the edited lines return to the list they were
// read from; a kind outside the three cases stores nothing.
void storeList(CalcField& f, ListKind kind, std::vector<std::string> lines) {
  switch (kind) {
    case ListKind::LookupTable: return f.setVLookupTable(std::move(lines));
    case ListKind::DataList: return f.setDataList(std::move(lines));
    case ListKind::Constants: return f.setDefinitionList(std::move(lines));
  }
}

}  // namespace

// The field must have the focus; otherwise the refusal box is shown and nothing is changed. The
// network's modified flag goes into the dialog, and whatever value it holds afterwards is written
// back.
void TfrmVantrix::editList(ListKind kind) {
  TNValEditEx* active = activeField();
  if (!active) {
    showCenteredMessage(this, dialogs::kEditingRefusalText.toString(),
                        dialogs::kEditingRefusalCaption.toString(), MessageKind::Information,
                        QMessageBox::Ok);
    return;
  }
  CalcField& f = active->field();
  bool modified = network_->Modified();
  const std::optional<QStringList> lines = dialogs::TfrmProperty::editList(
      this, dialogs::fieldName(f.Tag), kind, toTextLines(listOf(f, kind).lines()), modified);
  // A cancelled dialog leaves the list, the modified flag and the results as they were.
  if (!lines) return;
  storeList(f, kind, toByteLines(*lines));
  network_->setModified(modified);
  // Every field is recalculated after the store, so that results depending on the new list take it
  // up.
  network_->RecalculateAll();
}

void TfrmVantrix::onVLookupTable() { editList(ListKind::LookupTable); }
void TfrmVantrix::onDataList() { editList(ListKind::DataList); }
void TfrmVantrix::onConstants() { editList(ListKind::Constants); }

// With an open editor, the chosen sample is inserted at its cursor. Otherwise a focused field gets
// its whole expression replaced and its editor opened. With neither, the sample is dropped.
void TfrmVantrix::onFunctionList() {
  // The control that will take the sample, as it was when the command came.
  TExpressionEdit* editor = activeEditor();
  TNValEditEx* field = activeField();
  dialogs::TfrmFx dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (editor) return editor->insert(dialog.sample());
  if (!field) return;
  field->setExpression(dialog.sample());
  field->setFocus();
  field->showEditor();
}

// tag must be a field index from 0 to kFieldCount-1. The dialog edits the label itself, and on
// acceptance the label's text becomes the network's comment for that tag.
void TfrmVantrix::onComment(int tag) {
  bool modified = network_->Modified();
  if (!dialogs::TfrmComment::edit(comments_[tag], tag, modified, this)) return;
  network_->comments[tag] = comments_[tag]->text().toStdString();
  network_->setModified(modified);
}

void TfrmVantrix::onSpeak() {
  // The sign is taken from the numeric value, not from the text; without a focused field nothing
  // is said.
  if (TNValEditEx* f = activeField())
    speech_->readOutValue(f->ValueString().toStdString(), f->field().Value() < 0);
}

void TfrmVantrix::onHelp() {
  help::HelpBrowser::open()->showTopic(QStringLiteral("Vantrix_frmVantrix"));
}

}  // namespace vx
