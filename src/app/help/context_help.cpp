// F1 context help.
#include "app/help/context_help.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "app/help/help_browser.h"

namespace vx::help {
namespace {

// The context is kept as a dynamic property on the widget. A widget without it reads as 0, which
// means no help.
constexpr char kContextProperty[] = "vantrixHelpContext";

// One filter serves every control that has a help context.
class F1Filter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Any event other than an F1 key press goes on to the control untouched.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return false;
    const int context = helpContext(qobject_cast<QWidget*>(watched));
    // Returning true consumes F1 only when the control has a non-zero context; otherwise F1 passes
    // through.
    if (context == 0) return false;
    HelpBrowser::open()->showContext(context);
    return true;
  }
};

F1Filter* filter() {
  // The one filter is created on first use and never deleted, so every control can share it for
  // the life of the program.
  static F1Filter* instance = new F1Filter;
  return instance;
}

}  // namespace

void setHelpContext(QWidget* widget, int helpContext) {
  widget->setProperty(kContextProperty, helpContext);
  if (helpContext != 0)
    widget->installEventFilter(filter());
  else
    widget->removeEventFilter(filter());
}

int helpContext(const QWidget* widget) {
  return widget ? widget->property(kContextProperty).toInt() : 0;
}

}  // namespace vx::help
