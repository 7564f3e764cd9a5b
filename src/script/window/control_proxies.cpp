/*
 * Gives scripts a small set of control classes over the script window's widgets. Each script
 * object is a WidgetProxy holding a guarded pointer, and every property or method reaches its
 * widget through widgetOf, which raises a script exception when the object is not a WidgetProxy or
 * its widget is gone. Text crosses between the script's CP932 and Qt's UTF-16 at each getter and
 * setter. Most properties read and write Qt properties by name, so a name a widget lacks gives an
 * invalid value rather than an error.
 */
#include "script/window/control_proxies.h"

#include <QApplication>
#include <QVariant>

#include "script/window/output_pane.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

constexpr const char kWidgetGoneMessage[] = "The control no longer exists";

// Runs on every property and method call; both failure cases end in the same kWidgetGoneMessage
// exception.
QWidget& widgetOf(pascal::Call& call) {
  auto* proxy = dynamic_cast<WidgetProxy*>(call.self());
  if (!proxy) throw pascal::ScriptException(kWidgetGoneMessage);
  return proxy->widget();
}

QString fromScript(const std::string& cp932) { return QString::fromStdString(sjis::toUtf8(cp932)); }
std::string toScript(const QString& s) { return sjis::fromUtf8(s.toStdString()); }

// A String property over a Qt property of the widget.
void textProperty(pascal::ClassBuilder& cls, const char* name, const char* qtName) {
  // The getter and setter each look the widget up again, so a widget destroyed between calls still
  // fails cleanly.
  cls.property(
      name, "String", false,
      [qtName](pascal::Call& c) {
        c.returnString(toScript(widgetOf(c).property(qtName).toString()));
      },
      [qtName](pascal::Call& c) { widgetOf(c).setProperty(qtName, fromScript(c.string(0))); });
}

void boolProperty(pascal::ClassBuilder& cls, const char* name, const char* qtName) {
  cls.property(
      name, "Boolean", false,
      [qtName](pascal::Call& c) { c.returnOrdinal(widgetOf(c).property(qtName).toBool()); },
      [qtName](pascal::Call& c) { widgetOf(c).setProperty(qtName, c.boolean(0)); });
}

// Left, Top, Width, Height over the widget's geometry.
void geometryProperties(pascal::ClassBuilder& cls) {
  // Each setter rereads the other coordinate and changes only its own; setting Left to 10 on a
  // widget at (4, 7) moves it to (10, 7).
  cls.property(
         "Left", "Integer", false, [](pascal::Call& c) { c.returnOrdinal(widgetOf(c).x()); },
         [](pascal::Call& c) { widgetOf(c).move(int(c.ordinal(0)), widgetOf(c).y()); })
      .property(
          "Top", "Integer", false, [](pascal::Call& c) { c.returnOrdinal(widgetOf(c).y()); },
          [](pascal::Call& c) { widgetOf(c).move(widgetOf(c).x(), int(c.ordinal(0))); })
      .property(
          "Width", "Integer", false, [](pascal::Call& c) { c.returnOrdinal(widgetOf(c).width()); },
          [](pascal::Call& c) { widgetOf(c).resize(int(c.ordinal(0)), widgetOf(c).height()); })
      .property(
          "Height", "Integer", false,
          [](pascal::Call& c) { c.returnOrdinal(widgetOf(c).height()); },
          [](pascal::Call& c) { widgetOf(c).resize(widgetOf(c).width(), int(c.ordinal(0))); });
}

}  // namespace

QWidget& WidgetProxy::widget() const {
  if (!widget_) throw pascal::ScriptException(kWidgetGoneMessage);
  return *widget_;
}

void registerWindowControls(pascal::Engine& engine) {
  // Each class is added after the one it names as parent.
  engine.addType("TNotifyEvent", "procedure(Sender: TObject) of object");
  engine.addClass("TComponent", "TPersistent");
  engine.addClass("TApplication", "TComponent")
      .method("procedure ProcessMessages;", [](pascal::Call&) { QApplication::processEvents(); });
  pascal::ClassBuilder& control = engine.addClass("TControl", "TComponent");
  geometryProperties(control);
  boolProperty(control, "Visible", "visible");
  boolProperty(control, "Enabled", "enabled");
  engine.addClass("TWinControl", "TControl").method("procedure SetFocus;", [](pascal::Call& c) {
    widgetOf(c).setFocus();
  });
  textProperty(engine.addClass("TForm", "TWinControl"), "Caption", "windowTitle");
  textProperty(engine.addClass("TEdit", "TWinControl"), "Text", "text");
  // The output pane holds lines not shown yet; the Memo page's memo is plain.
  engine.addClass("TMemo", "TWinControl")
      .property(
          "Text", "String", false,
          [](pascal::Call& c) {
            // For the output pane, Text is its held lines joined by CRLF; for any other memo, Text
            // is its plainText property.
            QWidget& w = widgetOf(c);
            auto* pane = qobject_cast<OutputPane*>(&w);
            c.returnString(toScript(pane ? pane->lines().join(QStringLiteral("\r\n"))
                                         : w.property("plainText").toString()));
          },
          [](pascal::Call& c) {
            QWidget& w = widgetOf(c);
            // Setting Text on the pane clears it and adds the whole string through a single
            // addLine call; line breaks inside the string are not split here.
            if (auto* pane = qobject_cast<OutputPane*>(&w)) {
              pane->clearLines();
              pane->addLine(c.string(0));
            } else {
              w.setProperty("plainText", fromScript(c.string(0)));
            }
          })
      .method("procedure Clear;", [](pascal::Call& c) {
        QWidget& w = widgetOf(c);
        if (auto* pane = qobject_cast<OutputPane*>(&w))
          pane->clearLines();
        else
          w.setProperty("plainText", QString());
      });
  pascal::ClassBuilder& button = engine.addClass("TSpeedButton", "TControl");
  textProperty(button, "Caption", "text");
  button.property(
      "OnClick", "TNotifyEvent", false,
      // The host interface cannot hand a handler back to a script.
      [](pascal::Call& c) { c.returnOrdinal(0); },
      [](pascal::Call& c) {
        // A self that is not a WidgetProxy makes this setter do nothing, without raising an error.
        if (auto* proxy = dynamic_cast<WidgetProxy*>(c.self())) proxy->onClick = c.proc(0);
      });
  // TImage is declared with no members of its own, so only the TControl members apply to it.
  engine.addClass("TImage", "TControl");
}

}  // namespace vx::script
