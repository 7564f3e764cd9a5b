// The numeric input box on the real widget: calculator-style typing, limits,
// Backspace/Del/Esc, paste and the property setters.
#include "controls/nvaleditc.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "offscreen_app.h"

// Failures show the text, not its code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vx {
namespace {

// Scales a double to Fixed4 ten-thousandths and adds ±0.5 before the truncating cast, so values
// round half away from zero. For example, fx(1.2345) gives 12345 and fx(-1.5) gives -15000. A
// product that lands just under a whole number is therefore not cut one unit low.
constexpr Fixed4 fx(double v) { return static_cast<Fixed4>(v * 10000 + (v < 0 ? -0.5 : 0.5)); }

// The text after each typed key.
std::vector<QString> typeKeys(TNValEditC& box, const QString& keys) {
  std::vector<QString> texts;
  for (QChar k : keys) {
    // Each key goes out as a Latin-1 char, so the key strings are limited to digits, '.' and '-'.
    QTest::keyClick(&box, k.toLatin1());
    // The text is recorded after every click, so a case can check the display at each step and not
    // only at the end.
    texts.push_back(box.text());
  }
  return texts;
}

void focusIn(TNValEditC& box) {
  // The focus event is sent straight to the box, which runs its focus handling without showing a
  // window or changing the application's focus widget.
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&box, &e);
}

void focusOut(TNValEditC& box) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&box, &e);
}

TEST(TNValEditC, TypesLikeAPocketCalculator) {
  // In these cases fixDecimal -1 leaves the decimal count free, up to the four places the
  // fifth-decimal case allows. beeps counts refused keys. Take "integer digits leave room":
  // maxDigits 4 with 2 fixed decimals leaves 2 integer digits, so '3' beeps, then '6' beeps as a
  // third decimal, for 2 beeps in all.
  struct Case {
    const char* what;
    int maxDigits, fixDecimal;
    QString keys;
    std::vector<QString> texts;
    Fixed4 value;
    int beeps;
  };
  // clang-format off
  const Case cases[] = {
      {"grouping after every key", 9, -1, "12345.6",
       {"1", "12", "123", "1,234", "12,345", "12,345.", "12,345.6"}, fx(12345.6), 0},
      {"minus first", 9, -1, "-5", {"-", "-5"}, fx(-5), 0},
      {"minus after the digit", 9, -1, "5-", {"5", "-5"}, fx(-5), 0},
      {"minus twice", 9, -1, "5--", {"5", "-5", "5"}, fx(5), 0},
      {"negative decimals", 9, -1, "-1.5", {"-", "-1", "-1.", "-1.5"}, fx(-1.5), 0},
      {"leading zeros vanish", 9, -1, "007", {"", "", "7"}, fx(7), 0},
      {"zero point", 9, -1, ".05", {"0.", "0.0", "0.05"}, fx(0.05), 0},
      {"two digits, no decimals", 2, 0, "143.", {"1", "14", "14", "14"}, fx(14), 2},
      {"fifth decimal refused", 9, -1, "1.23456",
       {"1", "1.", "1.2", "1.23", "1.234", "1.2345", "1.2345"}, fx(1.2345), 1},
      {"integer digits leave room for fixed decimals", 4, 2, "123.456",
       {"1", "12", "12", "12.", "12.4", "12.45", "12.45"}, fx(12.45), 2},
      {"second point", 9, -1, "1..", {"1", "1.", "1."}, fx(1), 1},
      {"digit limit", 3, -1, "1234", {"1", "12", "123", "123"}, fx(123), 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh box for each case keeps the text, value and beep count from carrying over.
    TNValEditC box;
    box.setMaxDigits(c.maxDigits);
    box.setFixDecimal(c.fixDecimal);
    // The spy is created after the setters, so only beeps from typed keys are counted.
    QSignalSpy beeps(&box, &TNValEditC::beeped);
    EXPECT_EQ(typeKeys(box, c.keys), c.texts) << c.what;
    EXPECT_EQ(box.Value(), c.value) << c.what;
    EXPECT_EQ(beeps.count(), c.beeps) << c.what;
    // Every case expects the caret at the right end, whatever was refused.
    EXPECT_EQ(box.cursorPosition(), box.text().size()) << c.what << ": caret at the right end";
  }
}

TEST(TNValEditC, BackspaceTakesBackTheLastCharacter) {
  TNValEditC box;
  typeKeys(box, "-12.5");
  std::vector<QString> texts;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(&box, Qt::Key_Backspace);
    texts.push_back(box.text());
  }
  // From "-1", one Backspace empties the box, so a lone minus is not left behind. A fifth
  // Backspace on the empty box changes nothing.
  EXPECT_EQ(texts, (std::vector<QString>{"-12.", "-12", "-1", "", ""}));
  EXPECT_EQ(box.Value(), 0);

  // Backspace still works on a box that is full at its two-digit limit.
  TNValEditC small;
  small.setMaxDigits(2);
  small.setFixDecimal(0);
  typeKeys(small, "14");
  QTest::keyClick(&small, Qt::Key_Backspace);
  EXPECT_EQ(small.text(), "1");
}

