// Comment dialog.
#include "app/dialogs/frm_comment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/sjis_length_limit.h"
#include "app/dialogs/whole_text_line_edit.h"
#include "model/field_names.h"

namespace vx::dialogs {
namespace {

constexpr int kMainTag = 0;
constexpr int kMainCommentBytes = 60;   // the title strip over the Main field
constexpr int kFieldCommentBytes = 30;  // the short label at the end of a row
// Room the edit box needs around its text (frame and margins), and room the
// window manager takes beside a caption (icon and buttons).
constexpr int kEditPadding = 16;
constexpr int kCaptionDecoration = 120;

}  // namespace

QString fieldName(int fieldTag) {
  return QString::fromLatin1(kFieldNames[fieldTag].data(), kFieldNames[fieldTag].size());
}

int TfrmComment::byteLimit(int fieldTag) {
  return fieldTag == kMainTag ? kMainCommentBytes : kFieldCommentBytes;
}

TfrmComment::TfrmComment(int fieldTag, const QString& comment, QWidget* parent) : QDialog(parent) {
  setWindowTitle(fieldName(fieldTag) + QStringLiteral(" についてのコメント"));
  lblMsg = new QLabel(fieldTag == kMainTag ? QStringLiteral("コメントは全角３０文字まで。")
                                           : QStringLiteral("コメントは全角１５文字まで。"),
                      this);
  lblMsg->setObjectName(QStringLiteral("lblMsg"));
  edtComment = new WholeTextLineEdit(this);
  edtComment->setObjectName(QStringLiteral("edtComment"));
  edtComment->setText(comment);
  new SjisLengthLimit(edtComment, byteLimit(fieldTag));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMsg);
  layout->addWidget(edtComment);
  layout->addWidget(buttons);
  fitCaptionAndComment(byteLimit(fieldTag) / 2);
}

// The box shows the longest comment whole, and the dialog is wide enough
// that the window manager does not cut its caption.
void TfrmComment::fitCaptionAndComment(int wideChars) {
  const QString longest(wideChars, QChar(u'Ｗ'));
  edtComment->setMinimumWidth(edtComment->fontMetrics().horizontalAdvance(longest) + kEditPadding);
  setMinimumWidth(QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) +
                  kCaptionDecoration);
  adjustSize();
}

QString TfrmComment::comment() const { return edtComment->text(); }

bool TfrmComment::edit(QLabel* label, int fieldTag, bool& modified, QWidget* parent) {
  const QString before = label->text();
  TfrmComment dialog(fieldTag, before, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  label->setText(dialog.comment());
  if (!modified) modified = dialog.comment() != before;
  return true;
}

}  // namespace vx::dialogs
