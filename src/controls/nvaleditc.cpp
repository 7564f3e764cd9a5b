/*
 * A QLineEdit that holds a fixed-point Fixed4 number and rebuilds its own text from it. Character
 * keys go to typeMinus, typePoint and typeDigit, and command keys to handleKey. Each updates
 * value_ and the counters digitCount_, decimalCount_, pointFlag_ and minusFlag_, then showNumber
 * writes the text. Text that arrives another way (setText, undo, paste, the context menu) is read
 * by readFixed4 and passed to setValue, which clamps it to the box's limits and recounts. The
 * writingText_ flag stops showNumber's own setText from being read back, and settingColour_ stops
 * the widget's own palette changes from being taken as new colours.
 */
#include "controls/nvaleditc.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/lists.h"

namespace vx {
namespace {

constexpr Fixed4 pow10(int k) {
  Fixed4 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// INT64_MIN maps to INT64_MAX because negating it would overflow.
Fixed4 magnitude(Fixed4 v) { return v < 0 ? (v == INT64_MIN ? INT64_MAX : -v) : v; }

// Rounded to `decimals` (0..4) decimals, halves away from zero.
Fixed4 roundToDecimals(Fixed4 v, int decimals) {
  // The unit is the smallest kept step. With decimals 2, 12345 (1.2345) gives unit 100, 123 with
  // remainder 45 < 50, so 12300. With 12350 it rounds up to 12400, and a negative input keeps its
  // sign.
  const Fixed4 unit = pow10(TNValEditC::kMaxDecimals - decimals);
  const Fixed4 m = magnitude(v);
  const Fixed4 r = (m / unit + (unit > 1 && m % unit >= unit / 2 ? 1 : 0)) * unit;
  return v < 0 ? -r : r;
}

QString groupDigits(QString digits) {
  // Expects bare digits: "1234567" becomes "1234,567" and then "1,234,567".
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
  return digits;
}

// A plain decimal number: an optional sign, digits, an optional point and
// more digits (at least one digit in all). Nothing when it is not one or its
// integer part does not fit.
std::optional<Fixed4> parsePlain(const QString& s) {
  qsizetype i = 0;
  const bool negative = i < s.size() && s[i] == u'-';
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
  Fixed4 whole = 0, fraction = 0;
  int digits = 0, decimals = 0;
  bool roundUp = false;
  constexpr Fixed4 kMaxWhole = INT64_MAX / kFixed4Scale - 1;
  // Only ASCII digits count; other Unicode digits stop the scan and fail the parse. kMaxWhole
  // keeps whole * kFixed4Scale plus the fraction inside int64.
  for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i, ++digits) {
    whole = whole * 10 + (s[i].unicode() - '0');
    if (whole > kMaxWhole) return std::nullopt;
  }
  if (i < s.size() && s[i] == u'.') {
    for (++i; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i, ++digits) {
      const int d = s[i].unicode() - '0';
      if (decimals < TNValEditC::kMaxDecimals) {
        fraction = fraction * 10 + d;
        ++decimals;
      } else if (decimals++ == TNValEditC::kMaxDecimals) {
        roundUp = d >= 5;  // the first digit beyond what a Fixed4 holds
      }
    }
  }
  // "", "-", "." and any trailing character give nothing. "-1.23456" reads 2345 as the fraction
  // and rounds up on the 6, giving -12346.
  if (i != s.size() || digits == 0) return std::nullopt;
  Fixed4 v = whole * kFixed4Scale +
             fraction * pow10(TNValEditC::kMaxDecimals - std::min(decimals, 4)) + (roundUp ? 1 : 0);
  return negative ? -v : v;
}

// Full-width forms typed or pasted through an input method count as the
// half-width characters they look like; the yen signs as the backslash byte
// that shows as one in the Japanese code page.
QString toHalfWidth(const QString& text) {
  QString s;
  s.reserve(text.size());
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    // U+FF01..U+FF5E shift down by 0xFEE0 onto ASCII '!'..'~', and the ideographic space becomes a
    // plain space.
    if (u >= 0xFF01 && u <= 0xFF5E)
      s += QChar(char16_t(u - 0xFEE0));
    else if (u == 0x3000)
      s += u' ';
    else if (u == 0xFFE5 || u == 0x00A5)
      s += u'\\';
    else
      s += ch;
  }
  return s;
}

}  // namespace