TEST(TNValEditC, SelectionIsReplacedAndLeftIsIgnored) {
  TNValEditC box;
  typeKeys(box, "123");
  QTest::keyClick(&box, Qt::Key_Left);
  // Left is swallowed, so the caret stays after the third digit.
  EXPECT_EQ(box.cursorPosition(), 3);
  QTest::keyClick(&box, Qt::Key_Home);
  // Home selects the whole text, and the next typed digit replaces it.
  EXPECT_EQ(box.selectedText(), "123");
  typeKeys(box, "7");
  EXPECT_EQ(box.text(), "7");

  QTest::keyClick(&box, Qt::Key_Home);
  // Home selects all again, so this Del has a selection to remove.
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.text(), "");
  typeKeys(box, "5");
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.text(), "5") << "Del without a selection does nothing";
  // With DelAllClear set, Del without a selection clears the number to zero.
  box.setDelAllClear(true);
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.Value(), 0);
}

TEST(TNValEditC, EscReturnsToTheValueAtFocusAndFocusLossNormalises) {
  TNValEditC box;
  box.setValue(fx(42));
  // Focus-in records 42 as the value Esc goes back to.
  focusIn(box);
  // Home selects all, so "99." replaces the 42 and is not inserted in front of it.
  QTest::keyClick(&box, Qt::Key_Home);
  typeKeys(box, "99.");
  EXPECT_EQ(box.text(), "99.");
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_EQ(box.Value(), fx(42));
  EXPECT_EQ(box.text(), "42");

  // After Esc the caret sits at the end with nothing selected, so typing appends and gives "421.".
  typeKeys(box, "1.");
  EXPECT_EQ(box.text(), "421.");
  focusOut(box);
  EXPECT_EQ(box.text(), "421") << "a trailing point goes on leaving";
}

TEST(TNValEditC, PasteReadsTheClipboardAsANumber) {
  // clang-format off
  const std::pair<QString, Fixed4> cases[] = {
      {"1,234.5", fx(1234.5)},
      {u"１，２３４．５"_qs, fx(1234.5)},
      {"$12", fx(12)},
      {u"￥1,000"_qs, fx(1000)},
      {"-0.25", fx(-0.25)},
      {"abc", 0},
      {"1,23", 0},
      {"1.2.3", 0},
      {"1e5", 0},
      {u"１２漢"_qs, 0},
      {"", 0},
  };
  // clang-format on
  for (const auto& [clip, value] : cases) {
    TNValEditC box;
    // The box starts at 7, so a rejected paste that sets 0 can be told apart from one that is
    // ignored.
    box.setValue(fx(7));
    QApplication::clipboard()->setText(clip);
    // In every case the paste replaces the whole value. Full-width digits and separators, and a
    // leading currency sign, are accepted. Misplaced grouping, a second point, an exponent or any
    // other text sets 0.
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Value(), value) << clip.toStdString();
  }
}

// Opens the box's context menu and triggers the action with the given name.
void chooseFromContextMenu(TNValEditC& box, const QString& actionName) {
  // The lookup is queued on a zero-delay timer so it runs from the event loop once the menu is
  // open. Before that, the menu does not exist.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Inside the lambda, a failed ASSERT only returns from the lambda, not from the calling test.
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
      if (a->objectName() == actionName) a->trigger();
    // Closing the menu lets the context-menu event finish, so the caller can go on to its checks.
    menu->close();
  });
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&box, &e);
}

TEST(TNValEditC, ContextMenuPasteAndDeleteAreTheBoxs) {
  TNValEditC box;
  // The box is shown so that mapToGlobal and the popup menu have a real window.
  box.show();
  box.setValue(fx(12));
  QApplication::clipboard()->setText("3,456");
  chooseFromContextMenu(box, "edit-paste");
  // 12 is replaced by 3456, so the box's own paste action sits behind "edit-paste".
  EXPECT_EQ(box.Value(), fx(3456)) << "replaces, not inserted at the caret";
  box.selectAll();
  // With everything selected, "edit-delete" leaves the value at zero.
  chooseFromContextMenu(box, "edit-delete");
  EXPECT_EQ(box.Value(), 0);
}

