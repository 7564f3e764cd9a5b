// The in-program help browser: one window for the run, showing the help
// pages by topic name or help context number, with back, forward and the
// contents.
#pragma once

#include <QTextBrowser>
#include <QWidget>

class QToolButton;

namespace vx::help {

// A text browser that finds the help pages by their URLs.
class HelpView : public QTextBrowser {
  Q_OBJECT

 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override;
};

class HelpBrowser : public QWidget {
  Q_OBJECT

 public:
  // The browser of this run, made on first use and shown.
  static HelpBrowser* open();
  // Closes the browser (the main window does so when it is destroyed).
  static void quit();

  // Each shows its page and brings the window up; false, with a page saying
  // so, when there is no such page.
  bool showTopic(const QString& name);
  bool showContext(int helpContext);   // the program's controls
  bool showFunction(int helpContext);  // the built-in functions
  bool showContents();

  QUrl currentPage() const;
  HelpView* view;
  QToolButton* btnBack;
  QToolButton* btnForward;
  QToolButton* btnContents;

 private:
  HelpBrowser();
  bool showPage(const QUrl& url);
};

}  // namespace vx::help