QString formatFixed4(Fixed4 v, int decimals, bool commas) {
  decimals = std::clamp(decimals, 0, TNValEditC::kMaxDecimals);
  // The value is rounded before splitting, so 19999 at 2 decimals shows "2.00". A value that
  // rounds to zero loses its minus sign.
  const Fixed4 r = roundToDecimals(v, decimals);
  const Fixed4 m = magnitude(r);
  QString whole = QString::number(m / kFixed4Scale);
  QString text = commas ? groupDigits(whole) : whole;
  if (decimals > 0) {
    // Padding keeps inner zeros: 10500 at 2 decimals gives fraction 5 and shows as "1.05".
    const Fixed4 fraction = (m % kFixed4Scale) / pow10(TNValEditC::kMaxDecimals - decimals);
    text += u'.' + QString::number(fraction).rightJustified(decimals, u'0');
  }
  return r < 0 ? u'-' + text : text;
}

Fixed4 readFixed4(const QString& text, QChar leadingChar) {
  QString s = toHalfWidth(text);
  // A leading char of space means none is set, and then a leading '$' or '\' is stripped.
  if (!s.isEmpty() && (leadingChar != u' ' ? s[0] == leadingChar : (s[0] == u'$' || s[0] == u'\\')))
    s.remove(0, 1);
  // Empty or rejected text reads as 0, as does a number too large for parsePlain.
  if (s.isEmpty() || !IsWellFormedListNumber(s.toStdString())) return 0;
  s.remove(u',');
  return parsePlain(s).value_or(0);
}

TNValEditC::TNValEditC(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Numbers only: an input method would only get in the way.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // The minus colour starts equal to the normal colour, which means no separate minus colour.
  normalColour_ = palette().color(QPalette::Text);
  minusColor_ = normalColour_;
  // Text that reaches the box other than through its own typing (set from
  // outside, the context menu's edits) is read back as a number.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!writingText_) readBackText();
  });
  showNumber(0);
}

// --- Showing -------------------------------------------------------------

void TNValEditC::showNumber(Fixed4 v) {
  // The minus colour is used for negative values and for the "-" typed over zero.
  if (minusColor_ != normalColour_)
    applyTextColour(v >= 0 && !minusFlag_ ? normalColour_ : minusColor_);
  QString t;
  if (v != 0 || pointFlag_) {
    t = formatFixed4(v, decimalCount_, putAComma_);
    // A point just typed, with no decimal digit yet, is shown as a trailing "." unless the digit
    // count is full.
    if (pointFlag_ && decimalCount_ == 0 && digitCount_ < maxDigits_) t += u'.';
  } else {
    // Zero without a point resets the counters and shows "0" or nothing, per zeroDisplay_.
    digitCount_ = 0;
    decimalCount_ = 0;
    t = zeroDisplay_ ? QStringLiteral("0") : QString();
  }
  t = t.trimmed();
  if (minusFlag_ && !t.contains(u'-')) t.prepend(u'-');
  if (leadingChar_ != u' ' && (zeroDisplay_ || v != 0 || minusFlag_ || pointFlag_))
    t.prepend(leadingChar_);
  // writingText_ keeps textChanged from sending this text back through setValue.
  writingText_ = true;
  setText(t);
  setModified(true);
  writingText_ = false;
  moveCaretToEnd();
}

void TNValEditC::moveCaretToEnd() { setCursorPosition(static_cast<int>(text().size())); }

void TNValEditC::applyTextColour(const QColor& c) {
  // Returning when the colour is unchanged avoids a PaletteChange; settingColour_ marks the change
  // as the box's own.
  if (palette().color(QPalette::Text) == c) return;
  QPalette p = palette();
  p.setColor(QPalette::Text, c);
  settingColour_ = true;
  setPalette(p);
  settingColour_ = false;
}

