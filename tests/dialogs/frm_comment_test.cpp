// The comment dialog on its real widgets: byte limits, caption and the
// label it edits.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/dialogs/frm_comment.h"
#include "app/dialogs/sjis_length_limit.h"
#include "app/dialogs/whole_text_line_edit.h"
#include "../controls/offscreen_app.h"

namespace vx::dialogs {
namespace {

// Types text as key presses carrying each character, which also works for
// the full-width characters QTest's key names do not cover.
void typeText(QWidget* widget, const QString& text) {
  // Only press events are sent. Each carries its character as text, which the line edit inserts.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

class FrmCommentTest : public ::testing::Test {
 protected:
  // Runs the modal edit of a label as a user does: the box opens with the
  // focus in its text, Ctrl+A and typing replace the text, and Enter or Esc
  // closes it.
  bool runEdit(QLabel& label, int tag, bool& modified, const QString& typed, bool ok) {
    // edit() blocks until its dialog closes, so the user's keys are queued on a zero-delay timer
    // that runs inside the modal loop.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TfrmComment*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (!QTest::qWaitForWindowActive(dialog) ||
          QApplication::focusWidget() != dialog->edtComment) {
        ADD_FAILURE() << "the comment box does not have the focus";
        // Rejecting the dialog on a failure lets edit() return instead of waiting forever.
        dialog->reject();
        return;
      }
      // Ctrl+A selects the old comment, so the typed text replaces it.
      QTest::keyClick(dialog->edtComment, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), typed);
      QTest::keyClick(QApplication::focusWidget(), ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Returns true on OK and false on Esc, as the tests below expect.
    return TfrmComment::edit(&label, tag, modified, nullptr);
  }
};

TEST_F(FrmCommentTest, CaptionAndLimitTextNameTheField) {
  TfrmComment main(0, "", nullptr);
  // Tag 0 names Main and allows 30 full-width characters. Tag 3 names C and allows 15.
  EXPECT_EQ(main.windowTitle(), "Main についてのコメント");
  EXPECT_EQ(main.lblMsg->text(), "コメントは全角３０文字まで。");
  TfrmComment c(3, "", nullptr);
  EXPECT_EQ(c.windowTitle(), "C についてのコメント");
  EXPECT_EQ(c.lblMsg->text(), "コメントは全角１５文字まで。");
}

TEST_F(FrmCommentTest, TypingStopsAtTheShiftJisByteLimit) {
  struct Case {
    int tag;
    QString typed;
    QString kept;
  };
  const QString full20 = QString(20, QChar(u'あ'));
  const QString half40 = QString(40, QChar(u'x'));
  // clang-format off
  const Case cases[] = {
      {1, full20, QString(15, QChar(u'あ'))},
      {1, half40, QString(30, QChar(u'x'))},
      {0, full20 + full20, QString(30, QChar(u'あ'))},
      {0, half40 + half40, QString(60, QChar(u'x'))},
      {6, QStringLiteral("ｱｲｳ") + QString(14, QChar(u'あ')), QStringLiteral("ｱｲｳ") + QString(13, QChar(u'あ'))},
  };
  // clang-format on
  for (const Case& c : cases) {
    TfrmComment dialog(c.tag, "", nullptr);
    typeText(dialog.edtComment, c.typed);
    EXPECT_EQ(dialog.comment(), c.kept) << c.tag << " " << c.typed.toStdString();
  }
}

TEST_F(FrmCommentTest, PastingPastTheLimitKeepsWhatFits) {
  TfrmComment dialog(2, QStringLiteral("ab"), nullptr);
  dialog.edtComment->setCursorPosition(1);
  QApplication::clipboard()->setText(QString(40, QChar(u'x')));
  QTest::keyClick(dialog.edtComment, Qt::Key_V, Qt::ControlModifier);
  // Pasting 40 characters between 'a' and 'b' under a 30-byte limit keeps only 28, so the text
  // around the caret is preserved.
  EXPECT_EQ(sjisByteLength(dialog.comment()), 30);
  EXPECT_TRUE(dialog.comment().startsWith('a'));
  EXPECT_TRUE(dialog.comment().endsWith('b'));
}

TEST_F(FrmCommentTest, ALongerStoredCommentCanStillBeShortened) {
  TfrmComment dialog(1, QString(20, QChar(u'あ')), nullptr);
  dialog.edtComment->end(false);
  // A stored comment over the limit (20 full-width characters, 40 bytes for tag 1) is loaded
  // whole, and deleting from it is still allowed.
  QTest::keyClick(dialog.edtComment, Qt::Key_Backspace);
  EXPECT_EQ(dialog.comment(), QString(19, QChar(u'あ')));
}

TEST_F(FrmCommentTest, DoubleClickSelectsTheWholeText) {
  TfrmComment dialog(1, QStringLiteral("two words"), nullptr);
  dialog.show();
  QTest::mouseDClick(dialog.edtComment, Qt::LeftButton, {}, QPoint(5, 5));
  // A double-click selects the whole text, not just the word under the pointer.
  EXPECT_EQ(dialog.edtComment->selectedText(), "two words");
}

TEST_F(FrmCommentTest, OkSetsTheLabelAndMarksAChangeOnly) {
  QLabel label(QStringLiteral("old"));
  bool modified = false;
  EXPECT_TRUE(runEdit(label, 1, modified, QStringLiteral("old"), true));
  EXPECT_FALSE(modified) << "an unchanged comment";
  EXPECT_TRUE(runEdit(label, 1, modified, QStringLiteral("new"), true));
  EXPECT_EQ(label.text(), "new");
  EXPECT_TRUE(modified);
  EXPECT_TRUE(runEdit(label, 1, modified, QStringLiteral("new"), true));
  // The flag is only ever set by a changed comment, never reset.
  EXPECT_TRUE(modified) << "never cleared by the dialog";
}

TEST_F(FrmCommentTest, CancelChangesNothing) {
  QLabel label(QStringLiteral("old"));
  bool modified = false;
  EXPECT_FALSE(runEdit(label, 0, modified, QStringLiteral("new"), false));
  EXPECT_EQ(label.text(), "old");
  EXPECT_FALSE(modified);
}

}  // namespace
}  // namespace vx::dialogs
