// The main window with its modules wired in: settings at start and close,
// data files through New, Open, Save and drops, the list, function-list,
// comment and environment dialogs, speech and help.
#include <QCheckBox>
#include <QTabBar>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <fstream>

#include "app/dialogs/frm_comment.h"
#include "app/dialogs/frm_default.h"
#include "app/dialogs/frm_fx.h"
#include "app/dialogs/frm_property.h"
#include "app/dialogs/whole_text_line_edit.h"
#include "files/display_defaults.h"
#include "files/text_settings.h"
#include "app/help/help_browser.h"
#include "app/help/help_pages.h"
#include "controls/nvaleditc.h"
#include "window_fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Adds to the window fixture the helpers these tests share: writing a settings file into the
// temporary home before a window is built, the data folder as a QString for comparing with dialog
// paths, Save as without a file dialog, and a file drop routed as a desktop would route it.
class WindowWiringTest : public WindowTest {
 protected:
  void writeHomeFile(const char* name, const std::string& text) {
    // Written in binary mode, so no line-end conversion happens. The temporary stream is closed at
    // the end of the statement, so the file is complete before a following makeWindow reads it.
    std::ofstream(homePath() / name, std::ios::binary) << text;
  }
  QString dataFolder() const { return QString::fromStdString(w->dataFolder().string()); }
  // Saves the set as `path` through Save as, answering the dialog with it.
  void saveAs(const QString& path) {
    // Replacing askSavePath keeps the file dialog from appearing; whatever name the window
    // proposes, the given path is returned.
    w->askSavePath = [path](const QString&) { return path; };
    w->onSaveAs();
  }
  // Drags a file over `onto` and drops it there. As on a real desktop the
  // events go to the first widget under the pointer that accepts drops, and
  // the drop comes only when that widget accepted the drag on entering.
  void dropFile(const QString& path, QWidget& onto) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = &onto;
    while (target && !target->acceptDrops()) target = target->parentWidget();
    ASSERT_NE(target, nullptr) << "nothing under the pointer accepts drops";
    // The centre of `onto` is mapped into the target's coordinates, so both events name the same
    // point on screen.
    const QPoint at = onto.mapTo(target, onto.rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the drag was refused";
    // The drop carries the action the target chose when the drag entered, as a real drop would.
    QDropEvent drop(QPointF(at), enter.dropAction(), &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
};

// The home folder starts empty, so the window must create _Vantrix.ini and the CalcData folder
// itself and use CalcData as its data folder.
TEST_F(WindowWiringTest, FirstStartCreatesTheDefaultsAndGreets) {
  EXPECT_TRUE(fs::exists(homePath() / "_Vantrix.ini"));
  EXPECT_TRUE(fs::is_directory(homePath() / "CalcData"));
  EXPECT_EQ(w->dataFolder(), homePath() / "CalcData");
  EXPECT_FALSE(fs::exists(homePath() / "iVantrix.ini"));  // written on close only
  EXPECT_TRUE(saidPhrase(speech::Phrase::Startup));
  EXPECT_TRUE(w->findChild<QAction*>("tlBtnSpeak")->isEnabled());

  // Closing both speaks the closing phrase and writes iVantrix.ini, which did not exist before.
  w->close();
  EXPECT_TRUE(saidPhrase(speech::Phrase::Closing));
  EXPECT_TRUE(fs::exists(homePath() / "iVantrix.ini"));
}

TEST_F(WindowWiringTest, TextSettingsMuteAndGroupPowersFromTheRight) {
  // The file must be written before makeWindow, since the settings are read when the window is
  // built. GUIDANCE mutes the speech; the calc option groups powers from the right, so 2^3^2 is
  // 2^9 = 512 rather than (2^3)^2 = 64.
  writeHomeFile("iVantrix.ini",
                "[GUIDANCE]\nDISABLED=1\n[CALC_OPTION]\nPOWER_ASSOCIATIVE=noexcel\n");
  makeWindow();
  EXPECT_FALSE(saidPhrase(speech::Phrase::Startup));
  EXPECT_FALSE(w->findChild<QAction*>("tlBtnSpeak")->isEnabled());
  enter(kFieldA, "2^3^2");
  EXPECT_EQ(field(kFieldA).ValueString(), "512");
  // Clearing the modified flag first keeps New from asking to save the set, which no prepared
  // answer would close.
  w->network().setModified(false);
  w->onNew();  // New keeps the grouping
  enter(kFieldA, "2^3^2");
  EXPECT_EQ(field(kFieldA).ValueString(), "512");
}

TEST_F(WindowWiringTest, SaveNewOpenRoundTrip) {
  QString proposed;
  // Records the name the window proposes and accepts it unchanged.
  w->askSavePath = [&](const QString& p) {
    proposed = p;
    return p;
  };
  enter(kFieldA, "2");
  enter(kFieldB, "A*3");
  // The comment is set straight on the network; showComments copies it to the labels, so the saved
  // file carries it.
  w->network().comments[kFieldB] = "三倍";
  w->showComments();
  w->onSave();  // a new set asks for a name
  // An unnamed set proposes a numbered name in the data folder, here the first, Vntrix001.VDT.
  EXPECT_EQ(proposed, dataFolder() + "/Vntrx001.VDT");
  EXPECT_TRUE(QFileInfo::exists(proposed));
  EXPECT_FALSE(w->network().Modified());
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - Vntrx001");

  w->onNew();
  EXPECT_EQ(field(kFieldB).Expression(), "");
  EXPECT_EQ(w->commentLabel(kFieldB).text(), "");
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規");

  QString startFolder;
  // Returns the file saved above and records the folder the open dialog would start in.
  w->askOpenPath = [&](const QString& folder) {
    startFolder = folder;
    return proposed;
  };
  w->onOpen();
  EXPECT_EQ(startFolder, dataFolder());
  EXPECT_EQ(field(kFieldB).ValueString(), "6");
  EXPECT_EQ(w->commentLabel(kFieldB).text(), "三倍");
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - Vntrx001");

  // Save with a current file writes at once and keeps the old one as .VBK.
  enter(kFieldA, "5");
  // From here any request for a name fails the test, proving that Save with a current file writes
  // without asking.
  w->askSavePath = [](const QString&) -> QString {
    ADD_FAILURE() << "Save asked for a name";
    return {};
  };
  w->onSave();
  EXPECT_TRUE(QFileInfo::exists(dataFolder() + "/Vntrx001.VBK"));
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - Vntrx001");
}

TEST_F(WindowWiringTest, SaveAsOverAnExistingFileAsksFirst) {
  // A three-byte file stands for the old file, so its size shows whether it was overwritten.
  const QString path = dataFolder() + "/Kept.VDT";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old");
  f.close();
  enter(kFieldA, "1");
  MessageAnswer answer;
  // Cancel at the overwrite question must leave both the file and the modified flag untouched.
  answerNextMessage(QMessageBox::Cancel, &answer);
  saveAs(path);
  EXPECT_EQ(answer.text, path + "\n\nに上書きしますか？");
  EXPECT_EQ(answer.caption, "確認");
  EXPECT_EQ(QFileInfo(path).size(), 3);
  EXPECT_TRUE(w->network().Modified());

  // The same record is reused; the second answer overwrites the fields of the first.
  answerNextMessage(QMessageBox::Ok, &answer);
  saveAs(path);
  EXPECT_GT(QFileInfo(path).size(), 3);
  EXPECT_FALSE(w->network().Modified());
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - Kept");
}

TEST_F(WindowWiringTest, FailedOpenLeavesACleanNewSetAndSaysWhy) {
  enter(kFieldA, "7");
  const QString good = dataFolder() + "/Good.VDT";
  saveAs(good);
  QFile in(good);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  const QString cut = dataFolder() + "/Cut.VDT";
  QFile out(cut);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The copy drops the last byte of a good file, so only a complete file is accepted.
  out.write(bytes.left(bytes.size() - 1));
  out.close();

  // Field C is filled after the save, so the failed open must be what clears it.
  enter(kFieldC, "9");
  MessageAnswer answer;
  answerNextMessage(QMessageBox::Ok, &answer);
  w->openDataFile(cut);
  EXPECT_EQ(answer.text, "データファイルではありません\n\n");
  EXPECT_EQ(answer.caption, "エラー発生！");
  EXPECT_EQ(field(kFieldC).Expression(), "");
  // The loading flag must be cleared after a failed load, or later edits would still be treated as
  // loading.
  EXPECT_FALSE(w->network().LoadingData);
  EXPECT_FALSE(w->network().Modified());
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規");

  answerNextMessage(QMessageBox::Ok, &answer);
  // A missing file is reported with its own message, distinct from the one for a bad file.
  w->openDataFile(dataFolder() + "/missing.VDT");
  EXPECT_EQ(answer.text, "指定されたデータファイルがありません");
}

TEST_F(WindowWiringTest, DroppedFileIsOpenedAfterConfirmation) {
  enter(kFieldD, "42");
  const QString path = dataFolder() + "/Dropped.VDT";
  saveAs(path);
  w->onNew();
  // Editing after New makes the set modified, so the drop must ask before it replaces the set.
  enter(kFieldA, "1");  // modified: the drop asks first
  MessageAnswer answer;
  answerNextMessage(QMessageBox::Ok, &answer);
  // Dropped on the field of D; dropFile hands the events to the first ancestor that accepts drops.
  dropFile(path, field(kFieldD));
  EXPECT_EQ(answer.text, "保存されていませんがロードしてもよろしいですか？");
  EXPECT_EQ(field(kFieldD).ValueString(), "42");
  EXPECT_EQ(field(kFieldA).Expression(), "");
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - Dropped");
}

TEST_F(WindowWiringTest, ListCommandsAreRefusedWhileAFormulaIsEdited) {
  focus(kFieldA);
  // The first character typed in display mode switches the field into its editor.
  QTest::keyClicks(&field(kFieldA), "1");  // now in the editor
  MessageAnswer answer;
  answerNextMessage(QMessageBox::Ok, &answer);
  w->onConstants();
  EXPECT_TRUE(answer.seen);
  EXPECT_EQ(answer.text, dialogs::kEditingRefusalText.toString());
  EXPECT_EQ(answer.caption, "設定できません");
  // Escape abandons the edit that was left open.
  key(Qt::Key_Escape);
}

TEST_F(WindowWiringTest, ConstantsFromTheListDialogReachTheField) {
  enter(kFieldA, "100");
  focus(kFieldB);
  QStringList shown;
  // The dialog opens with no lines shown. The single line set here ends up last among the six
  // stored definition lines.
  whenModal<dialogs::TfrmProperty>([&](dialogs::TfrmProperty& d) {
    shown = d.lines();
    d.setLines({"TAX := 0.08;"});
    d.accept();
  });
  // Cleared so the check below proves the dialog's OK marked the set.
  w->network().setModified(false);
  w->onConstants();
  EXPECT_TRUE(shown.isEmpty());  // the cross-reference lines stay hidden
  EXPECT_TRUE(w->network().Modified());
  const auto& defs = w->network().field(kFieldB).DefinitionList().lines();
  ASSERT_EQ(defs.size(), 6u);
  EXPECT_EQ(defs.back(), "TAX := 0.08;");
  enter(kFieldB, "A*(1+TAX)");
  // With A = 100 and TAX = 0.08, 100*(1+0.08) gives 108.
  EXPECT_EQ(field(kFieldB).ValueString(), "108");
}

TEST_F(WindowWiringTest, FunctionSampleBecomesTheFormulaInTheEditor) {
  focus(kFieldC);
  whenModal<dialogs::TfrmFx>([](dialogs::TfrmFx& d) {
    d.showFunction("PI");
    d.accept();
  });
  w->onFunctionList();
  EXPECT_EQ(field(kFieldC).Expression(), "PI");
  EXPECT_TRUE(field(kFieldC).EditorMode());
  // Position 2 is the length of "PI", so the cursor is after the whole sample.
  EXPECT_EQ(field(kFieldC).editor()->cursorPosition(), 2);  // at the end
  key(Qt::Key_Escape);
}

TEST_F(WindowWiringTest, CommentDialogSetsTheLabelAndMarksTheSet) {
  whenModal<dialogs::TfrmComment>([](dialogs::TfrmComment& d) {
    d.edtComment->setText("税込");
    d.accept();
  });
  // A double click on the comment label opens the comment dialog for B; the title then gains the
  // modified mark.
  QTest::mouseDClick(&w->commentLabel(kFieldB), Qt::LeftButton);
  EXPECT_EQ(w->commentLabel(kFieldB).text(), "税込");
  EXPECT_EQ(w->network().comments[kFieldB], "税込");
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規(更新)");

  w->network().setModified(false);
  // Accepting the dialog without a change, here reached through the menu action, must not mark the
  // set.
  whenModal<dialogs::TfrmComment>([](dialogs::TfrmComment& d) { d.accept(); });
  w->findChild<QAction*>("mmCommentB")->trigger();  // unchanged: still not modified
  EXPECT_FALSE(w->network().Modified());
}

TEST_F(WindowWiringTest, EnvironmentOkAppliesToTheSetUntilNew) {
  enter(kFieldA, "1234.5678");
  whenModal<TfrmDefault>([](TfrmDefault& d) {
    // Tab 1 selects field A. Its comma is turned off and its decimals fixed at 2, which the
    // control takes scaled by kFixed4Scale. The speech is muted as well.
    d.findChild<QTabBar*>("tbcBase")->setCurrentIndex(1);  // A
    d.findChild<QCheckBox*>("chbxComma")->setChecked(false);
    d.findChild<TNValEditC*>("nvledcFixDecimal")->setValue(2 * kFixed4Scale);
    d.findChild<QCheckBox*>("chbxQuitTalk")->setChecked(true);
    d.findChild<QAbstractButton*>("btnOK")->click();
  });
  w->onEnvironment();
  EXPECT_TRUE(saidPhrase(speech::Phrase::MutePlea));  // muting takes effect on OK
  // 1234.5678 shown without a comma and rounded to two decimals gives 1234.57.
  EXPECT_EQ(field(kFieldA).ValueString(), "1234.57");
  EXPECT_FALSE(w->findChild<QAction*>("tlBtnSpeak")->isEnabled());
  EXPECT_TRUE(w->textSettings().speechMuted);

  w->network().setModified(false);
  w->onNew();
  enter(kFieldA, "1234.5678");
  // After New the set returns to the stored defaults, with the comma and all digits.
  EXPECT_EQ(field(kFieldA).ValueString(), "1,234.5678");
}

TEST_F(WindowWiringTest, EnvironmentResetRestoresTheFactoryDefaults) {
  // The stored defaults use home as the data folder and give A three fixed decimals, so makeWindow
  // starts with values unlike the factory ones.
  files::DisplayDefaults stored{{}, homePath()};
  stored.display[0].fixDecimal = 3;  // A
  files::saveDisplayDefaults(homePath(), stored);
  makeWindow();
  EXPECT_EQ(w->dataFolder(), homePath());
  whenModal<TfrmDefault>([](TfrmDefault& d) {
    d.findChild<QCheckBox*>("chbxSetDefault")->setChecked(true);
    d.findChild<QAbstractButton*>("btnOK")->click();
  });
  w->onEnvironment();
  EXPECT_EQ(w->dataFolder(), homePath() / "CalcData");
  // Reset brings back both the factory display block and the CalcData folder, and writes them to
  // disk.
  EXPECT_EQ(w->displaySettings(), files::DisplayBlock{});
  EXPECT_EQ(files::loadDisplayDefaults(homePath()).display, files::DisplayBlock{});
  EXPECT_TRUE(fs::exists(homePath() / "iVantrix.ini"));
}

TEST_F(WindowWiringTest, SpeakReadsTheActiveFieldsValue) {
  enter(kFieldA, "-1234.5");
  focus(kFieldA);
  said.clear();
  w->onSpeak();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("1234.5>"), std::string::npos) << said[0];
  // rfind with position 0 matches only at the start, so the spoken notation must begin with the
  // minus prefix.
  EXPECT_EQ(said[0].rfind(std::string(speech::kMinusPrefix), 0), 0u) << said[0];
}

TEST_F(WindowWiringTest, HelpOpensAtTheWindowAndF1AtTheField) {
  w->onHelp();
  // The menu command opens the window's own topic. quit closes the browser, so each following open
  // starts from a new one.
  EXPECT_EQ(help::HelpBrowser::open()->currentPage(), help::topicUrl("Vantrix_frmVantrix"));
  help::HelpBrowser::quit();
  for (int tag : {int(kMain), int(kFieldC)}) {
    // F1 on a field opens that field's topic: the main field opens the Ans topic, and field C
    // opens the nvlexA topic.
    QTest::keyClick(&field(tag), Qt::Key_F1);
    EXPECT_EQ(help::HelpBrowser::open()->currentPage(),
              help::topicUrl(tag == kMain ? "Vantrix_nvlexAns" : "Vantrix_nvlexA"));
    help::HelpBrowser::quit();
  }
}

}  // namespace
}  // namespace vx