void TNValEditC::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() != QEvent::PaletteChange || settingColour_) return;
  const QColor colour = palette().color(QPalette::Text);
  // An outside palette change becomes the new normal colour, unless its text colour is the current
  // distinct minus colour. A minus colour that was off follows the new colour.
  if (colour == minusColor_ && colour != normalColour_) return;  // our own minus colour
  if (minusColor_ == normalColour_) minusColor_ = colour;
  normalColour_ = colour;
  showNumber(value_);
}

void TNValEditC::beep() {
  QApplication::beep();
  emit beeped();
}

// The text is not redrawn here; callers follow with showNumber.
void TNValEditC::resetNumber() {
  value_ = 0;
  digitCount_ = 0;
  decimalCount_ = 0;
  pointFlag_ = false;
  minusFlag_ = false;
}

// --- The value -----------------------------------------------------------

void TNValEditC::setValue(Fixed4 c) {
  minusFlag_ = c < 0 && prmtNegative_;
  Fixed4 mag = magnitude(c);
  const int m = maxDigits_;
  const int f = fixDecimal_;
  // Bounds in ten-thousandths. The smallest shown magnitude is half the last
  // digit the box can show, but never below half a ten-thousandth.
  Fixed4 largest;
  bool belowSmallest;
  if (f < 0) {
    // With free decimals and m = 5, the largest value is 99999.0000, and with m = 2 the smallest
    // is 500 (0.05).
    largest = (pow10(m) - 1) * kFixed4Scale;
    belowSmallest = m <= kMaxDecimals ? mag < 5 * pow10(kMaxDecimals - m) : mag == 0;
  } else {
    // With m = 5 and f = 2, the largest is 10^3 × 10^4 − 100 = 999.99 and the smallest is 50
    // (0.005).
    largest = pow10(m - f) * kFixed4Scale - pow10(kMaxDecimals - f);
    belowSmallest = f < kMaxDecimals ? mag < 5 * pow10(kMaxDecimals - 1 - f) : mag == 0;
  }
  if (belowSmallest) {
    digitCount_ = zeroDisplay_ ? 1 : 0;
    decimalCount_ = 0;
    pointFlag_ = false;
    minusFlag_ = false;  // nothing to show a sign for
    // The box shows zero, but value_ keeps the tiny amount, made positive when negatives are not
    // permitted.
    value_ = prmtNegative_ ? c : mag;
    showNumber(0);
    return;
  }
  mag = std::min(mag, largest);

  // The counts come from the number as written, trailing zeros dropped; a
  // number with more digits than the box holds loses the decimals that do
  // not fit (cut, not rounded).
  QString written = formatFixed4(mag, kMaxDecimals, false);
  while (written.endsWith(u'0') && written.contains(u'.')) written.chop(1);
  // With m = 5, "123.4567" is 8 characters, longer than 6, so it is cut to "123.45" and reparsed.
  // "12345.6" becomes "12345." and loses the point below.
  if (written.contains(u'.') && written.size() > m + 1) {
    written.truncate(m + 1);
    mag = parsePlain(written).value_or(0);
    written = formatFixed4(mag, kMaxDecimals, false);
    while (written.endsWith(u'0')) written.chop(1);
  }
  if (written.endsWith(u'.')) written.chop(1);
  const qsizetype point = written.indexOf(u'.');
  // Fixed decimals count as digits: 123 with f = 2 gives 2 decimals and 5 digits. "0.5" counts its
  // leading zero, giving 2 digits.
  if (point < 0) {
    decimalCount_ = std::max(f, 0);
    digitCount_ = static_cast<int>(written.size()) + decimalCount_;
  } else {
    decimalCount_ = f < 0 ? static_cast<int>(written.size() - point - 1) : f;
    digitCount_ = static_cast<int>(point) + decimalCount_;
  }
  pointFlag_ = decimalCount_ > 0;
  value_ = minusFlag_ ? -mag : mag;
  showNumber(value_);
}

void TNValEditC::readBackText() { setValue(readFixed4(text(), leadingChar_)); }

