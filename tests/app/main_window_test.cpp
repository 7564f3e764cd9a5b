// The main window on real widgets: its layout and commands, and the field
// network working through typed keys.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/window/about_box.h"
#include "app/window/message_dialog.h"
#include "controls/vrsi_grad_g.h"
#include "window_fixture.h"

namespace vx {
namespace {

class MainWindowTest : public WindowTest {
 protected:
  // Joins each non-separator action's text to its shortcut after one space, so "結果をコピー(&R) Ctrl+C"
  // checks both at once. An action without a shortcut gives its text alone.
  QStringList captions(const QMenu* m) {
    QStringList out;
    for (const QAction* a : m->actions())
      if (!a->isSeparator())
        out << a->text() + (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString());
    return out;
  }
};

TEST_F(MainWindowTest, WindowHasItsFixedHeightAndRows) {
  // The height, its minimum and its maximum are all 450, so the height is fixed. The width has
  // only a minimum.
  EXPECT_EQ(w->height(), 450);
  EXPECT_EQ(w->minimumHeight(), 450);
  EXPECT_EQ(w->maximumHeight(), 450);
  EXPECT_EQ(w->minimumWidth(), 808);
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規");
  EXPECT_EQ(field(kMain).objectName(), "nvlexAns");
  EXPECT_EQ(field(kFieldF).objectName(), "nvlexF");
  // Tags 0 through kFieldCount-1 cover Main and every lettered field.
  for (int tag = 0; tag < kFieldCount; ++tag) {
    EXPECT_TRUE(field(tag).ArrowNext());
    EXPECT_EQ(field(tag).ExpEditColor(), QColor(204, 204, 255));
    EXPECT_EQ(field(tag).MinusColor(), QColor(Qt::red));
    EXPECT_EQ(field(tag).font().pixelSize(), 19);
    // QFontInfo reports the family actually resolved, so this fails when that font is missing even
    // though the family was requested.
    EXPECT_EQ(QFontInfo(field(tag).font()).family(), "IPAPMincho");
  }
  // Main spans the window; the lettered fields share their row with a comment.
  EXPECT_GT(field(kMain).width(), field(kFieldA).width());
  EXPECT_EQ(w->findChild<QLabel*>("lblVantrix")->text(), "Vantrix Ver.4.0.0");
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
  const auto menus = w->menuBar()->actions();
  // The indexes below depend on this count and order.
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus[0]->text(), "ファイル(&F)");
  EXPECT_EQ(menus[1]->text(), "編集(&E)");
  EXPECT_EQ(menus[2]->text(), "オプション(&O)");
  EXPECT_EQ(menus[3]->text(), "ヘルプ(&H)");
  // captions leaves separators out, so only the order of the commands is checked.
  EXPECT_EQ(captions(menus[0]->menu()), (QStringList{"新規(&N)", "開く(&O)...", "上書き保存(&S)...",
                                                     "名前を付けて保存(&N)...", "終了(&X)"}));
  EXPECT_EQ(captions(menus[1]->menu()),
            (QStringList{"数式を切り取り(&T) Ctrl+X", "数式をコピー(&C)", "結果をコピー(&R) Ctrl+C",
                         "貼り付け(&P) Ctrl+V"}));
  EXPECT_EQ(
      captions(menus[2]->menu()),
      (QStringList{"VLookupTableの設定(&V)...", "DataListの設定(&D)...", "定数の定義(&C)...",
                   "関数一覧を表示する(&F)...", "スクリプトで計算する(&S)...",
                   "Main のコメントを設定...", "Ａ のコメントを設定...", "Ｂ のコメントを設定...",
                   "Ｃ のコメントを設定...", "Ｄ のコメントを設定...", "Ｅ のコメントを設定...",
                   "Ｆ のコメントを設定...", "環境設定(&E)..."}));
  EXPECT_EQ(captions(menus[3]->menu()), (QStringList{"ヘルプ(&C)...", "バージョン情報(&V)..."}));
  // The popup menu's entries carry no shortcuts, unlike the same commands in the Edit menu.
  EXPECT_EQ(captions(&w->pupmMenu()),
            (QStringList{"数式を切り取り(&T)", "数式をコピー(&C)", "結果をコピー(&R)",
                         "貼り付け(&P)", "VLookupTabelの設定(&V)...", "DataListの設定(&D)...",
                         "定数の定義(&S)...", "関数一覧を表示する(&F)..."}));
}

TEST_F(MainWindowTest, ToolbarButtonsAreSquareWithHintsAndIcons) {
  // clang-format off
  const std::pair<const char*, const char*> buttons[] = {
      {"tlbtnNew", "新規作成"}, {"tlbtnOpen", "データ呼出"}, {"tlbtnSave", "データの上書き保存"},
      {"tlbtnReCalc", "再計算"}, {"tlbtnVLookup", "VLookupTableの設定"},
      {"tlbtnDataList", "DataList の設定"}, {"tlbtnConst", "定数の定義"}, {"tlbtnFx", "関数一覧表示"},
      {"tlBtnScript", "スクリプト画面表示（※[CTRL] + クリック で最大化起動）"},
      {"tlBtnSpeak", "計算結果数値の読み上げ"}, {"tlbtnHelp", "ヘルプ"}, {"tlbtnQuit", "終了"}};
  // clang-format on
  for (const auto& [name, hint] : buttons) {
    auto* b = w->findChild<QToolButton*>(name);
    // ASSERT returns from the whole test, so a missing button leaves the buttons after it
    // unchecked.
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->size(), QSize(32, 32)) << name;
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(hint)) << name;
    // A button with no icon gives a null pixmap.
    EXPECT_FALSE(b->icon().pixmap(24, 24).isNull()) << name;
    // Compares both left edges in window coordinates with the right edge of Main.
    EXPECT_GT(b->mapTo(w.get(), QPoint()).x(),
              field(kMain).mapTo(w.get(), QPoint(field(kMain).width(), 0)).x())
        << name;  // along the right edge
  }
  EXPECT_TRUE(w->findChild<QToolButton*>("tlbtnReCalc")->isEnabled());
  EXPECT_TRUE(w->findChild<QToolButton*>("tlBtnScript")->isEnabled());
}

