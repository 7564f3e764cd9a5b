// The script window as the main window opens it: the texts it keeps for the
// window, the placement and font size from the settings, and what it takes
// back afterwards.
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTime>

#include "files/data_file.h"
#include "app/speech/phrases.h"
#include "app/speech/speech.h"
#include "app/window/main_window.h"
#include "app/window/message_dialog.h"
#include "app/window/script_message.h"
#include "app/window/script_window_place.h"
#include "script/host/initial_source.h"
#include "script/window/frm_wait.h"
#include "script/window/frm_script.h"
#include "script/window/script_code_editor.h"

namespace vx {

namespace {

QString stored(const FieldNetwork& n, int i) { return QString::fromStdString(n.ScriptTexts[i]); }
void store(FieldNetwork& n, int i, const QString& text) { n.ScriptTexts[i] = text.toStdString(); }

}  // namespace

void TfrmVantrix::onScript() {
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  const int now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
  speech_->say(speech::scriptWindowPhrase(now, nightPhraseSpoken_));
  script::TfrmWait::BuildDataModule(this);

  // The fields are reached through the window, so a script that outlives
  // it finds them gone instead of dangling.
  QPointer<TfrmVantrix> self(this);
  script::TfrmScript* window = nullptr;
  script::ScriptWindowContext context;
  context.programFolder = programFolder_;
  context.field = [self](int tag) -> CalcField* {
    return self ? &self->network().field(tag) : nullptr;
  };
  context.dataName = [self] {
    return self ? QString::fromStdString(self->network().dataName()) : QString();
  };
  context.ownerModified = [self] { return self && self->network().Modified(); };
  context.save = [self, &window] {
    if (!self || !window) return;
    self->takeScriptTexts(*window);
    self->onSave();
  };
  context.confirm = [](QWidget* owner, const QString& text, const QString& caption) {
    return confirm(owner, text, caption);
  };
  context.messageDialog = showScriptMessage;
  context.minimizeProgram = [self] {
    if (self) self->showMinimized();
  };
  script::TfrmScript w(context, this);
  window = &w;
  fillScriptWindow(w, keys & Qt::ShiftModifier);
  placeScriptWindow(w, keys & Qt::ControlModifier);
  if (w.exec() == QDialog::Accepted) takeScriptTexts(w);
  rememberScriptWindow(w);
  network_->setCurrentField(network_->currentField());
}

void TfrmVantrix::fillScriptWindow(script::TfrmScript& w, bool shiftHeld) {
  w.setLoading(true);
  if (!network_->ScriptTexts[kScriptSource].empty()) {
    w.setSource(stored(*network_, kScriptSource));
    w.setEditorPlace({network_->scriptCaretX, network_->scriptCaretY, network_->scriptTopLine});
  } else {
    const QString source = shiftHeld ? script::templateSource() : script::sampleSource();
    store(*network_, kScriptSource, source);
    w.setSource(source);
    if (const auto at = script::caretAfterBegin(source))
      w.ScriptCode().setCursorPosition(at->line, at->column);
  }
  for (int tag = 0; tag < kFieldCount; ++tag)
    w.setEditText(tag, stored(*network_, scriptEditText(tag)));
  w.setUserFormText(stored(*network_, kScriptUserForm));
  w.setLoading(false);
  w.refreshTitle();
}

void TfrmVantrix::placeScriptWindow(script::TfrmScript& w, bool ctrlHeld) {
  const files::TextSettings& s = textSettings_;
  w.setEditorFontSize(s.fontSize);
  if (ctrlHeld) {
    w.setWindowState(Qt::WindowMaximized);
    return;
  }
  w.resize(s.windowWidth != -1 ? s.windowWidth : w.width(),
           s.windowHeight != -1 ? s.windowHeight : w.height());
  // Without a stored place still on a screen the window is not moved: it
  // is placed as it shows (Qt centres it over the main window, inside the
  // screen), its title bar in sight.
  QList<QRect> workAreas;
  for (const QScreen* screen : QGuiApplication::screens())
    workAreas.push_back(screen->availableGeometry());
  if (const auto at = storedScriptWindowPosition(s, w.width(), workAreas)) w.move(*at);
  if (s.sourcePaneHeight != -1) w.setEditorAreaHeight(s.sourcePaneHeight);
}

void TfrmVantrix::takeScriptTexts(script::TfrmScript& w) {
  std::array<QString, kScriptTextCount> texts;
  texts[kScriptSource] = w.source().trimmed();
  for (int tag = 0; tag < kFieldCount; ++tag) texts[scriptEditText(tag)] = w.editText(tag);
  texts[kScriptUserForm] = w.userFormText();
  bool changed = false;
  for (int i = 0; i < kScriptTextCount; ++i) {
    const QString old = i == kScriptSource ? stored(*network_, i).trimmed() : stored(*network_, i);
    changed = changed || texts[i] != old;
  }
  if (!network_->Modified() && changed) network_->setModified(true);
  for (int i = 0; i < kScriptTextCount; ++i) store(*network_, i, texts[i]);
}

void TfrmVantrix::rememberScriptWindow(script::TfrmScript& w) {
  const QRect work = screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
  // The frame's corner, as the window is moved back there.
  const QPoint at = w.pos();
  const QRect g = w.geometry();
  files::TextSettings& s = textSettings_;
  s.windowTop = std::max(at.y(), 0);
  s.windowLeft = std::max(at.x(), 0);
  s.windowHeight = std::min(g.height(), work.height());
  s.windowWidth = std::min(g.width(), work.width());
  // A window taller than the work area is cut to it; the editor area
  // loses as much. A shorter one keeps its editor area as it is.
  s.sourcePaneHeight = w.editorAreaHeight() - std::max(g.height() - work.height(), 0);
  s.fontSize = w.editorFontSize();
  const script::TfrmScript::EditorPlace p = w.editorPlace();
  network_->scriptCaretX = p.caretX;
  network_->scriptCaretY = p.caretY;
  network_->scriptTopLine = p.topLine;
}

}  // namespace vx
