// The help browser: every topic the program opens, the function pages made
// from the description table, links between pages, history and F1.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "../controls/offscreen_app.h"
#include "app/help/context_help.h"
#include "app/help/function_descriptions.h"
#include "app/help/help_browser.h"
#include "app/help/help_pages.h"

namespace vx::help {
namespace {

// Each test starts with no help browser. TearDown closes the browser and then delivers pending
// DeferredDelete events, so anything quit() left for deferred deletion is destroyed before the
// next test calls open().
class HelpBrowserTest : public ::testing::Test {
 protected:
  void TearDown() override {
    HelpBrowser::quit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Reads the title that the page shown in the view gave its document, so a topic can be checked
  // by the heading it loads rather than by its URL.
  static QString title(HelpBrowser* browser) {
    return browser->view->document()->metaInformation(QTextDocument::DocumentTitle);
  }
};

TEST_F(HelpBrowserTest, EveryTopicTheProgramOpensHasAPage) {
  // clang-format off
  const std::pair<const char*, const char*> topics[] = {
      {"Vantrix_frmVantrix", "メイン画面"},          {"Vantrix_frmEnv", "環境設定"},
      {"Vantrix_frmVLookupTable", "VLookupTable の設定"}, {"Vantrix_frmDataList", "DataList の設定"},
      {"Vantrix_frmDef", "定数の定義"},               {"Vantrix_frmFx", "関数一覧"},
      {"Vantrix_Contents", "Vantrix ヘルプ"},         {"Vantrix_ScriptRSA", "スクリプトの RSA 暗号"},
  };
  // clang-format on
  HelpBrowser* browser = HelpBrowser::open();
  // A topic passes only if showTopic returns true and the page it loads carries the expected
  // title. The streamed topic name identifies which entry failed.
  for (const auto& [topic, expectedTitle] : topics) {
    EXPECT_TRUE(browser->showTopic(topic)) << topic;
    EXPECT_EQ(title(browser), expectedTitle) << topic;
  }
  EXPECT_TRUE(browser->isVisible());
}

TEST_F(HelpBrowserTest, UnknownTopicsShowThatThereIsNoPage) {
  HelpBrowser* browser = HelpBrowser::open();
  // The inputs are an unknown name, a name with a parent-directory path, a name with a folder
  // prefix and the empty name. For each one showTopic returns false and the view shows the
  // not-found text.
  for (const char* topic : {"NoSuchTopic", "../help.qrc", "topics/Vantrix_frmFx", ""}) {
    EXPECT_FALSE(browser->showTopic(topic)) << topic;
    EXPECT_TRUE(browser->view->toPlainText().contains("ヘルプが見つかりません")) << topic;
  }
  // Neither number has a page here, so showFunction and showContext both return false.
  EXPECT_FALSE(browser->showFunction(10009));
  EXPECT_FALSE(browser->showContext(4711));
}

TEST_F(HelpBrowserTest, EachFunctionHasAPageMadeFromItsDescription) {
  // The key is a byte view, so it is converted from UTF-8 with an explicit length before it is
  // searched for in the generated HTML of that function's page.
  for (const FunctionDescription& entry : functionDescriptions()) {
    const QString html = pageHtml(functionUrl(entry.helpContext));
    EXPECT_TRUE(html.contains(QString::fromUtf8(entry.key.data(), entry.key.size())))
        << entry.helpContext;
  }
  HelpBrowser* browser = HelpBrowser::open();
  // The texts checked below show that 10035 is the ABS entry. Its page carries the description,
  // the syntax line and the argument line from the table.
  EXPECT_TRUE(browser->showFunction(10035));
  const QString text = browser->view->toPlainText();
  EXPECT_TRUE(text.contains("ABS は数値の絶対値を返します。"));
  EXPECT_TRUE(text.contains("書式：　ABS( 数値 )"));
  EXPECT_TRUE(text.contains("数値：　絶対値を得たい数値（数式）を指定します。"));
}

TEST_F(HelpBrowserTest, EveryLinkOnEveryPageLeadsToAPage) {
  QList<QUrl> pages = {topicUrl(kContentsTopic), functionContentsUrl()};
  QSet<QString> seen;
  const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  // Breadth-first walk from the contents topic and the function list. seen is keyed on the URL
  // text, so pages that link back to each other are fetched once and the loop ends.
  while (!pages.isEmpty()) {
    const QUrl url = pages.takeFirst();
    if (seen.contains(url.toString())) continue;
    seen.insert(url.toString());
    const QString html = pageHtml(url);
    // ASSERT stops the walk at the first link whose page produces no HTML, naming that URL.
    ASSERT_FALSE(html.isEmpty()) << url.toString().toStdString();
    for (const auto& match : href.globalMatch(html)) pages << QUrl(match.captured(1));
  }
  // Every function's own page is among them, not just as many pages.
  for (const FunctionDescription& d : functionDescriptions())
    EXPECT_TRUE(seen.contains(functionUrl(d.helpContext).toString())) << d.key;
  // This is only a lower bound on the number of distinct pages reached, not an exact count.
  EXPECT_GE(seen.size(), 88 + 9)
      << "every function page and every topic is reachable from the contents";
}

TEST_F(HelpBrowserTest, BackAndForwardRetraceThePagesShown) {
  HelpBrowser* browser = HelpBrowser::open();
  browser->showTopic("Vantrix_frmVantrix");
  browser->showFunction(10094);
  // After a topic and then a function page have been shown, Back is enabled. Back returns to the
  // topic, Forward returns to the function page, and Contents adds the contents topic.
  EXPECT_TRUE(browser->btnBack->isEnabled());
  QTest::mouseClick(browser->btnBack, Qt::LeftButton);
  EXPECT_EQ(browser->currentPage(), topicUrl("Vantrix_frmVantrix"));
  QTest::mouseClick(browser->btnForward, Qt::LeftButton);
  EXPECT_EQ(browser->currentPage(), functionUrl(10094));
  QTest::mouseClick(browser->btnContents, Qt::LeftButton);
  EXPECT_EQ(browser->currentPage(), topicUrl(kContentsTopic));
}

TEST_F(HelpBrowserTest, OneBrowserForTheRun) {
  HelpBrowser* first = HelpBrowser::open();
  // While the first browser lives, open() hands back the same instance.
  EXPECT_EQ(HelpBrowser::open(), first);
}

TEST_F(HelpBrowserTest, F1OnAControlOpensItsContextHelp) {
  QLineEdit mainField, plain;
  setHelpContext(&mainField, 10027);
  EXPECT_EQ(helpContext(&mainField), 10027);
  // F1 on a field with no help context opens nothing. F1 on mainField then opens the topic mapped
  // to context 10027.
  QTest::keyClick(&plain, Qt::Key_F1);
  QTest::keyClick(&mainField, Qt::Key_F1);
  HelpBrowser* browser = HelpBrowser::open();
  EXPECT_EQ(browser->currentPage(), topicUrl("Vantrix_nvlexAns"));

  QLineEdit fieldC;
  setHelpContext(&fieldC, 10028);
  // The second F1 comes from another field and moves the browser that is already open to the topic
  // for 10028.
  QTest::keyClick(&fieldC, Qt::Key_F1);
  EXPECT_EQ(browser->currentPage(), topicUrl("Vantrix_nvlexA"));
}

TEST_F(HelpBrowserTest, F1WithoutAContextOpensNothing) {
  QLineEdit plain;
  QTest::keyClick(&plain, Qt::Key_F1);
  setHelpContext(&plain, 10027);
  // Setting the context to 0 clears the earlier 10027, so neither F1 press shows a page. The
  // browser that open() then creates has an empty current page.
  setHelpContext(&plain, 0);
  QTest::keyClick(&plain, Qt::Key_F1);
  EXPECT_EQ(HelpBrowser::open()->currentPage(), QUrl()) << "a fresh browser: nothing was shown";
}

}  // namespace
}  // namespace vx::help