// --- Properties ----------------------------------------------------------

int TNValEditC::digitsWithFixedDecimals() const {
  // Counts digits at the fixed decimals: 123.4 with f = 2 writes "123.40", which is 5 digits.
  const QString w = formatFixed4(value_, std::max(fixDecimal_, 0), false);
  return static_cast<int>(std::count_if(w.begin(), w.end(), [](QChar c) { return c.isDigit(); }));
}

void TNValEditC::setMaxDigits(int n) {
  // Widths outside 1..kMaxDigitsLimit, or not above the fixed decimals, are ignored.
  if (n < 1 || n > kMaxDigitsLimit || n <= fixDecimal_) return;
  maxDigits_ = n;
  if (digitsWithFixedDecimals() > n)
    setValue(value_);  // cut to the largest number that still fits
  else
    showNumber(value_);
}

void TNValEditC::setFixDecimal(int f) {
  // Below MaxDigits too: at least one integer digit must remain.
  f = std::clamp(f, -1, std::min(kMaxDecimals, maxDigits_ - 1));
  fixDecimal_ = f;
  if (f < 0) {
    setValue(value_);
    return;
  }
  const Fixed4 unit = pow10(kMaxDecimals - f);
  // The value is cut toward zero, not rounded: 1.239 with f = 2 becomes 1.23.
  const Fixed4 cut = magnitude(value_) / unit * unit;
  setValue(value_ < 0 ? -cut : cut);
}

void TNValEditC::setPrmtNegative(bool on) {
  prmtNegative_ = on;
  if (!on && (value_ < 0 || minusFlag_))
    setValue(magnitude(value_));
  else
    showNumber(value_);
}

void TNValEditC::setPutAComma(bool on) {
  putAComma_ = on;
  showNumber(value_);
}

void TNValEditC::setLeadingChar(QChar c) {
  // Control characters become a space, which means no leading char.
  leadingChar_ = c.unicode() < 32 ? QChar(u' ') : c;
  showNumber(value_);
}

void TNValEditC::setZeroDisplay(bool on) {
  zeroDisplay_ = on;
  showNumber(value_);
}

void TNValEditC::setMinusColor(const QColor& c) {
  minusColor_ = c;
  // A minus colour equal to the normal one turns it off and restores the normal text colour.
  if (c == normalColour_) applyTextColour(normalColour_);
  showNumber(value_);
}

// --- Typing --------------------------------------------------------------

void TNValEditC::typeMinus() {
  if (!prmtNegative_) {
    beep();
    return;
  }
  // Over a selection the number restarts, so '-' then digits starts a new negative number. On zero
  // only the flag changes, and "-" is shown.
  if (hasSelectedText()) resetNumber();
  minusFlag_ = !minusFlag_;
  value_ = -value_;
  showNumber(value_);
}

void TNValEditC::typePoint() {
  if (fixDecimal_ == 0) {
    pointFlag_ = false;
    decimalCount_ = 0;
    beep();
    return;
  }
  // The value and counts restart but the minus flag is kept.
  if (hasSelectedText()) {  // the sign stays
    value_ = 0;
    digitCount_ = 0;
    decimalCount_ = 0;
    pointFlag_ = false;
  }
  if (digitCount_ >= maxDigits_) {
    beep();
    return;
  }
  // A point counts as at least one digit, for the implied leading "0".
  digitCount_ = std::max(digitCount_, 1);
  // A second point beeps but leaves the first in place.
  if (pointFlag_) beep();
  pointFlag_ = true;
  showNumber(value_);
}

