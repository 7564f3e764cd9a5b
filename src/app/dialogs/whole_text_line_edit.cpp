// Whole-text selection on double click.
#include "app/dialogs/whole_text_line_edit.h"

namespace vx::dialogs {

void WholeTextLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  selectAll();
}

}  // namespace vx::dialogs
