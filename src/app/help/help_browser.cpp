// Help browser window.
#include "app/help/help_browser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "app/help/help_pages.h"

namespace vx::help {
namespace {

// The single browser of the run. QPointer turns null once the window deletes itself on close
// (WA_DeleteOnClose), so open() then makes a new one.
QPointer<HelpBrowser> theBrowser;

// Shown in place of any page that pageHtml cannot find, with a link back to the contents topic.
const QString kMissingPage = QStringLiteral(
    "<html><body><h1>ヘルプが見つかりません</h1><p>このトピックのヘルプはありません。</p>"
    "<p><a href=\"topic:Vantrix_Contents\">目次</a></p></body></html>");

}  // namespace

// Only HTML resources go through pageHtml; images and other types keep QTextBrowser's own loading.
// An empty page becomes kMissingPage, so a link to an unknown topic still shows a page.
QVariant HelpView::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::HtmlResource) return QTextBrowser::loadResource(type, name);
  const QString html = pageHtml(name);
  return html.isEmpty() ? kMissingPage : html;
}

// A top-level window with no parent. Back and Forward start disabled and then follow the view's
// history signals.
HelpBrowser::HelpBrowser() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Vantrix ヘルプ"));
  view = new HelpView(this);
  // Links are followed inside this view through setSource, so topic: and function: URLs come back
  // to HelpView::loadResource.
  view->setOpenExternalLinks(false);
  btnBack = new QToolButton(this);
  btnBack->setText(QStringLiteral("戻る"));
  btnForward = new QToolButton(this);
  btnForward->setText(QStringLiteral("進む"));
  btnContents = new QToolButton(this);
  btnContents->setText(QStringLiteral("目次"));
  btnBack->setEnabled(false);
  btnForward->setEnabled(false);

  auto* bar = new QHBoxLayout;
  bar->addWidget(btnContents);
  bar->addWidget(btnBack);
  bar->addWidget(btnForward);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(view, 1);
  resize(640, 520);

  connect(btnBack, &QToolButton::clicked, view, &QTextBrowser::backward);
  connect(btnForward, &QToolButton::clicked, view, &QTextBrowser::forward);
  connect(btnContents, &QToolButton::clicked, this, [this] { showContents(); });
  // Tied to the view's history, the buttons are enabled just while there is a page to go back or
  // forward to.
  connect(view, &QTextBrowser::backwardAvailable, btnBack, &QToolButton::setEnabled);
  connect(view, &QTextBrowser::forwardAvailable, btnForward, &QToolButton::setEnabled);
}

HelpBrowser* HelpBrowser::open() {
  if (!theBrowser) theBrowser = new HelpBrowser;
  // A modal dialog blocks every window but those that belong to it: help
  // asked for from the dialog becomes its transient window, so that its
  // links and buttons take clicks while the dialog is up.
  if (const QWidget* modal = QApplication::activeModalWidget()) {
    // winId() creates the native window; without it windowHandle() would still be null.
    theBrowser->winId();
    theBrowser->windowHandle()->setTransientParent(modal->windowHandle());
  }
  theBrowser->show();
  theBrowser->raise();
  theBrowser->activateWindow();
  return theBrowser;
}

void HelpBrowser::quit() {
  if (theBrowser) theBrowser->close();
}

// setSource loads through HelpView::loadResource. pageHtml is asked again for the result, so a
// missing page both shows kMissingPage and returns false.
bool HelpBrowser::showPage(const QUrl& url) {
  view->setSource(url, QTextDocument::HtmlResource);
  show();
  raise();
  return !pageHtml(url).isEmpty();
}

bool HelpBrowser::showTopic(const QString& name) { return showPage(topicUrl(name)); }

// Contexts that topicForContext does not know fall back to the topic named by the number itself:
// context 5 opens "topic:5". Only 10027 and 10028 have named topics.
bool HelpBrowser::showContext(int helpContext) {
  const QString topic = topicForContext(helpContext);
  return showPage(topic.isEmpty() ? topicUrl(QString::number(helpContext)) : topicUrl(topic));
}

bool HelpBrowser::showFunction(int helpContext) { return showPage(functionUrl(helpContext)); }

bool HelpBrowser::showContents() { return showTopic(QString::fromLatin1(kContentsTopic)); }

QUrl HelpBrowser::currentPage() const { return view->source(); }

}  // namespace vx::help