TEST(TNValEditC, SetValueFitsTheNumberToTheLimits) {
  struct Case {
    int maxDigits, fixDecimal;
    bool prmtNegative;
    double in;
    Fixed4 value;
    QString text;
  };
  // clang-format off
  const Case cases[] = {
      {9, -1, true, 12345.6789, fx(12345.6789), "12,345.6789"},
      {5, -1, true, 123.4567, fx(123.45), "123.45"},  // decimals cut, not rounded
      {3, 0, true, 12345, fx(999), "999"},
      {5, 2, true, 1.5, fx(1.5), "1.50"},
      {5, 2, true, 12345, fx(999.99), "999.99"},
      {9, -1, false, -5, fx(5), "5"},
      {9, -1, true, -1234, fx(-1234), "-1,234"},
      {4, -1, true, 0.0004, fx(0.0004), ""},  // too small to show
      {9, -1, true, 0, 0, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    TNValEditC box;
    box.setMaxDigits(c.maxDigits);
    box.setFixDecimal(c.fixDecimal);
    box.setPrmtNegative(c.prmtNegative);
    box.setValue(fx(c.in));
    EXPECT_EQ(box.Value(), c.value) << c.in;
    EXPECT_EQ(box.text(), c.text) << c.in;
  }
}

TEST(TNValEditC, PropertySettersKeepTheNumberConsistent) {
  TNValEditC box;
  box.setValue(fx(1.2345));
  // Lowering the fixed decimals cuts the stored value too, so 1.2345 becomes 1.23.
  box.setFixDecimal(2);
  EXPECT_EQ(box.Value(), fx(1.23));
  EXPECT_EQ(box.text(), "1.23");
  box.setFixDecimal(9);
  EXPECT_EQ(box.FixDecimal(), 4) << "clamped at run time";

  box.setMaxDigits(14);
  box.setMaxDigits(4);
  // 14 exceeds 13, and 4 is not above the FixDecimal of 4, so both calls are refused and MaxDigits
  // keeps 9.
  EXPECT_EQ(box.MaxDigits(), 9) << "refused: above 13, and not above FixDecimal";
  box.setFixDecimal(-1);
  box.setValue(fx(123456));
  box.setMaxDigits(3);
  // Lowering MaxDigits clamps an existing value that no longer fits, so 123456 becomes 999.
  EXPECT_EQ(box.Value(), fx(999));

  box.setValue(fx(-8));
  box.setPrmtNegative(false);
  EXPECT_EQ(box.Value(), fx(8));
  QSignalSpy beeps(&box, &TNValEditC::beeped);
  // With negatives off, typing a minus is refused with a beep.
  typeKeys(box, "-");
  EXPECT_EQ(beeps.count(), 1);

  box.setLeadingChar(u'$');
  EXPECT_EQ(box.text(), "$8");
  box.setValue(0);
  // Zero shows as empty text, without the leading character, until ZeroDisplay is set.
  EXPECT_EQ(box.text(), "");
  box.setZeroDisplay(true);
  EXPECT_EQ(box.text(), "$0");
  box.setLeadingChar(QChar(9));
  // A control character such as QChar(9) is stored as a space.
  EXPECT_EQ(box.LeadingChar(), u' ');
}

TEST(TNValEditC, NegativeNumbersShowInTheMinusColour) {
  TNValEditC box;
  const QColor normal = box.palette().color(QPalette::Text);
  box.setMinusColor(Qt::red);
  typeKeys(box, "-");
  EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::red)) << "a lone minus already";
  // Starting from "-", the 3 gives "-3" and the second minus toggles it back to "3", so the normal
  // colour returns.
  typeKeys(box, "3-");
  EXPECT_EQ(box.palette().color(QPalette::Text), normal);

  QPalette p = box.palette();
  p.setColor(QPalette::Text, Qt::blue);
  // Setting a palette from outside makes blue the new normal colour, while negatives still switch
  // to the minus colour.
  box.setPalette(p);
  box.setValue(fx(-1));
  EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::red));
  box.setValue(fx(1));
  EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::blue)) << "the new normal colour";
}

TEST(TNValEditC, EnterAndArrowsMoveTheFocusWhenAsked) {
  QWidget form;
  auto* first = new TNValEditC(&form);
  auto* second = new TNValEditC(&form);
  second->move(0, 40);
  form.show();
  form.activateWindow();
  // Focus checks need an active window, so the test stops if the form never activates.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  first->setFocus();

  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(first->hasFocus()) << "without EnterNext Enter stays for the dialog";
  first->setEnterNext(true);
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(second->hasFocus());
  second->setArrowNext(true);
  QTest::keyClick(second, Qt::Key_Up);
  EXPECT_TRUE(first->hasFocus());
}

TEST(TNValEditC, AClickPutsTheCaretAtTheEndUnlessAllIsSelected) {
  TNValEditC box;
  box.resize(120, 24);
  box.setValue(fx(12345));
  box.setCursorPosition(1);
  // The box was resized so that (100, 12) lies inside it. The click moves the caret from position
  // 1 to the end.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(100, 12));
  EXPECT_EQ(box.cursorPosition(), box.text().size());
  box.selectAll();
  // When all is selected, a shift-click keeps the whole selection rather than cutting it at the
  // click.
  QTest::mouseClick(&box, Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 12));
  EXPECT_EQ(box.selectedText(), box.text());
}

TEST(TNValEditC, TextFromOutsideIsReadBackAndReadOnlyRefusesTyping) {
  TNValEditC box;
  QSignalSpy changes(&box, &QLineEdit::textChanged);
  // Text set from outside is parsed into the value and shown again with grouping.
  box.setText("1234.5");
  EXPECT_EQ(box.Value(), fx(1234.5));
  EXPECT_EQ(box.text(), "1,234.5");
  EXPECT_GE(changes.count(), 1);

  box.setReadOnly(true);
  // In read-only mode, typing, Backspace and Esc all leave the text as it was.
  typeKeys(box, "9");
  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_EQ(box.text(), "1,234.5");
}

}  // namespace
}  // namespace vx
