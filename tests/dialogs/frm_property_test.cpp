// The list setting dialog on its real widgets: buttons, popup commands,
// and the lists it hands back to the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/dialogs/frm_property.h"
#include "app/dialogs/whole_text_line_edit.h"
#include "app/help/help_browser.h"
#include "app/help/help_pages.h"
#include "../controls/offscreen_app.h"

namespace vx::dialogs {
namespace {

// Six reference lines, one per field A to F; the Constants tests expect editList to hide such
// lines from the list shown and to pass them back in front of the user's lines.
const QStringList kMainReferences = {"A := TNValEditEx( nvlexA );", "B := TNValEditEx( nvlexB );",
                                     "C := TNValEditEx( nvlexC );", "D := TNValEditEx( nvlexD );",
                                     "E := TNValEditEx( nvlexE );", "F := TNValEditEx( nvlexF );"};

// One TfrmProperty per test; the helpers drive it through its own widgets as a user would.
class FrmPropertyTest : public ::testing::Test {
 protected:
  // Lines are set before show() because showing selects the first line into the text box, as the
  // first test checks.
  void open(const QStringList& lines) {
    dialog.setLines(lines);
    dialog.show();
  }
  void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Clicks the centre of the row's rectangle inside the viewport, so the selection goes through
  // the list's own mouse handling; the row must be visible, which holds for these short lists.
  void clickLine(int row) {
    QListWidget* list = dialog.lstbxList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  // The system clipboard is shared by every test in the process, so each test that pastes sets it
  // first.
  void setClipboard(const QString& text) { QApplication::clipboard()->setText(text); }
  // Opens the list's popup menu as a right click does and closes it again,
  // leaving its commands enabled as the user saw them.
  void openPopup() {
    QWidget* viewport = dialog.lstbxList->viewport();
    const QPoint at = viewport->rect().center();
    // The event carries the local point in viewport coordinates for the list and the global point
    // that places the menu on screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on and its
    // checks then fail on their own.
    ASSERT_TRUE(dialog.pupmProp->isVisible()) << "the popup did not open";
    dialog.pupmProp->hide();
  }

  TfrmProperty dialog;
};

TEST_F(FrmPropertyTest, ShowingSelectsTheFirstLineIntoTheTextBox) {
  open({"0,0", "100,5"});
  EXPECT_EQ(dialog.windowTitle(), "データの設定");
  EXPECT_EQ(dialog.lstbxList->currentRow(), 0);
  EXPECT_EQ(dialog.edtEdit->text(), "0,0");
  clickLine(1);
  EXPECT_EQ(dialog.edtEdit->text(), "100,5");
}

TEST_F(FrmPropertyTest, AddReplaceDeleteAndClear) {
  open({"a", "b", "c"});
  dialog.edtEdit->clear();
  // Add appends whatever the text box holds, even nothing, and selects the new last row, here 3.
  click(dialog.btnAdd);
  EXPECT_EQ(dialog.lines(), (QStringList{"a", "b", "c", ""}))
      << "an empty text box adds an empty line";
  EXPECT_EQ(dialog.lstbxList->currentRow(), 3);

  clickLine(1);
  dialog.edtEdit->setText("B");
  click(dialog.btnReplace);
  EXPECT_EQ(dialog.lines(), (QStringList{"a", "B", "c", ""}));

  // Delete removes the current row, "B" at 1, and the selection stays at index 1, now "c".
  click(dialog.btnDelete);
  EXPECT_EQ(dialog.lines(), (QStringList{"a", "c", ""}));
  EXPECT_EQ(dialog.lstbxList->currentRow(), 1) << "the line now at the same place";
  clickLine(2);
  // The popup command behaves as the button; removing row 2, the last, moves the selection back to
  // the new last row 1.
  dialog.pmDelete->trigger();
  EXPECT_EQ(dialog.lstbxList->currentRow(), 1) << "the last line when none follows";

  click(dialog.btnAllClear);
  EXPECT_TRUE(dialog.lines().isEmpty());
  EXPECT_TRUE(dialog.edtEdit->text().isEmpty());
}

TEST_F(FrmPropertyTest, UpAndDownSwapWithTheNeighbourButNotPastTheEnds) {
  open({"1", "2", "3"});
  // open() selected row 0, so Up does nothing at the top; Down swaps rows 0 and 1 and the
  // selection follows the moved line.
  click(dialog.spbtnUp);
  EXPECT_EQ(dialog.lines(), (QStringList{"1", "2", "3"}));
  click(dialog.spbtnDown);
  EXPECT_EQ(dialog.lines(), (QStringList{"2", "1", "3"}));
  EXPECT_EQ(dialog.lstbxList->currentRow(), 1);
  click(dialog.spbtnDown);
  // The first Down moves "1" to the bottom; this second one is ignored there.
  click(dialog.spbtnDown);
  EXPECT_EQ(dialog.lines(), (QStringList{"2", "3", "1"}));
  click(dialog.spbtnUp);
  EXPECT_EQ(dialog.lines(), (QStringList{"2", "1", "3"}));
}

TEST_F(FrmPropertyTest, CopyAllEndsEveryLineWithCrLf) {
  open({"x", "y"});
  // CR LF follows every line including the last: {"x", "y"} gives "x\r\ny\r\n".
  dialog.pmCopyAll->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "x\r\ny\r\n");
}

TEST_F(FrmPropertyTest, PasteOverAsksFirstAndCancelKeepsTheList) {
  QStringList asked;
  bool answer = false;
  // The lambda replaces the modal question; it captures answer by reference so the test can flip
  // it between triggers, and it records the caption first, then the text.
  dialog.setConfirm([&](const QString& text, const QString& caption) {
    asked << caption << text;
    return answer;
  });
  open({"old"});
  // Mixed CR LF and LF endings with a trailing newline must yield exactly three lines, so both
  // endings split and the final one adds no empty line.
  setClipboard("p\r\nq\nr\n");
  dialog.pmPasteOver->trigger();
  EXPECT_EQ(dialog.lines(), QStringList{"old"});
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0], "確認");
  EXPECT_EQ(asked[1],
            "現在のデータと置き換えてもよろしいですか？          "
            "\n\n（置き換えた場合、元に戻すことはできません）");
  answer = true;
  dialog.pmPasteOver->trigger();
  EXPECT_EQ(dialog.lines(), (QStringList{"p", "q", "r"}));
  EXPECT_EQ(dialog.lstbxList->currentRow(), 0);
}

