// TNValEditC: a small right-aligned box that takes one number the way a
// pocket calculator does. Digits are appended at the right end, "." starts
// the decimals, "-" changes the sign, Backspace takes back the last digit,
// and after every key the whole text is written anew with group separators.
// The caret never leaves the right end.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <cstdint>

namespace vx {

// A number with four decimals: a count of ten-thousandths.
using Fixed4 = std::int64_t;
constexpr Fixed4 kFixed4Scale = 10000;

// `v` with exactly `decimals` (0..4) decimals, rounded half away from zero,
// with group separators in the integer part when `commas` is set.
QString formatFixed4(Fixed4 v, int decimals, bool commas);

// Reads a typed or pasted number: full-width forms are taken as their
// half-width ones, a leading `leadingChar` (or "$" or "\" when it is a space)
// is dropped, group separators must stand every three digits; anything that
// is not such a number, or does not fit, reads as 0.
Fixed4 readFixed4(const QString& text, QChar leadingChar);

class TNValEditC : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(qint64 Value READ Value WRITE setValue)
  Q_PROPERTY(int MaxDigits READ MaxDigits WRITE setMaxDigits)
  Q_PROPERTY(int FixDecimal READ FixDecimal WRITE setFixDecimal)
  Q_PROPERTY(bool PrmtNegative READ PrmtNegative WRITE setPrmtNegative)
  Q_PROPERTY(bool PutAComma READ PutAComma WRITE setPutAComma)
  Q_PROPERTY(QChar LeadingChar READ LeadingChar WRITE setLeadingChar)
  Q_PROPERTY(bool ZeroDisplay READ ZeroDisplay WRITE setZeroDisplay)
  Q_PROPERTY(QColor MinusColor READ MinusColor WRITE setMinusColor)
  Q_PROPERTY(bool DelAllClear READ DelAllClear WRITE setDelAllClear)
  Q_PROPERTY(bool EnterNext READ EnterNext WRITE setEnterNext)
  Q_PROPERTY(bool ArrowNext READ ArrowNext WRITE setArrowNext)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)

 public:
  static constexpr int kMaxDigitsLimit = 13;  // 10^13 ten-thousandths still fit in 64 bits
  static constexpr int kMaxDecimals = 4;      // what a Fixed4 holds

  explicit TNValEditC(QWidget* parent = nullptr);

  Fixed4 Value() const { return value_; }
  // Normalises: the sign by PrmtNegative, the size by MaxDigits and
  // FixDecimal; the typing state follows the number.
  void setValue(Fixed4 v);

  int MaxDigits() const { return maxDigits_; }
  // 1..13 and above FixDecimal; anything else is ignored.
  void setMaxDigits(int n);
  int FixDecimal() const { return fixDecimal_; }
  // -1 (as typed, at most 4) or 0..4, clamped; the number's decimals are cut
  // to the new count.
  void setFixDecimal(int f);
  bool PrmtNegative() const { return prmtNegative_; }
  void setPrmtNegative(bool on);
  bool PutAComma() const { return putAComma_; }
  void setPutAComma(bool on);
  QChar LeadingChar() const { return leadingChar_; }
  void setLeadingChar(QChar c);
  bool ZeroDisplay() const { return zeroDisplay_; }
  void setZeroDisplay(bool on);
  QColor MinusColor() const { return minusColor_; }
  void setMinusColor(const QColor& c);
  bool DelAllClear() const { return delAllClear_; }
  void setDelAllClear(bool on) { delAllClear_ = on; }
  bool EnterNext() const { return enterNext_; }
  void setEnterNext(bool on) { enterNext_ = on; }
  bool ArrowNext() const { return arrowNext_; }
  void setArrowNext(bool on) { arrowNext_ = on; }
  bool AutoSelect() const { return autoSelect_; }
  void setAutoSelect(bool on) { autoSelect_ = on; }

 signals:
  // A key was refused (the box also sounds the system beep).
  void beeped();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // Key-down stage; true when the key was handled.
  bool handleKey(QKeyEvent* e);
  void typeMinus();
  void typePoint();
  void typeDigit(int d);
  void backspace();
  void paste();

  void showNumber(Fixed4 v);
  void resetNumber();
  void beep();
  void moveCaretToEnd();
  void readBackText();
  void applyTextColour(const QColor& c);
  // Digits the current number has when written with FixDecimal decimals.
  int digitsWithFixedDecimals() const;

  Fixed4 value_ = 0;
  int maxDigits_ = 9;
  int fixDecimal_ = -1;
  bool prmtNegative_ = true;
  bool putAComma_ = true;
  QChar leadingChar_ = u' ';
  bool zeroDisplay_ = false;
  QColor minusColor_;
  bool delAllClear_ = false;
  bool enterNext_ = false;
  bool arrowNext_ = false;
  bool autoSelect_ = true;

  // Typing state.
  int digitCount_ = 0;    // digits shown, integer and decimal together
  int decimalCount_ = 0;  // decimals shown
  bool pointFlag_ = false;
  bool minusFlag_ = false;  // "-" typed while the number is still zero
  Fixed4 focusValue_ = 0;   // Esc goes back to it
  QColor normalColour_;
  bool settingColour_ = false;
  bool writingText_ = false;
  bool doubleClicked_ = false;
};

}  // namespace vx
