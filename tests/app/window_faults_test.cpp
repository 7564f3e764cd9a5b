// The main window as a new user meets it: the keyboard after the function
// list, a rejected data file, the help window's life and reach, the
// standard dialogs' language, locale and size, and where the script window
// opens and whom its Save dialog belongs to.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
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
#include "app/window/script_window_place.h"
#include "script/window/frm_script.h"
#include "window_fixture.h"

namespace vx {
namespace {

// As the program starts: the locale before the application object.
const bool kJapaneseLocale = (useJapaneseLocale(), true);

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

// The file list's type and date columns follow the program's language,
// not the user's locale.
TEST_F(WindowFaultsTest, FileDialogsListFilesInJapanese) {
  ASSERT_TRUE(kJapaneseLocale);
  const QString path = homeFile(QStringLiteral("sample.VDT"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("\x01\x02\x00\x03", 4));  // no known type
  file.close();
  QString type, date;
  whenModal<QFileDialog>([&](QFileDialog& d) {
    d.setDirectory(home.path());
    auto* model = d.findChild<QFileSystemModel*>();
    if (model) {
      const QModelIndex name = model->index(path);
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return !model->data(name.siblingAtColumn(2)).toString().isEmpty(); }));
      type = model->data(name.siblingAtColumn(2)).toString();
      date = model->data(name.siblingAtColumn(3)).toString();
    }
    d.reject();
  });
  w->onOpen();
  EXPECT_EQ(type, QStringLiteral("不明"));
  EXPECT_EQ(date, QLocale(QLocale::Japanese, QLocale::Japan)
                      .toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
}

// Save from the modal script window asks over that window, so the window
// manager keeps the main window below it.
TEST_F(WindowFaultsTest, SaveFromTheScriptWindowAsksOverThatWindow) {
  bool asked = false, overScriptWindow = false;
  whenModal<script::TfrmScript>([&](script::TfrmScript& s) {
    whenModal<QFileDialog>([&](QFileDialog& d) {
      asked = true;
      overScriptWindow = d.parentWidget() == &s;
      d.reject();
    });
    s.findChild<QToolButton*>(QStringLiteral("spBtnSave"))->click();
    s.reject();
  });
  w->onScript();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(overScriptWindow);
}

// A stored place is taken while the window's title bar stays on a screen;
// otherwise, and with nothing stored (-1), the window system places it.
TEST(ScriptWindowPlace, AStoredPlaceIsTakenOnlyWhereTheTitleBarCanBeReached) {
  const QList<QRect> oneScreen{QRect(0, 0, 1280, 1024)};
  const QList<QRect> twoScreens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
  const QList<QRect> topPanel{QRect(0, 30, 1280, 994)};
  struct Case {
    const char* what;
    int left, top;
    QList<QRect> areas;
    std::optional<QPoint> at;
  } cases[] = {
      {"nothing stored", -1, -1, oneScreen, std::nullopt},
      {"only the left stored", 100, -1, oneScreen, std::nullopt},
      {"the top-left corner", 0, 0, oneScreen, QPoint(0, 0)},
      {"inside the screen", 200, 150, oneScreen, QPoint(200, 150)},
      {"on the second screen", 1500, 100, twoScreens, QPoint(1500, 100)},
      {"the second screen gone", 1500, 100, oneScreen, std::nullopt},
      {"hanging off the right, title reachable", 1100, 100, oneScreen, QPoint(1100, 100)},
      {"hanging off the right, title out of reach", 1250, 100, oneScreen, std::nullopt},
      {"title bar below the screen", 100, 1010, oneScreen, std::nullopt},
      {"title bar under a top panel", 100, 0, topPanel, std::nullopt},
  };
  for (const Case& c : cases) {
    files::TextSettings s;
    s.windowLeft = c.left;
    s.windowTop = c.top;
    EXPECT_EQ(storedScriptWindowPosition(s, 800, c.areas), c.at) << c.what;
  }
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