void TNValEditC::typeDigit(int d) {
  if (hasSelectedText()) {
    resetNumber();
    showNumber(0);
  }
  const bool negative = value_ < 0 || minusFlag_;
  Fixed4 candidate = 0;
  int newDigits;
  bool raisedDecimals = false;
  if (!pointFlag_) {
    const Fixed4 whole = roundToDecimals(value_, 0);
    // Signed steps make negative numbers grow away from zero: -12 then 3 gives -120 − 3 = -123.
    if (whole == 0 && digitCount_ == 1) digitCount_ = 0;  // a lone zero is no digit yet
    newDigits = digitCount_ + 1;
    const Fixed4 step = (negative ? -d : d) * kFixed4Scale;
    if (__builtin_mul_overflow(whole, 10, &candidate) ||
        __builtin_add_overflow(candidate, step, &candidate))
      newDigits = maxDigits_ + 1;  // cannot be a number this box holds
  } else {
    // The k-th decimal weighs 10^(4−k) ten-thousandths: 1.2 then 5 is 12000 + 500. Digits past the
    // fourth add nothing.
    const int k = ++decimalCount_;
    raisedDecimals = true;
    const Fixed4 step = k <= kMaxDecimals ? d * pow10(kMaxDecimals - k) : 0;
    candidate = value_ + (negative ? -step : step);
    // The first decimal after a value below 1 makes 2 digits, counting the leading "0".
    newDigits = (k == 1 && magnitude(value_) < kFixed4Scale) ? 2 : digitCount_ + 1;
  }

  if (newDigits > maxDigits_) {
    digitCount_ = maxDigits_;
    if (raisedDecimals) --decimalCount_;
    beep();
    return;
  }
  // With fixed decimals, the integer part may use only maxDigits − fixDecimal digits: 3 for
  // maxDigits 5 and f = 2.
  if (!pointFlag_ && fixDecimal_ >= 0 && newDigits > maxDigits_ - fixDecimal_) {
    digitCount_ = maxDigits_ - fixDecimal_;
    beep();
    return;
  }
  const int decimalLimit = fixDecimal_ >= 0 ? fixDecimal_ : kMaxDecimals;
  if (pointFlag_ && decimalCount_ > decimalLimit) {
    decimalCount_ = decimalLimit;
    beep();
    return;
  }
  value_ = roundToDecimals(candidate, decimalCount_);
  digitCount_ = newDigits;
  showNumber(value_);
}

void TNValEditC::backspace() {
  // Over a selection the number is reset first, so the whole entry goes.
  if (hasSelectedText()) resetNumber();
  if (digitCount_ == 0) {
    // Nothing left to take back: a lone "-" or "." goes too.
    resetNumber();
    showNumber(0);
    return;
  }
  // The text is rebuilt without commas or leading char, its last character dropped, and then
  // reparsed: "12.34" becomes "12.3", and "12." becomes "12".
  QString written = formatFixed4(value_, decimalCount_, false);
  if (pointFlag_ && decimalCount_ == 0) written += u'.';
  if (minusFlag_ && !written.startsWith(u'-')) written.prepend(u'-');
  written.chop(1);
  --digitCount_;
  if (decimalCount_ > 0) {
    --decimalCount_;
  } else {
    pointFlag_ = false;
    minusFlag_ = false;
  }
  // Dropping an integer digit also clears the minus flag; a negative value keeps its "-" through
  // its sign.
  value_ = parsePlain(written).value_or(0);  // "" and "-" are zero
  showNumber(value_);
}

void TNValEditC::paste() {
  const QString clip = QApplication::clipboard()->text();
  // An empty clipboard gives 0, and any value goes through setValue's limits.
  setValue(clip.isEmpty() ? 0 : readFixed4(clip, leadingChar_));
}

// --- Keys, mouse, focus --------------------------------------------------

bool TNValEditC::handleKey(QKeyEvent* e) {
  // Returns true when the key is used up; false lets the caller hand it to QLineEdit.
  const bool editable = !isReadOnly();
  switch (e->key()) {
    case Qt::Key_Backspace:
      if (editable) backspace();
      return true;
    case Qt::Key_Left: return true;  // the caret stays at the right end
    case Qt::Key_Home: selectAll(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!enterNext_) return false;
      focusNextChild();
      return true;
    case Qt::Key_Escape:
      // Escape restores the value held when the box last gained focus.
      if (editable) setValue(focusValue_);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!arrowNext_) return false;
      if (e->key() == Qt::Key_Up)
        focusPreviousChild();
      else
        focusNextChild();
      return true;
    case Qt::Key_Delete:
      if (editable && (hasSelectedText() || delAllClear_)) {
        resetNumber();
        showNumber(0);
      }
      return true;
    default: break;
  }
  if (e->matches(QKeySequence::Copy)) {
    copy();
    return true;
  }
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) ||
      e->matches(QKeySequence::Undo)) {
    // Read-only boxes swallow paste, cut and undo but still allow copy.
    if (!editable) return true;
    if (e->matches(QKeySequence::Paste)) {
      paste();
    } else if (e->matches(QKeySequence::Cut)) {
      cut();
      setValue(0);
    } else {
      undo();
      readBackText();
    }
    return true;
  }
  return false;
}

