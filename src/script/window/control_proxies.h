// How scripts reach the script window's own widgets (the edit boxes, the
// output pane, the page and command buttons, the window itself): a proxy
// object per widget, and the few control classes the fixed variables are
// typed with. The proxy checks that its widget still exists, so a script
// cannot reach a destroyed one.
//
// The classes are the small subset the fixed variables need until the
// control libraries are registered; the Controls, StdCtrls and Forms units
// will declare them in full in their place.
#pragma once

#include <QPointer>
#include <QWidget>

#include "pascal/pascal.h"

namespace vx::script {

class WidgetProxy : public pascal::Object {
 public:
  explicit WidgetProxy(QWidget* widget) : widget_(widget) {}
  // The widget; raises a script error once it is gone.
  QWidget& widget() const;
  // OnClick of a button, called by the window when the button is clicked.
  pascal::ScriptProc onClick;

 private:
  QPointer<QWidget> widget_;
};

// TNotifyEvent, TComponent, TControl, TApplication, TForm, TEdit, TMemo,
// TSpeedButton and TImage, each with the members the window's objects serve.
void registerWindowControls(pascal::Engine& engine);

}  // namespace vx::script
