// The calculator field driven through its real widget: keys in display mode
// and in the editor, mouse, focus, clipboard and paste rules, the events.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "controls/nvaleditex.h"
#include "offscreen_app.h"

namespace vx {
namespace {

// Two fields and a plain line edit in one active window.
class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts are shared state that outlives a test in this executable, so they are reset before
    // each one.
    CalculatorStates::shared().resetTexts();
    auto* layout = new QVBoxLayout(&window);
    first = new TNValEditEx(&window);
    second = new TNValEditEx(&window);
    other = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // A test cannot go on without an active window, because focus never arrives otherwise.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // Lets the focus change be delivered before the test body sends its first key.
    QApplication::processEvents();
  }

  // Types character by character wherever the focus goes, as a keyboard does.
  void type(QWidget* start, const QString& text) {
    QWidget* target = start;
    for (QChar c : text) {
      if (c.unicode() < 128) {
        // Characters outside ASCII cannot go through keyClick's char overload. They are sent as an
        // unknown key carrying the character as text.
        QTest::keyClick(target, c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
      // Typing in display mode can open the editor and move the focus, so the target is read again
      // after each character.
      target = QApplication::focusWidget();
    }
  }
  QWidget* focused() { return QApplication::focusWidget(); }
  // The key goes wherever the focus is, as it would from the keyboard.
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(focused(), k, m);
    // Settles the focus changes that a key such as Return or an arrow queues.
    QApplication::processEvents();
  }

  QWidget window;
  TNValEditEx* first = nullptr;
  TNValEditEx* second = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(FieldTest, TypingInDisplayModeReplacesTheFormulaAndEnterCommits) {
  first->setExpression("9*9");
  EXPECT_EQ(first->ValueString(), "81");
  int modeChanges = 0;
  // The handler counts two mode changes: the editor opening on the first key, and closing on
  // Return.
  first->field().OnEditorModeChanged = [&](CalcField&) { ++modeChanges; };
  type(first, "1");
  ASSERT_TRUE(first->EditorMode());
  // Typing in display mode opens the editor with the old formula selected, so the first key
  // replaces "9*9".
  EXPECT_EQ(first->editor()->text(), "1");  // the old formula was selected and replaced
  type(focused(), "+2");
  EXPECT_EQ(first->Expression(), "1+2");  // follows the editor before any commit
  key(Qt::Key_Return);
  EXPECT_FALSE(first->EditorMode());
  EXPECT_EQ(first->ValueString(), "3");
  EXPECT_EQ(modeChanges, 2);
  EXPECT_EQ(CalcField::LastFormula(), "1+2");
  EXPECT_EQ(focused(), first);
}

TEST_F(FieldTest, EscRestoresTheFormulaTheFieldHadOnEntry) {
  first->setExpression("5");
  second->setFocus();
  // Switching the focus away and back sets "5" as the text Esc restores.
  first->setFocus();  // entering sets the text Esc goes back to
  QApplication::processEvents();
  type(first, "7*7");
  key(Qt::Key_Escape);
  EXPECT_FALSE(first->EditorMode());
  EXPECT_EQ(first->Expression(), "5");
  EXPECT_EQ(first->ValueString(), "5");
}

TEST_F(FieldTest, EscWithUndoOnlyUndoesAndStaysInTheEditor) {
  first->setESCUndo(true);
  first->setExpression("5");
  key(Qt::Key_F2);
  type(focused(), "0");
  // With ESCUndo, Esc only takes back the "0" typed after F2, and the field stays in the editor.
  key(Qt::Key_Escape);
  EXPECT_TRUE(first->EditorMode());
  EXPECT_EQ(first->editor()->text(), "5");
}

TEST_F(FieldTest, F2OpensWithCaretAtEndAndF3RecallsTheLastFormula) {
  first->setExpression("12");
  key(Qt::Key_F2);
  ASSERT_TRUE(first->EditorMode());
  EXPECT_EQ(first->editor()->cursorPosition(), 2);
  EXPECT_FALSE(first->editor()->hasSelectedText());
  type(focused(), "+3");
  key(Qt::Key_Return);
  EXPECT_EQ(first->ValueString(), "15");

  second->setFocus();
  QApplication::processEvents();
  // F3 in display mode opens the editor with the last committed formula, "12+3", and the caret
  // after it.
  key(Qt::Key_F3);
  ASSERT_TRUE(second->EditorMode());
  EXPECT_EQ(second->Expression(), "12+3");
  EXPECT_EQ(second->editor()->cursorPosition(), 4);
  // F3 inside the editor inserts it at the selection.
  second->editor()->selectAll();
  // With all selected, F3 puts the same formula in place of the selection, and "*0" then gives
  // 12+3*0 = 12.
  key(Qt::Key_F3);
  type(focused(), "*0");
  key(Qt::Key_Return);
  EXPECT_EQ(second->Expression(), "12+3*0");
  EXPECT_EQ(second->ValueString(), "12");
}

TEST_F(FieldTest, DelAndBackspaceClearTheFormula) {
  int seen = 0;
  first->OnKeyDown = [&](TNValEditEx&, int& k, Qt::KeyboardModifiers) {
    // The handler sees Del before the field acts on it and leaves the key unchanged.
    seen += k == Qt::Key_Delete;
  };
  first->setExpression("4");
  key(Qt::Key_Delete);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(first->Expression(), "");
  EXPECT_EQ(first->ValueString(), "");
  first->setExpression("4");
  key(Qt::Key_Backspace);
  EXPECT_EQ(first->Expression(), "");
}

TEST_F(FieldTest, ArrowsMoveTheFocusOnlyWithArrowNext) {
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), first);
  first->setArrowNext(true);
  second->setArrowNext(true);
  // Without ArrowNext, Down was ignored; with it set, Down moves to the next field and Up to the
  // previous one.
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), second);
  key(Qt::Key_Up);
  EXPECT_EQ(focused(), first);
  // In the editor the arrow commits first.
  type(first, "2*4");
  // In the editor, Down first commits 2*4 = 8, then moves the focus.
  key(Qt::Key_Down);
  EXPECT_FALSE(first->EditorMode());
  EXPECT_EQ(first->ValueString(), "8");
  EXPECT_EQ(focused(), second);
}