TEST_F(MainWindowTest, EditingAFieldUpdatesTheFieldsThatReferToIt) {
  enter(kFieldB, "2");
  enter(kFieldA, "B+1");
  EXPECT_EQ(field(kFieldA).ValueString(), "3");
  enter(kFieldB, "5");
  EXPECT_EQ(field(kFieldA).ValueString(), "6");
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規(更新)");
  // The strip shows the formula just entered, B's "5".
  EXPECT_EQ(w->lblDispExp().text(), "5");
}

TEST_F(MainWindowTest, ReferenceChainLagsUntilRecalculate) {
  enter(kFieldA, "C+1");
  enter(kFieldC, "D+1");
  enter(kFieldD, "10");
  // In the pass after D's edit, A ran while C still held 1 (D+1 with D empty), so A = 1+1 = 2. The
  // next pass gives 11+1 = 12.
  EXPECT_EQ(field(kFieldA).ValueString(), "2");
  w->findChild<QToolButton*>("tlbtnReCalc")->click();
  EXPECT_EQ(field(kFieldA).ValueString(), "12");
}

TEST_F(MainWindowTest, ErrorShowsPositionAndHint) {
  enter(kFieldC, "3");
  enter(kFieldA, "C*2");
  enter(kFieldC, "2+*3");
  // Positions count characters from 1: '2', '+', '*'.
  EXPECT_EQ(field(kFieldC).ValueString(), "Error! ( 3 文字目 )");  // at the '*'
  EXPECT_EQ(field(kFieldC).field().Hint(), "3 文字目：演算子の指定に誤りがあります！");
  // A keeps C's last good value: 3*2 = 6.
  EXPECT_EQ(field(kFieldA).ValueString(), "6");
}

TEST_F(MainWindowTest, DelClearsAndRecalculatesWithoutModifying) {
  enter(kFieldB, "4");
  enter(kFieldA, "B*2");
  // Clearing the flag first lets the test see whether Del sets it again.
  w->network().setModified(false);
  focus(kFieldB);
  key(Qt::Key_Delete);
  EXPECT_EQ(field(kFieldB).ValueString(), "");
  // A still has a formula, so an empty B gives 0*2 = 0 rather than a blank.
  EXPECT_EQ(field(kFieldA).ValueString(), "0");  // B now counts as 0
  EXPECT_FALSE(w->network().Modified());
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規");
}

TEST_F(MainWindowTest, CurrentFieldIsHighlightedAndShownInTheStrip) {
  enter(kFieldE, "7*6");
  focus(kFieldF);
  // The current field takes the editing colour; the field it left goes back to white.
  EXPECT_EQ(field(kFieldF).Color(), QColor(204, 204, 255));
  EXPECT_EQ(field(kFieldE).Color(), QColor(Qt::white));
  focus(kFieldE);
  EXPECT_EQ(w->lblDispExp().text(), "7*6");
  // Typing shows the text being typed.
  QTest::keyClicks(&field(kFieldE), "1");
  // The first key opens the field's editor, which then has the focus, so the later keys go to the
  // focus widget.
  QTest::keyClicks(QApplication::focusWidget(), "23");
  EXPECT_EQ(w->lblDispExp().text(), "123");
  // While the editor is open the field has no popup menu; Escape puts the window's menu back.
  EXPECT_EQ(field(kFieldE).PopupMenu(), nullptr);  // the editor's own menu applies
  key(Qt::Key_Escape);
  EXPECT_EQ(field(kFieldE).PopupMenu(), &w->pupmMenu());
}

