// The real main window on offscreen widgets, with its settings in a
// temporary program folder and its speech recorded instead of heard, and
// helpers that answer the modal boxes and dialogs it opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../controls/offscreen_app.h"
#include "app/speech/speech.h"
#include "app/window/face_names.h"
#include "app/window/main_window.h"
#include "controls/nvaleditex.h"

namespace vx {

// Runs `act` on the next modal dialog of type Dialog once it is up. Polls,
// so it does not matter what runs the event loop before the dialog appears.
// When `act` closes the dialog, its owner's window is activated again, as a
// window manager does (the offscreen platform has none); a dialog without
// an owner leaves no window active, and the next key finds no focus.
template <class Dialog>
void whenModal(std::function<void(Dialog&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
    if (QWidget* owner = dialog->parentWidget(); owner && !dialog->isVisible())
      owner->window()->activateWindow();
  });
  poll->start(5);
}

// Answers the next message box with `button` and records its text and caption.
struct MessageAnswer {
  QString text, caption;
  bool seen = false;
};
inline void answerNextMessage(QMessageBox::StandardButton button, MessageAnswer* record) {
  whenModal<QMessageBox>([=](QMessageBox& box) {
    record->seen = true;
    record->text = box.text();
    record->caption = box.windowTitle();
    box.button(button)->click();
  });
}

// A synthesiser that writes down what it is asked to say.
class RecordingSynthesiser : public speech::Synthesiser {
 public:
  explicit RecordingSynthesiser(std::vector<std::string>* said) : said_(said) {}
  void play(std::string_view notation) override { said_->emplace_back(notation); }
  void playSync(std::string_view notation) override { said_->emplace_back(notation); }
  bool isPlaying() const override { return false; }
  void stop() override {}

 private:
  std::vector<std::string>* said_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installFaceSubstitutions();
    CalculatorStates::shared().resetTexts();
    ASSERT_TRUE(home.isValid());
    makeWindow();
  }
  void TearDown() override {
    if (w) w->network().setModified(false);
    w.reset();
  }

  // A window over the settings now in `home`, shown and active.
  void makeWindow() {
    w.reset();
    said.clear();
    auto speech = std::make_unique<speech::Speech>(std::make_unique<RecordingSynthesiser>(&said));
    speech->setSkipRequested([] { return false; });
    w = std::make_unique<TfrmVantrix>(homePath(), std::move(speech));
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  std::filesystem::path homePath() const {
    return std::filesystem::path(home.path().toStdString());
  }
  QString homeFile(const QString& name) const { return home.filePath(name); }
  bool saidPhrase(speech::Phrase p) const {
    return std::find(said.begin(), said.end(), std::string(speech::phraseText(p))) != said.end();
  }

  TNValEditEx& field(int tag) { return w->fieldWidget(tag); }
  // After a message box or dialog has closed the window may have to be
  // made active again before it takes the focus and keys.
  void activate() {
    if (QApplication::activeWindow() == w.get()) return;
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  void focus(int tag) {
    activate();
    field(tag).setFocus();
    QApplication::processEvents();
  }
  // The key goes to the widget that has the focus, as from the keyboard. A
  // step that lost the focus fails here instead of having it handed back.
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QApplication::processEvents();  // what came before the key press
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(target, k, m);
    QApplication::processEvents();
  }
  // Chooses a menu command from the keyboard: Alt with the menu's
  // mnemonic opens it, the item's mnemonic runs the command.
  void menuKey(Qt::Key menu, Qt::Key item) {
    key(menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the menu did not open";
    QTest::keyClick(popup, item);
    QApplication::processEvents();
  }
  // Types a formula into a field from display mode and commits it.
  void enter(int tag, const QString& formula) {
    focus(tag);
    QTest::keyClicks(&field(tag), formula.left(1));
    QTest::keyClicks(QApplication::focusWidget(), formula.mid(1));
    key(Qt::Key_Return);
  }

  QTemporaryDir home;  // the program folder: settings files and CalcData
  std::vector<std::string> said;
  std::unique_ptr<TfrmVantrix> w;
};

}  // namespace vx
