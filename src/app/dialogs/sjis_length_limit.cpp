// Shift-JIS byte length limit.
#include "app/dialogs/sjis_length_limit.h"

#include <QLineEdit>

#include "text/sjis.h"

namespace vx::dialogs {

int sjisByteLength(const QString& text) {
  return static_cast<int>(sjis::fromUtf8(text.toStdString()).size());
}

SjisLengthLimit::SjisLengthLimit(QLineEdit* edit, int maxBytes)
    : QObject(edit), edit_(edit), maxBytes_(maxBytes), current_(edit->text()) {
  // A user's change signals textEdited before textChanged, so while
  // textEdited runs current_ still holds the text from before the change.
  // textChanged may bring the text from before a cut made in textEdited,
  // hence the box's own text.
  connect(edit, &QLineEdit::textChanged, this, [this] { current_ = edit_->text(); });
  connect(edit, &QLineEdit::textEdited, this, &SjisLengthLimit::textEdited);
}

void SjisLengthLimit::textEdited(const QString& text) {
  const int length = sjisByteLength(text);
  if (length <= maxBytes_ || length <= sjisByteLength(current_)) return;
  // What was just typed or pasted ends at the cursor: drop its last
  // characters until the text fits.
  QString fitted = text;
  int cursor = edit_->cursorPosition();
  while (cursor > 0 && sjisByteLength(fitted) > maxBytes_) {
    const int width = cursor > 1 && fitted.at(cursor - 1).isLowSurrogate() ? 2 : 1;
    fitted.remove(cursor - width, width);
    cursor -= width;
  }
  edit_->setText(fitted);
  edit_->setCursorPosition(cursor);
}

}  // namespace vx::dialogs