TEST_F(MainWindowTest, CtrlCCopiesTheResultTextAndCtrlVAsksBeforeReplacing) {
  enter(kFieldA, "1234.5");
  focus(kFieldA);
  key(Qt::Key_C, Qt::ControlModifier);
  // The result is copied as shown, with its group separator.
  EXPECT_EQ(QApplication::clipboard()->text(), "1,234.5");

  QApplication::clipboard()->setText("2,000");
  MessageAnswer answer;
  // The fixture answers the next message box with Cancel and fills answer with what the box
  // showed.
  answerNextMessage(QMessageBox::Cancel, &answer);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(answer.seen);
  EXPECT_EQ(answer.text, "現在の数式と置き換えてもよろしいですか？");
  EXPECT_EQ(answer.caption, "確認");
  // Cancel leaves the formula alone.
  EXPECT_EQ(field(kFieldA).Expression(), "1234.5");
  answerNextMessage(QMessageBox::Ok, &answer);
  key(Qt::Key_V, Qt::ControlModifier);
  // The pasted "2,000" becomes the formula "2000", without its separator.
  EXPECT_EQ(field(kFieldA).Expression(), "2000");

  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field(kFieldA).Expression(), "");
  // Cut puts the formula on the clipboard and empties the field.
  EXPECT_EQ(QApplication::clipboard()->text(), "2000");
}

TEST_F(MainWindowTest, CopyFormulaInTheEditorCopiesTheSelection) {
  focus(kFieldD);
  QTest::keyClicks(&field(kFieldD), "1");
  QTest::keyClicks(QApplication::focusWidget(), "23+456");
  key(Qt::Key_Home);
  // Three Shift+Right presses from Home select "123".
  for (int i = 0; i < 3; ++i) key(Qt::Key_Right, Qt::ShiftModifier);
  // Opens Edit and picks its C accelerator, 数式をコピー(&C).
  menuKey(Qt::Key_E, Qt::Key_C);  // Edit, Copy formula
  EXPECT_EQ(QApplication::clipboard()->text(), "123");
  // The menu came and went; the formula is still being edited.
  EXPECT_EQ(QApplication::focusWidget(), field(kFieldD).editor());
  EXPECT_EQ(field(kFieldD).editor()->text(), "123+456");
  key(Qt::Key_Escape);
}

TEST_F(MainWindowTest, CloseAsksWhenModified) {
  enter(kFieldA, "1");
  MessageAnswer answer;
  answerNextMessage(QMessageBox::Cancel, &answer);
  // close() is false when the window turned the close down.
  EXPECT_FALSE(w->close());
  EXPECT_EQ(answer.text, "保存されていませんが終了してもよろしいですか？");
  EXPECT_EQ(answer.caption, "終了確認");
  EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, NewClearsEverythingAfterConfirmation) {
  enter(kFieldA, "5");
  w->network().comments[kFieldA] = "x";
  // The labels are refreshed from the network's comments.
  w->showComments();
  EXPECT_EQ(w->commentLabel(kFieldA).text(), "x");
  MessageAnswer answer;
  answerNextMessage(QMessageBox::Ok, &answer);
  // Ok confirms clearing, which empties the fields, the comments and the caption's file name.
  QTest::mouseClick(w->findChild<QToolButton*>("tlbtnNew"), Qt::LeftButton);
  EXPECT_EQ(answer.text, "編集中のデータは保存されていませんがクリアしますか？");
  EXPECT_EQ(field(kFieldA).Expression(), "");
  EXPECT_EQ(w->commentLabel(kFieldA).text(), "");
  EXPECT_EQ(w->windowTitle(), "数式電卓 Vantrix - 新規");
}

TEST_F(MainWindowTest, ArrowsWalkTheFieldsInOrder) {
  focus(kMain);
  for (int tag :
       {int(kFieldA), int(kFieldB), int(kFieldC), int(kFieldD), int(kFieldE), int(kFieldF)}) {
    // Down walks from Main through A to F in tag order; Up then steps back one field.
    key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &field(tag));
  }
  key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), &field(kFieldE));
}

TEST_F(MainWindowTest, DoubleClickOnTheVersionOpensTheAboutBox) {
  bool opened = false;
  // The double click opens a modal box that blocks the test. This timer fires inside the box's own
  // event loop every 5 ms, checks the box and accepts it. Parenting it to w deletes it with the
  // window.
  auto* poll = new QTimer(w.get());
  QObject::connect(poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    opened = box->findChild<TVrsiGradG*>() != nullptr;
    box->accept();
  });
  poll->start(5);
  QTest::mouseDClick(w->findChild<QLabel*>("lblVantrix"), Qt::LeftButton);
  EXPECT_TRUE(opened);
}

TEST(CenteredMessage, BoxSitsInTheMiddleOfItsOwner) {
  // The owner's centre is (100+400, 50+225) = (500, 275); minus half the box size (100, 50), that
  // gives (400, 225).
  EXPECT_EQ(centredOn(QRect(100, 50, 800, 450), QSize(200, 100)), QPoint(400, 225));
}

}  // namespace
}  // namespace vx