void TNValEditC::keyPressEvent(QKeyEvent* e) {
  if (handleKey(e)) return;
  const QString typed = e->text();
  // A single printable character is handled here whether or not it is used; other keys go to
  // QLineEdit, with the caret pushed to the end unless text is selected.
  if (typed.size() == 1 && typed[0].unicode() >= 32) {
    if (isReadOnly()) return;
    const QChar ch = typed[0];
    if (ch == u'-')
      typeMinus();
    else if (ch == u'.')
      typePoint();
    else if (ch >= u'0' && ch <= u'9')
      typeDigit(ch.unicode() - '0');
    return;  // every other character is swallowed
  }
  QLineEdit::keyPressEvent(e);
  if (!hasSelectedText()) moveCaretToEnd();
}

void TNValEditC::contextMenuEvent(QContextMenuEvent* e) {
  // The edit box's usual commands, each acting as the box does: a paste
  // reads the clipboard as a whole number, cutting or deleting leaves zero.
  const bool editable = !isReadOnly();
  const bool selection = hasSelectedText();
  QMenu menu(this);
  auto add = [&](const char* name, const QString& caption, bool enabled, auto&& action) {
    // Each action gets an object name so it can be found by objectName.
    QAction* a = menu.addAction(caption, this, action);
    a->setObjectName(QLatin1String(name));
    a->setEnabled(enabled);
  };
  add("edit-undo", QStringLiteral("元に戻す(&U)"), editable && isUndoAvailable(), [this] {
    undo();
    readBackText();
  });
  menu.addSeparator();
  add("edit-cut", QStringLiteral("切り取り(&T)"), editable && selection, [this] {
    cut();
    setValue(0);
  });
  add("edit-copy", QStringLiteral("コピー(&C)"), selection, [this] { copy(); });
  add("edit-paste", QStringLiteral("貼り付け(&P)"), editable, [this] { paste(); });
  add("edit-delete", QStringLiteral("削除(&D)"), editable && selection, [this] { setValue(0); });
  menu.addSeparator();
  add("select-all", QStringLiteral("すべて選択(&A)"), !text().isEmpty(), [this] { selectAll(); });
  menu.exec(e->globalPos());
}

void TNValEditC::focusInEvent(QFocusEvent* e) {
  focusValue_ = value_;
  QLineEdit::focusInEvent(e);
  // Keyboard focus selects all when autoSelect_ is on; mouse focus leaves the caret at the end.
  if (autoSelect_ && e->reason() != Qt::MouseFocusReason)
    selectAll();
  else
    moveCaretToEnd();
}

void TNValEditC::focusOutEvent(QFocusEvent* e) {
  focusValue_ = value_;
  QLineEdit::focusOutEvent(e);
  // setValue tidies the text on leaving, for example dropping a trailing "." with no decimals.
  setValue(value_);
}

void TNValEditC::mouseDoubleClickEvent(QMouseEvent* e) {
  doubleClicked_ = true;
  QLineEdit::mouseDoubleClickEvent(e);
}

void TNValEditC::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  // The release after a double click keeps the selection QLineEdit made. Other releases move the
  // caret to the end unless the whole text is selected.
  const bool afterDoubleClick = std::exchange(doubleClicked_, false);
  if (afterDoubleClick) return;
  if (!(hasSelectedText() && selectedText() == text())) moveCaretToEnd();
}

}  // namespace vx
