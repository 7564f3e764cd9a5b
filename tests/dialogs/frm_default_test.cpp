// The environment dialog: records per tab in stored order, edits kept in the
// copy, the folder browser, muting, and what OK hands back.
#include "app/dialogs/frm_default.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "../controls/offscreen_app.h"

#include "controls/nvaleditc.h"

namespace vx {
namespace {

EnvironmentSettings sample() {
  EnvironmentSettings s;
  // Stored order A, Main, B, C, D, E, F.
  s.display = {{{false, 1}, {true, -1}, {true, 2}, {false, 3}, {true, 4}, {false, 5}, {true, 14}}};
  // An existing folder, so the browser test has a real starting place.
  s.dataFolder = std::filesystem::temp_directory_path();
  return s;
}

struct Controls {
  // Controls are found by object name. findChild gives null for a missing name, and the tests then
  // fail on that pointer.
  explicit Controls(TfrmDefault& d)
      : tabs(d.findChild<QTabBar*>("tbcBase")),
        comma(d.findChild<QCheckBox*>("chbxComma")),
        decimals(d.findChild<TNValEditC*>("nvledcFixDecimal")),
        path(d.findChild<QLineEdit*>("edtDataPath")),
        folder(d.findChild<QToolButton*>("spdbtnFolder")),
        quitTalk(d.findChild<QCheckBox*>("chbxQuitTalk")),
        setDefault(d.findChild<QCheckBox*>("chbxSetDefault")),
        ok(d.findChild<QPushButton*>("btnOK")),
        help(d.findChild<QPushButton*>("btnHelp")) {}
  QTabBar* tabs;
  QCheckBox* comma;
  TNValEditC* decimals;
  QLineEdit* path;
  QToolButton* folder;
  QCheckBox* quitTalk;
  QCheckBox* setDefault;
  QPushButton* ok;
  QPushButton* help;
};

TEST(TfrmDefault, EachTabShowsItsFieldsRecord) {
  TfrmDefault dialog(sample());
  Controls c(dialog);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("環境設定"));
  ASSERT_EQ(c.tabs->count(), 7);
  EXPECT_EQ(c.tabs->tabText(0), "Main");
  EXPECT_EQ(c.tabs->tabText(1), "  A");
  EXPECT_EQ(c.tabs->currentIndex(), 0);

  // Tab order Main, A, ..., F against the stored order A, Main, B, ...
  const std::pair<bool, int> shown[] = {{true, -1}, {false, 1}, {true, 2}, {false, 3},
                                        {true, 4},  {false, 5}, {true, 14}};
  for (int tab = 0; tab < 7; ++tab) {
    c.tabs->setCurrentIndex(tab);
    EXPECT_EQ(c.comma->isChecked(), shown[tab].first) << "tab " << tab;
    // The decimals box holds a Fixed4 value, so the record's decimal count is scaled by
    // kFixed4Scale before the comparison.
    EXPECT_EQ(c.decimals->Value(), shown[tab].second * kFixed4Scale) << "tab " << tab;
  }
  EXPECT_EQ(dialog.settings().display, sample().display) << "showing a record changes nothing";
}

TEST(TfrmDefault, EditsGoToTheChosenFieldOnly) {
  TfrmDefault dialog(sample());
  Controls c(dialog);
  // Tab 1 is A, which is stored first, so the A edits land in expected[0].
  c.tabs->setCurrentIndex(1);  // A
  c.comma->setChecked(true);
  QTest::keyClick(c.decimals, Qt::Key_Home);
  // Home selects all, so "-1" replaces the shown decimals.
  QTest::keyClicks(c.decimals, "-1");
  c.tabs->setCurrentIndex(0);  // Main
  c.comma->setChecked(false);

  files::DisplayBlock expected = sample().display;
  expected[0] = {true, -1};
  expected[1].putAComma = false;
  EXPECT_EQ(dialog.settings().display, expected);
  QTest::keyClicks(c.decimals, "99");
  // On the Main tab the box shows -1. "99" adds one digit to make "-19", and the second 9 is
  // refused.
  EXPECT_EQ(c.decimals->text(), "-19") << "a third digit is refused";
  EXPECT_EQ(dialog.settings().display[1].fixDecimal, -19) << "no range check: the field clamps";
}

TEST(TfrmDefault, FolderComesFromTheBrowserOnly) {
  TfrmDefault dialog(sample());
  Controls c(dialog);
  QString caption, start;
  QString answer = "/srv/vantrix";
  // The browser is injected as a callback, so no real folder dialog opens. It records the caption
  // and the starting folder and returns the answer.
  dialog.browseFolder = [&](QWidget*, const QString& cap, const QString& from) {
    caption = cap;
    start = from;
    return answer;
  };
  EXPECT_EQ(c.folder->toolTip(), QStringLiteral("フォルダ参照..."));
  c.folder->click();
  EXPECT_EQ(caption, QStringLiteral("データの格納先を指定して下さい↓"));
  EXPECT_EQ(start.toStdString(), sample().dataFolder.string()) << "starts where the folder is";
  EXPECT_EQ(dialog.settings().dataFolder, std::filesystem::path("/srv/vantrix"));
  EXPECT_EQ(c.path->text(), "/srv/vantrix");

  // An empty answer counts as a cancel, and the stored folder is kept.
  answer.clear();  // cancelled
  c.folder->click();
  EXPECT_EQ(dialog.settings().dataFolder, std::filesystem::path("/srv/vantrix"));
  EXPECT_EQ(start, QString()) << "a folder that does not exist is no start";

  c.path->setText("/typed/by/hand");
  // Text typed into the path box does not change the stored folder.
  EXPECT_EQ(dialog.settings().dataFolder, std::filesystem::path("/srv/vantrix"));
}

TEST(TfrmDefault, MutingPleadsAtOnceAndCountsOnOk) {
  TfrmDefault dialog(sample());
  Controls c(dialog);
  QSignalSpy plea(&dialog, &TfrmDefault::quitTalkTicked);
  QSignalSpy help(&dialog, &TfrmDefault::helpRequested);
  c.quitTalk->setChecked(true);
  // Ticking the box emits the signal at once, while the muted setting waits for OK.
  EXPECT_EQ(plea.count(), 1);
  EXPECT_FALSE(dialog.settings().speechMuted) << "muting takes effect on OK";
  c.quitTalk->setChecked(false);
  EXPECT_EQ(plea.count(), 1) << "only ticking pleads";

  c.help->click();
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help.at(0).at(0).toString(), "Vantrix_frmEnv");

  c.quitTalk->setChecked(true);
  c.setDefault->setChecked(true);
  c.ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.settings().speechMuted);
  // With the set-default box ticked, OK reports a reset request.
  EXPECT_TRUE(dialog.resetRequested());
}

}  // namespace
}  // namespace vx
