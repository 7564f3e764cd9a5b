// The main window as a new user meets it: the keyboard after the function
// list, a rejected data file, the help window's life and reach, and the
// standard dialogs' language and size.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/dialogs/frm_comment.h"
#include "app/dialogs/frm_fx.h"
#include "app/dialogs/whole_text_line_edit.h"
#include "app/help/help_browser.h"
#include "app/help/help_pages.h"
#include "app/window/application_setup.h"
#include "window_fixture.h"

namespace vx {
namespace {

class WindowFaultsTest : public WindowTest {};

// The sample goes into the field, and the keys that follow edit it in
// place: End keeps it, typing adds to it, Enter commits it.
TEST_F(WindowFaultsTest, FunctionListLeavesTheKeyboardInTheFieldsEditor) {
  for (const char* command : {"mmFx", "pmFx"}) {
    focus(kFieldC);
    whenModal<dialogs::TfrmFx>([](dialogs::TfrmFx& d) {
      d.edtSample->setText(QStringLiteral("2*3"));
      d.accept();
    });
    w->findChild<QAction*>(command)->trigger();
    // The window manager gives the window back its activation.
    activate();
    ASSERT_EQ(QApplication::focusWidget(), field(kFieldC).editor()) << command;
    key(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("+1"));
    key(Qt::Key_Return);
    EXPECT_FALSE(field(kFieldC).EditorMode()) << command;
    EXPECT_EQ(field(kFieldC).Expression(), "2*3+1") << command;
    EXPECT_EQ(field(kFieldC).ValueString(), "7") << command;
  }
}

// After "no data file" the set is a clean new one: no old value, error
// text or list is left to be computed with.
TEST_F(WindowFaultsTest, ARejectedDataFileLeavesACleanNewSet) {
  const char* formulas[] = {"1000", "8", "8", "4", "4"};
  for (int tag = kFieldA; tag <= kFieldE; ++tag) enter(tag, QString::fromLatin1(formulas[tag - 1]));
  enter(kFieldF, "1/0");
  w->network().field(kFieldB).setDataList({"5"});
  ASSERT_FALSE(w->network().field(kFieldF).ErrorText().empty());

  const QString junk = homeFile("Junk.VDT");
  QFile out(junk);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("not a data file");
  out.close();
  MessageAnswer answer;
  answerNextMessage(QMessageBox::Ok, &answer);
  w->network().setModified(false);
  w->openDataFile(junk);
  ASSERT_EQ(answer.text, "データファイルではありません\n\n");

  for (int tag = 0; tag < kFieldCount; ++tag) {
    const CalcField& f = w->network().field(tag);
    EXPECT_EQ(f.Value(), 0) << tag;
    EXPECT_EQ(field(tag).ValueString(), "") << tag;
    EXPECT_TRUE(f.ErrorText().empty()) << tag;
    EXPECT_TRUE(f.DataList().lines().empty()) << tag;
  }
  enter(kMain, "A+B+C+D+E");
  EXPECT_EQ(field(kMain).ValueString(), "0");
}

help::HelpBrowser* openHelpBrowser() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* browser = qobject_cast<help::HelpBrowser*>(top); browser && browser->isVisible())
      return browser;
  return nullptr;
}

TEST_F(WindowFaultsTest, HelpClosesWithTheMainWindow) {
  w->findChild<QAction*>("mmHelp")->trigger();
  ASSERT_NE(openHelpBrowser(), nullptr);
  EXPECT_TRUE(w->close());
  QApplication::processEvents();
  // Qt ends the run when the last visible window closes.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible()) << top->metaObject()->className() << " keeps the run going";
}

// Help opened from a modal dialog takes clicks while the dialog is up.
TEST_F(WindowFaultsTest, HelpOpenedFromAModalDialogIsUsable) {
  QUrl pageAfterClick;
  whenModal<dialogs::TfrmFx>([&](dialogs::TfrmFx& d) {
    d.btbtnHelp->click();
    help::HelpBrowser* browser = openHelpBrowser();
    if (browser) {
      QTest::qWaitForWindowExposed(browser);
      // Through the window system, where a modal dialog blocks other windows.
      const QPoint at = browser->btnContents->mapTo(browser, browser->btnContents->rect().center());
      QTest::mouseClick(browser->windowHandle(), Qt::LeftButton, {}, at);
      pageAfterClick = browser->currentPage();
      browser->close();
    }
    d.reject();
  });
  w->onFunctionList();
  EXPECT_EQ(pageAfterClick, help::topicUrl(QString::fromLatin1(help::kContentsTopic)));
}

TEST_F(WindowFaultsTest, StandardDialogsSpeakJapanese) {
  ASSERT_TRUE(setUpApplication()) << "qt6-translations-l10n provides Qt's Japanese texts";
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
  EXPECT_EQ(box.button(QDialogButtonBox::Help)->text(), "ヘルプ");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "開く");
}

TEST_F(WindowFaultsTest, DataFileFilterShowsItsPatternOnce) {
  QString shown;
  whenModal<QFileDialog>([&](QFileDialog& d) {
    shown = d.selectedNameFilter();
    d.reject();
  });
  w->onOpen();
  EXPECT_EQ(shown, "Vantrix Data Files ( *.VDT )");
}

// The caption and the longest comment fit the dialog.
TEST_F(WindowFaultsTest, CommentDialogFitsItsCaptionAndFifteenWideCharacters) {
  for (int tag : {kMain, kFieldC}) {
    dialogs::TfrmComment dialog(tag, QString(), w.get());
    dialog.show();
    QApplication::processEvents();
    const int wideChars = dialogs::TfrmComment::byteLimit(tag) / 2;
    const QFontMetrics editFont(dialog.edtComment->font());
    EXPECT_GE(dialog.edtComment->width(),
              editFont.horizontalAdvance(QString(wideChars, QChar(u'Ｗ'))))
        << tag;
    const QFontMetrics captionFont(QApplication::font());
    EXPECT_GT(dialog.width(), captionFont.horizontalAdvance(dialog.windowTitle()) + 100) << tag;
  }
}

}  // namespace
}  // namespace vx
