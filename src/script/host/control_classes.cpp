/*
 * Registers the component and control script classes, each member a handler that reaches the Qt
 * object behind a proxy through selfAs or argAs. Strings are CP932 on the script side and QString
 * on the Qt side, converted by fromScript and toScript. A component is a Qt object carrying a
 * dynamic marker property; an owner's Components, ComponentCount and FindComponent consider only
 * its direct Qt children that carry it. registerWindowControls registers the event type first,
 * then each base class before the classes derived from it.
 */
#include "script/host/control_classes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVariant>
#include <QWidget>

#include "script/host/output_pane.h"
#include "script/objects/host_errors.h"
#include "script/objects/qt_proxy.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

using pascal::Call;
using pascal::ClassBuilder;

// Dynamic Qt properties set on the object itself: the first marks a component, the second holds
// the script's Tag, which reads back as 0 when never set.
constexpr char kComponentProperty[] = "_vx_component";
constexpr char kTagProperty[] = "_vx_tag";

QString fromScript(const std::string& cp932) { return QString::fromStdString(sjis::toUtf8(cp932)); }
std::string toScript(const QString& s) { return sjis::fromUtf8(s.toStdString()); }

// An unmarked object yields an invalid variant, which converts to false.
bool isComponent(const QObject* o) { return o->property(kComponentProperty).toBool(); }

// Rebuilt on each call from the children in Qt's order, so a Components index holds only while no
// marked child is added or removed.
QObjectList componentsOf(const QObject& owner) {
  QObjectList list;
  for (QObject* child : owner.children())
    if (isComponent(child)) list.append(child);
  return list;
}

// A String property over a Qt property of the widget.
void textProperty(ClassBuilder& cls, const char* name, const char* qtName) {
  cls.property(
      name, "String", false,
      hostRoutine([qtName](Call& c) {
        c.returnString(toScript(selfAs<QWidget>(c).property(qtName).toString()));
      }),
      hostRoutine(
          [qtName](Call& c) { selfAs<QWidget>(c).setProperty(qtName, fromScript(c.string(0))); }));
}

void boolProperty(ClassBuilder& cls, const char* name, const char* qtName) {
  cls.property(
      name, "Boolean", false,
      hostRoutine(
          [qtName](Call& c) { c.returnOrdinal(selfAs<QWidget>(c).property(qtName).toBool()); }),
      hostRoutine([qtName](Call& c) { selfAs<QWidget>(c).setProperty(qtName, c.boolean(0)); }));
}

// An integer property over two members of the widget.
template <class Get, class Set>
void intProperty(ClassBuilder& cls, const char* name, Get get, Set set) {
  cls.property(
      name, "Integer", false,
      hostRoutine([get](Call& c) { c.returnOrdinal(get(selfAs<QWidget>(c))); }),
      hostRoutine([set](Call& c) { set(selfAs<QWidget>(c), int(c.ordinal(0))); }));
}

// Left, Top, Width, Height over the widget's geometry.
void geometryProperties(ClassBuilder& cls) {
  // Each setter changes one coordinate and keeps the other: Left := 40 on a widget at (10,20)
  // moves it to (40,20).
  intProperty(
      cls, "Left", [](QWidget& w) { return w.x(); }, [](QWidget& w, int v) { w.move(v, w.y()); });
  intProperty(
      cls, "Top", [](QWidget& w) { return w.y(); }, [](QWidget& w, int v) { w.move(w.x(), v); });
  intProperty(
      cls, "Width", [](QWidget& w) { return w.width(); },
      [](QWidget& w, int v) { w.resize(v, w.height()); });
  intProperty(
      cls, "Height", [](QWidget& w) { return w.height(); },
      [](QWidget& w, int v) { w.resize(w.width(), v); });
}

// An event a script assigns: the handler goes to the proxy's table, beside
// whatever the host itself listens to. The host interface cannot hand a
// handler back to a script, so reading it gives nil.
void eventProperty(ClassBuilder& cls, const char* name, const char* type) {
  cls.property(
      name, type, false, [](Call& c) { c.returnOrdinal(0); },
      hostRoutine([name](Call& c) {
        checkedObject(c.self());
        // The handler is stored under the property's own name, such as OnClick, in the proxy's
        // event table.
        static_cast<QtProxy*>(c.self())->events().set(name, c.proc(0));
      }));
}