TEST_F(FieldTest, LeavingTheEditorForAnotherControlCommits) {
  type(first, "6/2");
  // The focus goes to a plain line edit, so leaving for a control that is not a field commits the
  // formula.
  other->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(first->EditorMode());
  EXPECT_EQ(first->ValueString(), "3");
}

TEST_F(FieldTest, MousePressOnTheFieldEndsEditingWithoutEvaluating) {
  first->setExpression("1");
  type(first, "2+2");
  ASSERT_TRUE(first->EditorMode());
  QTest::mousePress(first, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_FALSE(first->EditorMode());
  EXPECT_EQ(first->Expression(), "2+2");
  // The formula keeps the typed "2+2", but the value still shows the old 1, since nothing was
  // evaluated.
  EXPECT_EQ(first->ValueString(), "1");
}

TEST_F(FieldTest, DoubleClickOpensTheEditorUnlessReadOnly) {
  first->setExpression("123");
  QTest::mouseDClick(first, Qt::LeftButton, {}, first->rect().center());
  EXPECT_TRUE(first->EditorMode());
  // Return closes the editor before the read-only part.
  key(Qt::Key_Return);

  QSignalSpy dbl(second, &TNValEditEx::dblClicked);
  second->setReadOnly(true);
  second->setExpression("7");
  second->setFocus();
  QTest::mouseDClick(second, Qt::LeftButton, {}, second->rect().center());
  EXPECT_FALSE(second->EditorMode());
  // A read-only field still reports the double-click but does not open the editor.
  EXPECT_EQ(dbl.count(), 1);
}

TEST_F(FieldTest, ReadOnlyRefusesEditingButCopies) {
  first->setReadOnly(true);
  first->setExpression("3*3");
  key(Qt::Key_F2);
  type(first, "5");
  key(Qt::Key_Delete);
  EXPECT_FALSE(first->EditorMode());
  EXPECT_EQ(first->Expression(), "3*3");
  QApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  // Copy takes the formula "3*3", not its value.
  EXPECT_EQ(QApplication::clipboard()->text(), "3*3");
  QApplication::clipboard()->setText("8");
  key(Qt::Key_V, Qt::ControlModifier);
  // Paste and cut are refused on a read-only field, so the formula stays.
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(first->Expression(), "3*3");
}

TEST_F(FieldTest, PasteReadsGroupedNumbersAndKeepsOtherTextAsTheFormula) {
  struct Case {
    const char* clip;
    const char* formula;
    bool error;
  };
  // clang-format off
  const Case cases[] = {
      {"1,234", "1234", false},    {"$1,000", "1000", false}, {"1,234.5", "1234.5", false},
      {"1234,567", "1234,567", true}, {"12a", "12a", true},   {"0", "0", false},
      {"1\r\n+2\n", "1+2", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    QApplication::clipboard()->setText(QString::fromUtf8(c.clip));
    // The cases paste one after another into the same field. A grouped number loses its commas and
    // currency sign, line breaks are dropped, and any other text is kept as the formula with the
    // error shown.
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(focused(), first) << "the paste left the field";
    EXPECT_EQ(first->Expression().toStdString(), c.formula) << c.clip;
    EXPECT_EQ(first->field().showsError(), c.error) << c.clip;
    // Each paste also becomes the text that Esc returns to.
    EXPECT_EQ(CalcField::EscapeText(), c.formula);
  }
  // No text on the clipboard: the value shows 0, the formula stays.
  first->setExpression("5");
  // Clipboard data without any text is set up for this paste.
  QApplication::clipboard()->setMimeData(new QMimeData);
  first->field().setZeroDisplay(true);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first->Expression(), "5");
  EXPECT_EQ(first->ValueString(), "0");
}

TEST_F(FieldTest, PasteInTheEditorJoinsLines) {
  first->setExpression("1+");
  key(Qt::Key_F2);
  QApplication::clipboard()->setText("2\n*3");
  key(Qt::Key_V, Qt::ControlModifier);
  // The two clipboard lines are joined and inserted at the caret after "1+".
  EXPECT_EQ(first->editor()->text(), "1+2*3");
}

TEST_F(FieldTest, CalculatedHandlerCanKeepTheEditorOpenAtTheError) {
  first->field().OnCalculated = [](CalcField&, long double, const std::string& err, bool& hide,
                                   TSelection&) {
    // Keeping the editor open on an error also moves the focus into it, with the caret at the
    // error.
    if (!err.empty()) hide = false;
  };
  type(first, "1+*2");
  key(Qt::Key_Return);
  EXPECT_TRUE(first->EditorMode());
  EXPECT_EQ(focused(), first->editor());
  // In "1+*2", position 3 is just after the '*'.
  EXPECT_EQ(first->editor()->cursorPosition(), 3);  // just after the '*'
  EXPECT_TRUE(first->field().showsError());
}

TEST_F(FieldTest, PreparedHandlerCanStopTheEvaluationAndShowAMessage) {
  bool calculated = false;
  first->field().OnCalculated = [&](CalcField&, long double, const std::string&, bool&,
                                    TSelection&) { calculated = true; };
  first->field().OnPrepared = [](CalcField&, std::string&, bool& calc, bool&, TSelection&,
                                 std::string& msg) {
    // Turning calc off skips the evaluation, so OnCalculated never runs, and the message is shown
    // in place of a value.
    calc = false;
    msg = "待機中";
  };
  first->setExpression("1+1");
  EXPECT_EQ(first->ValueString(), "待機中");
  EXPECT_FALSE(calculated);
}

TEST_F(FieldTest, ExpEditChangeMayRewriteTheTypedText) {
  first->field().OnExpEditChange = [](CalcField&, std::string& expression, TSelection& sel) {
    for (char& c : expression)
      if (c == 'x') c = '*';
    // Putting the selection at the end lets the next typed character follow the rewritten text.
    sel = {static_cast<int>(expression.size()), static_cast<int>(expression.size())};
  };
  type(first, "3x4");
  EXPECT_EQ(first->editor()->text(), "3*4");
  key(Qt::Key_Return);
  EXPECT_EQ(first->ValueString(), "12");
}

TEST_F(FieldTest, NegativeValuesAreDrawnInTheMinusColour) {
  first->setMinusColor(Qt::red);
  first->setExpression("-12345");
  // Moving the focus away means the field is drawn while it does not have the focus.
  second->setFocus();
  QImage img(first->size(), QImage::Format_RGB32);
  first->render(&img);
  bool red = false;
  for (int x = 0; x < img.width() && !red; ++x)
    for (int y = 0; y < img.height() && !red; ++y) red = img.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(red);
  EXPECT_TRUE(first->field().showsNegative());
}

TEST_F(FieldTest, AutoSizeFollowsTheFont) {
  // The expected heights hold for this font at 30 pixels; another line height changes them.
  QFont f("DejaVu Sans");
  f.setPixelSize(30);
  first->setFont(f);
  EXPECT_EQ(first->height(), 43);  // a line of 35 pixels and the sunken border
  first->setCtl3D(false);
  EXPECT_EQ(first->height(), 41);  // the flat border is thinner
  first->setAutoSize(false);
  first->setFixedHeight(50);
  EXPECT_EQ(first->height(), 50);
}

TEST_F(FieldTest, MultibyteTextEndsAsAnErrorWithItsPosition) {
  // The typed character goes through the non-ASCII path of type().
  type(first, "1+あ");
  key(Qt::Key_Return);
  EXPECT_TRUE(first->field().showsError());
  // The formula is kept as typed, with the error flag set.
  EXPECT_EQ(first->Expression(), "1+あ");
  EXPECT_EQ(first->field().ErrPos(), 3);
}

}  // namespace
}  // namespace vx