TEST_F(FrmPropertyTest, PasteAtEndKeepsTheSelection) {
  open({"1", "2"});
  // No trailing newline here; "3\r\n4" still gives two lines, appended after "2" while row 0 stays
  // selected.
  setClipboard("3\r\n4");
  dialog.pmPasteAtEnd->trigger();
  EXPECT_EQ(dialog.lines(), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(dialog.lstbxList->currentRow(), 0);
}

TEST_F(FrmPropertyTest, PasteAtSelectionInsertsBeforeTheSelectedLine) {
  open({"1", "2", "3"});
  clickLine(1);
  // The block goes in before row 1, so "2" follows it, and the selection moves to the first
  // inserted line.
  setClipboard("a\r\nb\r\nc");
  dialog.pmInsertAtSelection->trigger();
  EXPECT_EQ(dialog.lines(), (QStringList{"1", "a", "b", "c", "2", "3"}));
  EXPECT_EQ(dialog.lstbxList->currentRow(), 1) << "the first inserted line";

  click(dialog.btnAllClear);
  // The clipboard still holds "a\r\nb\r\nc"; triggering the action directly does not go through
  // the popup's enabling.
  dialog.pmInsertAtSelection->trigger();
  EXPECT_EQ(dialog.lines(), (QStringList{"a", "b", "c"})) << "into an empty list";
}

// Expected rules: paste-over needs a non-empty clipboard; paste-at-end also needs a non-empty
// list; insert-at-selection also needs a selected row. For example {"1"}, -1, "t" enables the
// first two only.
TEST_F(FrmPropertyTest, PopupEnablesThePastesByClipboardAndList) {
  struct Case {
    QStringList lines;
    int selected;
    QString clipboard;
    bool over, atEnd, atSelection;
  };
  // clang-format off
  const Case cases[] = {
      {{}, -1, "", false, false, false},
      {{}, -1, "t", true, false, false},
      {{"1"}, -1, "t", true, true, false},
      {{"1"}, 0, "t", true, true, true},
      {{"1"}, 0, "", false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    open(c.lines);
    // Row -1 clears the selection that open() made on row 0.
    dialog.lstbxList->setCurrentRow(c.selected);
    setClipboard(c.clipboard);
    openPopup();
    EXPECT_EQ(dialog.pmPasteOver->isEnabled(), c.over) << c.lines.size() << c.selected;
    EXPECT_EQ(dialog.pmPasteAtEnd->isEnabled(), c.atEnd) << c.lines.size() << c.selected;
    EXPECT_EQ(dialog.pmInsertAtSelection->isEnabled(), c.atSelection)
        << c.lines.size() << c.selected;
  }
}

TEST_F(FrmPropertyTest, HelpTopicFollowsTheCaption) {
  QSignalSpy help(&dialog, &TfrmProperty::topicHelpRequested);
  // The caption is written straight into lblCaption, and the help topic must follow that text, so
  // setting the label alone switches the topic.
  const std::pair<ListKind, QString> cases[] = {{ListKind::LookupTable, "Vantrix_frmVLookupTable"},
                                                {ListKind::DataList, "Vantrix_frmDataList"},
                                                {ListKind::Constants, "Vantrix_frmDef"}};
  for (const auto& [kind, topic] : cases) {
    dialog.lblCaption->setText(TfrmProperty::captionFor("B", kind));
    click(dialog.btnHelp);
    // takeFirst removes the recorded emission, so each pass inspects only its own click.
    EXPECT_EQ(help.takeFirst().at(0).toString(), topic);
    EXPECT_EQ(help::HelpBrowser::open()->currentPage(), help::topicUrl(topic));
  }
}

TEST(FrmPropertyCaption, NamesFieldAndList) {
  // Captions take the form "<< field : list name >>", with the list name chosen by kind.
  EXPECT_EQ(TfrmProperty::captionFor("Main", ListKind::LookupTable),
            "<< Main : VLookup Table Data >>");
  EXPECT_EQ(TfrmProperty::captionFor("A", ListKind::DataList), "<< A : DataList >>");
  EXPECT_EQ(TfrmProperty::captionFor("F", ListKind::Constants), "<< F : ユーザー定義識別子 >>");
}

// Runs editList with the dialog answered by `answer` once it is showing.
std::optional<QStringList> runEditList(const QString& field, ListKind kind,
                                       const QStringList& lines, bool& modified,
                                       const std::function<void(TfrmProperty&)>& answer,
                                       QStringList* shown = nullptr) {
  // editList runs the dialog modally and returns only once it closes, so the answer is queued: the
  // zero timer fires inside the modal loop, finds the dialog as the active modal widget and closes
  // it through answer. Capturing by reference holds because the lambda runs before runEditList
  // returns.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmProperty*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // shown records what the list held when the dialog appeared, after editList hid the reference
    // lines.
    if (shown) *shown = dialog->lines();
    answer(*dialog);
  });
  return TfrmProperty::editList(nullptr, field, kind, lines, modified);
}

