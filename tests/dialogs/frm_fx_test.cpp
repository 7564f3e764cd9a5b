// The function list dialog on its real widgets.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "app/dialogs/frm_fx.h"
#include "app/help/help_browser.h"
#include "app/help/help_pages.h"
#include "../controls/offscreen_app.h"

namespace vx::dialogs {
namespace {

// One TfrmFx per test; the helpers find tree items by their displayed text under the single root
// item, so every lookup depends on the exact wording of the tree.
class FrmFxTest : public ::testing::Test {
 protected:
  // Searches only the direct children of top-level item 0 and compares column 0 exactly, so case
  // and full-width characters must match; returns nullptr when no category matches.
  QTreeWidgetItem* category(const QString& name) {
    QTreeWidgetItem* root = dialog.trvFx->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
      if (root->child(i)->text(0) == name) return root->child(i);
    return nullptr;
  }
  // The `node &&` in the loop condition turns a missing category into nullptr instead of a
  // dereference. Matching is exact, which is why one function appears as "Min" in one category and
  // "MIN" in another.
  QTreeWidgetItem* function(const QString& categoryName, const QString& name) {
    QTreeWidgetItem* node = category(categoryName);
    for (int i = 0; node && i < node->childCount(); ++i)
      if (node->child(i)->text(0) == name) return node->child(i);
    return nullptr;
  }

  TfrmFx dialog;
};

TEST_F(FrmFxTest, OpensWithTheSevenCategoriesShownAndNothingChosen) {
  EXPECT_EQ(dialog.windowTitle(), "関数一覧");
  ASSERT_EQ(dialog.trvFx->topLevelItemCount(), 1);
  QTreeWidgetItem* root = dialog.trvFx->topLevelItem(0);
  EXPECT_EQ(root->text(0), "関数一覧");
  EXPECT_TRUE(root->isExpanded());
  ASSERT_EQ(root->childCount(), 7);
  // Counts are checked position by position in tree order, so reordering the categories breaks the
  // test even when the totals stay the same; the `<< i` names the failing category.
  const int counts[] = {44, 11, 10, 15, 5, 3, 88};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(root->child(i)->childCount(), counts[i]) << i;
  EXPECT_TRUE(dialog.memoHelp->toPlainText().isEmpty());
  EXPECT_TRUE(dialog.memoHelp->isReadOnly());
  // Nothing is chosen at start, so sample() returns an empty string rather than a stock text.
  EXPECT_EQ(dialog.sample(), "");
}

TEST_F(FrmFxTest, ChoosingAFunctionShowsItsDescriptionAndSample) {
  // Setting the current item is enough; no click is needed, so the description and sample follow
  // the tree's current-item change.
  dialog.trvFx->setCurrentItem(function("数学関数", "ABS"));
  EXPECT_EQ(dialog.memoHelp->toPlainText(),
            "　ABS は数値の絶対値を返します。\n\n書式：　ABS( 数値 )\n\n"
            "数値：　絶対値を得たい数値（数式）を指定します。");
  EXPECT_EQ(dialog.edtSample->text(), "ABS( 数値 )");
  // helpContext is the numeric help id of the chosen function; the help test below follows it to
  // functionUrl of the same number.
  EXPECT_EQ(dialog.helpContext(), 10035);
}

TEST_F(FrmFxTest, CategoriesAndRootLeaveTheDescriptionAlone) {
  dialog.trvFx->setCurrentItem(function("日付関数", "YEAR"));
  const QString shown = dialog.memoHelp->toPlainText();
  // Neither a category nor the root replaces or clears what YEAR wrote, and sample() keeps the
  // last function's sample.
  dialog.trvFx->setCurrentItem(category("財務関数"));
  dialog.trvFx->setCurrentItem(dialog.trvFx->topLevelItem(0));
  EXPECT_EQ(dialog.memoHelp->toPlainText(), shown);
  EXPECT_EQ(dialog.sample(), "YEAR");
}

TEST_F(FrmFxTest, TheSameFunctionUnderTwoCategoriesShowsOneEntry) {
  // The two tree items differ in case, "Min" and "MIN", yet they must show the same description,
  // so both lead to a single entry.
  dialog.trvFx->setCurrentItem(function("すべての関数", "Min"));
  const QString fromAll = dialog.memoHelp->toPlainText();
  dialog.trvFx->setCurrentItem(function("数学関数", "MIN"));
  EXPECT_EQ(dialog.memoHelp->toPlainText(), fromAll);
  EXPECT_EQ(dialog.sample(), "MIN( 数値1, 数値2 )");
}

TEST_F(FrmFxTest, EveryFunctionInTheTreeHasADescription) {
  QTreeWidgetItem* all = category("すべての関数");
  for (int i = 0; i < all->childCount(); ++i)
    EXPECT_TRUE(dialog.showFunction(all->child(i)->text(0)));
  EXPECT_FALSE(dialog.showFunction("NoSuchFunction"));
}

TEST_F(FrmFxTest, TheEditedSampleIsWhatOkHandsBack) {
  dialog.trvFx->setCurrentItem(function("数学関数", "ROUND"));
  dialog.edtSample->setText("ROUND( A, 2 )");
  // The dialog must be shown before key clicks reach the edit; Return then accepts the dialog, and
  // sample() hands back the edited text, not the stock one.
  dialog.show();
  QTest::keyClick(dialog.edtSample, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.sample(), "ROUND( A, 2 )");
}

TEST_F(FrmFxTest, HelpOpensTheFunctionPageOrTheDialogTopic) {
  QSignalSpy topic(&dialog, &TfrmFx::topicHelpRequested);
  QSignalSpy function(&dialog, &TfrmFx::functionHelpRequested);
  // With no function chosen, Help emits the dialog's own topic rather than a function id.
  QTest::mouseClick(dialog.btbtnHelp, Qt::LeftButton);
  ASSERT_EQ(topic.count(), 1);
  EXPECT_EQ(topic.at(0).at(0).toString(), "Vantrix_frmFx");
  // `this->` is required because the local QSignalSpy named function hides the fixture method.
  dialog.trvFx->setCurrentItem(this->function("論理関数他", "VLookup"));
  QTest::mouseClick(dialog.btbtnHelp, Qt::LeftButton);
  ASSERT_EQ(function.count(), 1);
  EXPECT_EQ(function.at(0).at(0).toInt(), dialog.helpContext());
  EXPECT_EQ(dialog.helpContext(), 10094);
  // The browser returned by HelpBrowser::open() must end up on the function page for the same id
  // that the signal carried.
  EXPECT_EQ(help::HelpBrowser::open()->currentPage(), help::functionUrl(10094));
}

}  // namespace
}  // namespace vx::dialogs