void registerComponent(pascal::Engine& engine) {
  ClassBuilder& cls = engine.addClass("TComponent", "TPersistent");
  cls.method("constructor Create(AOwner: TComponent);", hostRoutine([](Call& c) {
               // The owner becomes the new object's Qt parent, so once the object is marked it
               // appears among the owner's Components.
               QObject* owner = argAs<QObject>(c, 0);
               auto* object = new QObject(owner);
               markComponent(object);
               c.returnObject(QtProxy::owning(object));
             }))
      .property(
          "Name", "String", false,
          hostRoutine([](Call& c) { c.returnString(toScript(selfAs<QObject>(c).objectName())); }),
          hostRoutine([](Call& c) { selfAs<QObject>(c).setObjectName(fromScript(c.string(0))); }))
      .property(
          "Tag", "Integer", false,
          hostRoutine([](Call& c) { c.returnOrdinal(selfAs<QObject>(c).property(kTagProperty).toInt()); }),
          hostRoutine([](Call& c) { selfAs<QObject>(c).setProperty(kTagProperty, int(c.ordinal(0))); }))
      .property("Owner", "TComponent", true, hostRoutine([](Call& c) {
                  c.returnObject(QtProxy::of(selfAs<QObject>(c).parent()));
                }))
      .property("ComponentCount", "Integer", true, hostRoutine([](Call& c) {
                  c.returnOrdinal(componentsOf(selfAs<QObject>(c)).size());
                }))
      .property("Components[Index: Integer]", "TComponent", true, hostRoutine([](Call& c) {
                  const QObjectList list = componentsOf(selfAs<QObject>(c));
                  const auto i = c.ordinal(0);
                  // With three components, Components[3] raises EListError with the message "List
                  // index out of bounds (3)".
                  if (i < 0 || i >= list.size())
                    throw pascal::ScriptException("List index out of bounds (" + std::to_string(i) + ")",
                                                  "EListError");
                  c.returnObject(QtProxy::of(list[int(i)]));
                }))
      .method("function FindComponent(const AName: String): TComponent;",
              hostRoutine([](Call& c) {
                const QString name = fromScript(c.string(0));
                // Names are compared ignoring case; the first marked child in Qt's child order
                // wins, and no match returns nil.
                for (QObject* o : componentsOf(selfAs<QObject>(c)))
                  if (o->objectName().compare(name, Qt::CaseInsensitive) == 0)
                    return c.returnObject(QtProxy::of(o));
                c.returnObject(nullptr);
              }));
}

void registerControl(pascal::Engine& engine) {
  ClassBuilder& control = engine.addClass("TControl", "TComponent");
  geometryProperties(control);
  boolProperty(control, "Visible", "visible");
  boolProperty(control, "Enabled", "enabled");
  eventProperty(control, "OnClick", "TNotifyEvent");
  // TWinControl is declared before TControl's Parent property, whose type names it.
  engine.addClass("TWinControl", "TControl")
      .method("procedure SetFocus;", hostRoutine([](Call& c) { selfAs<QWidget>(c).setFocus(); }));
  // Declared once TWinControl exists. A control's Parent is also its owner
  // here: Qt has one parent for both.
  control.property(
      "Parent", "TWinControl", false, hostRoutine([](Call& c) {
        c.returnObject(QtProxy::of(selfAs<QWidget>(c).parentWidget()));
      }),
      hostRoutine([](Call& c) {
        QWidget& w = selfAs<QWidget>(c);
        // Qt hides a widget when it is given a new parent, so its shown state is read first and
        // restored after the move.
        const bool shown = !w.isHidden();
        w.setParent(argAs<QWidget>(c, 0));
        if (shown) w.show();
      }));
}

// The output pane holds lines not shown yet; the Memo page's memo is plain.
void registerMemo(pascal::Engine& engine) {
  engine.addClass("TMemo", "TWinControl")
      .property(
          "Text", "String", false, hostRoutine([](Call& c) {
            QWidget& w = selfAs<QWidget>(c);
            // The Output pane keeps its own line list; any other widget is read through its
            // plainText property.
            auto* pane = qobject_cast<OutputPane*>(&w);
            // The pane's lines are joined with CR LF, so a pane holding a and b reads "a\r\nb".
            c.returnString(toScript(pane ? pane->lines().join(QStringLiteral("\r\n"))
                                         : w.property("plainText").toString()));
          }),
          hostRoutine([](Call& c) {
            QWidget& w = selfAs<QWidget>(c);
            if (auto* pane = qobject_cast<OutputPane*>(&w)) {
              // Writing replaces all lines with the new text, passed in its CP932 form as a single
              // addLine call.
              pane->clearLines();
              pane->addLine(c.string(0));
            } else {
              w.setProperty("plainText", fromScript(c.string(0)));
            }
          }))
      .method("procedure Clear;", hostRoutine([](Call& c) {
                QWidget& w = selfAs<QWidget>(c);
                if (auto* pane = qobject_cast<OutputPane*>(&w))
                  pane->clearLines();
                else
                  w.setProperty("plainText", QString());
              }));
}

}  // namespace

// Sets the same marker that componentsOf filters on.
void markComponent(QObject* object) { object->setProperty(kComponentProperty, true); }

void registerWindowControls(pascal::Engine& engine) {
  // Declared first because registerControl types OnClick with it.
  engine.addType("TNotifyEvent", "procedure(Sender: TObject) of object");
  registerComponent(engine);
  engine.addClass("TApplication", "TComponent")
      .method("procedure ProcessMessages;", [](Call&) { QApplication::processEvents(); });
  registerControl(engine);
  // TForm, TEdit and TSpeedButton each gain one String property over the Qt property windowTitle
  // or text.
  textProperty(engine.addClass("TForm", "TWinControl"), "Caption", "windowTitle");
  textProperty(engine.addClass("TEdit", "TWinControl"), "Text", "text");
  registerMemo(engine);
  textProperty(engine.addClass("TSpeedButton", "TControl"), "Caption", "text");
  engine.addClass("TImage", "TControl");
}

}  // namespace vx::script