TEST_F(FrmPropertyTest, ConstantsHideTheReferenceLinesAndKeepThemOnOk) {
  const QStringList definitions = kMainReferences + QStringList{"TAX := 0.08;"};
  bool modified = false;
  QStringList shown;
  auto result = runEditList(
      "Main", ListKind::Constants, definitions, modified, [](TfrmProperty& d) { d.accept(); },
      &shown);
  // For field "Main" all six reference lines are hidden; OK returns them followed by the user
  // line, and modified stays false.
  EXPECT_EQ(shown, QStringList{"TAX := 0.08;"});
  ASSERT_TRUE(result.has_value()) << "OK hands the list back so that all fields are recalculated";
  EXPECT_EQ(*result, definitions);
  EXPECT_FALSE(modified) << "unchanged lines";

  // The first five reference lines, A to E; with field B only "X := 1;" is shown, and the added
  // line is placed after it with the references kept in front.
  const QStringList fieldB = kMainReferences.mid(0, 5);
  result = runEditList(
      "B", ListKind::Constants, fieldB + QStringList{"X := 1;"}, modified,
      [](TfrmProperty& d) {
        d.edtEdit->setText("Y := 2;");
        QTest::mouseClick(d.btnAdd, Qt::LeftButton);
        d.accept();
      },
      &shown);
  EXPECT_EQ(shown, QStringList{"X := 1;"}) << "five reference lines for A to F";
  EXPECT_EQ(*result, fieldB + QStringList({"X := 1;", "Y := 2;"}));
  EXPECT_TRUE(modified);
}

TEST_F(FrmPropertyTest, CancelHandsNothingBack) {
  bool modified = false;
  const auto result =
      runEditList("A", ListKind::DataList, {"1", "2"}, modified, [](TfrmProperty& d) {
        // The cleared list is thrown away on reject: there is no value and modified stays false.
        QTest::mouseClick(d.btnAllClear, Qt::LeftButton);
        d.reject();
      });
  EXPECT_FALSE(result.has_value());
  EXPECT_FALSE(modified);
}

}  // namespace
}  // namespace vx::dialogs
